// The board: a town seen from above with its ring road of 30 fields, the
// hotels' plots, the verges for entrances, bank and town hall; and the
// window's background around it.
#include <cmath>
#include <cstdint>

#include "artgen.h"
#include "emblem.h"
#include "plan.h"
#include "style.h"

namespace art {
namespace {

constexpr int kW = 741, kH = 427;

using plan::box;
using plan::Box;
using plan::centre;
using plan::inside;

// A small deterministic generator so the picture is the same on every build.
struct Lcg {
    std::uint32_t s;
    double next() { s = s * 1664525u + 1013904223u; return (s >> 8) / double(1u << 24); }
};

bool occupied(double x, double y, double margin) {
    if (plan::distToRoad(x, y) < plan::kRoadWidth / 2 + 1 + margin) return true;
    for (const auto& g : katalog::kGebaeude) if (inside(plan::standsAt(g), x, y, margin + 4)) return true;
    for (const auto& e : brett::kEingangsplaetze) if (inside(box(e.r, 1), x, y, margin)) return true;
    for (const auto& l : brett::kBesitzerLabels) if (inside(box(l.r), x, y, margin)) return true;
    if (inside(box(brett::kBank, 3), x, y, margin) || inside(box(brett::kRathaus, 3), x, y, margin)) return true;
    if (inside({574, 104, 130, 56}, x, y, margin)) return true;  // start area
    return false;
}

void ground(Canvas& c) {
    c.noPen();
    c.linearBrush(0, 0, kW, kH, {{0, rgb(136, 204, 100)}, {1, rgb(112, 188, 86)}});
    c.rect(0, 0, kW, kH);
    Lcg r{7};
    for (int i = 0; i < 900; ++i) {
        const double x = r.next() * kW, y = r.next() * kH, s = 2 + r.next() * 5;
        c.brush(r.next() < 0.5 ? kGrassDark : rgb(160, 216, 120), 60);
        c.ellipse(x, y, s, s * 0.7);
    }
}

void water(Canvas& c) {
    // a pond in the lower middle and a stream along the right edge
    auto pond = [&](const Pts& p) {
        c.pen(rgb(236, 222, 170), 5);
        c.brush(kSand);
        c.blob(p);
        c.pen(rgb(60, 140, 210), 1.2);
        c.linearBrush(0, p[0].second - 30, 0, p[0].second + 30, {{0, rgb(130, 200, 245)}, {1, kWater}});
        c.blob(p);
    };
    pond({{262, 372}, {300, 360}, {350, 368}, {372, 392}, {340, 414}, {290, 418}, {258, 400}});
    c.pen(rgb(255, 255, 255), 1.2, 160);
    c.noBrush();
    c.arc(290, 380, 20, 8, 20, 140);
    c.arc(320, 396, 24, 8, 20, 140);
    pond({{712, -10}, {744, -10}, {744, 270}, {726, 262}, {716, 200}, {724, 120}, {708, 50}});
}

void plots(Canvas& c) {
    // outlines first, then the fills over them, so a plot made of several
    // rectangles shows one outline round the whole
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& g : katalog::kGebaeude) {
            const Box s = plan::standsAt(g), b{s.x - 4, s.y - 4, s.w + 8, s.h + 8};
            const Color col = hotelColor(g.hotel);
            if (pass == 0) {
                c.noPen();
                c.brush(darker(col, 0.35));
                c.roundRect(b.x - 2, b.y - 2, b.w + 4, b.h + 4, 9, 9);
            } else {
                c.noPen();
                c.brush(mix(col, rgb(255, 255, 255), 0.45));
                c.roundRect(b.x, b.y, b.w, b.h, 7, 7);
            }
        }
    // a paving pattern and the emblem on each plot
    for (int h = 0; h < brett::kHotels; ++h) {
        const Color col = hotelColor(h);
        for (const auto& g : katalog::kGebaeude) {
            if (g.hotel != h) continue;
            const Box s = plan::standsAt(g), b{s.x - 2, s.y - 2, s.w + 4, s.h + 4};
            c.save();
            c.clipRect(b.x, b.y, b.w, b.h);
            c.pen(col, 0.6, 60);
            for (double x = b.x - b.h; x < b.x + b.w; x += 7) c.line(x, b.y + b.h, x + b.h, b.y);
            c.restore();
        }
    }
    for (int h = 0; h < brett::kHotels; ++h) {
        // the emblem goes in the middle of the main building's place
        for (const auto& g : katalog::kGebaeude)
            if (g.hotel == h) {
                const Box b = plan::standsAt(g);
                const double s = std::min({b.w, b.h, 34.0}) * 0.8;
                c.noPen();
                c.brush(rgb(255, 255, 255), 150);
                c.ellipse(b.x + b.w / 2 - s * 0.65, b.y + b.h / 2 - s * 0.65, s * 1.3, s * 1.3);
                emblem(c, brett::Hotel(h), b.x + b.w / 2, b.y + b.h / 2, s);
                break;
            }
    }
}

void road(Canvas& c) {
    const Pts& ring = plan::roadLine();
    c.noBrush();
    c.pen(kShadow, plan::kRoadWidth, 40);
    c.translate(2, 3);
    c.polyline(ring);
    c.translate(-2, -3);
    c.pen(kRoadEdge, plan::kRoadWidth);
    c.polyline(ring);
    c.pen(kRoad, plan::kRoadWidth - 5);
    c.polyline(ring);
    c.pen(rgb(250, 250, 250), 1.2, 170);
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        auto [ax, ay] = ring[i];
        auto [bx, by] = ring[i + 1];
        const double len = std::hypot(bx - ax, by - ay);
        for (double t = 12; t < len - 12; t += 9) {
            const double u = t / len, v = std::min(1.0, (t + 4) / len);
            c.line(ax + (bx - ax) * u, ay + (by - ay) * u, ax + (bx - ax) * v, ay + (by - ay) * v);
        }
    }
}

// The sign of a field's kind, centred at (x, y).
void fieldSign(Canvas& c, char art, double x, double y) {
    switch (art) {
        case 'g':  // a bank note
            c.pen(rgb(40, 110, 50), 0.8);
            c.brush(rgb(170, 230, 160));
            c.roundRect(x - 8, y - 5, 16, 10, 1.5, 1.5);
            c.noPen();
            c.brush(rgb(60, 150, 70));
            c.ellipse(x - 3, y - 3, 6, 6);
            c.text(x - 8, y - 5, 16, 10, "DM", kFontPlain, 5, true, rgb(255, 255, 255));
            break;
        case 'b':  // a building permit card with a house
            c.pen(rgb(150, 70, 30), 0.8);
            c.brush(rgb(255, 255, 255));
            c.roundRect(x - 6, y - 8, 12, 16, 1.5, 1.5);
            c.noPen();
            c.brush(rgb(230, 80, 40));
            c.polygon({{x - 4, y - 1}, {x, y - 5}, {x + 4, y - 1}});
            c.rect(x - 3, y - 1, 6, 5);
            c.brush(rgb(255, 255, 255));
            c.rect(x - 1, y + 1, 2, 3);
            break;
        case 'a': {  // free building phase: a house with a star
            c.pen(rgb(30, 90, 140), 0.8);
            c.brush(rgb(255, 255, 255));
            c.polygon({{x - 7, y}, {x, y - 7}, {x + 7, y}, {x + 5, y}, {x + 5, y + 7}, {x - 5, y + 7}, {x - 5, y}});
            Pts star;
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 1.6 : 3.8;
                star.push_back({x + rr * std::cos(a), y + 2 + rr * std::sin(a)});
            }
            c.noPen();
            c.brush(kGold);
            c.polygon(star);
            break;
        }
        case 'e':  // free entrance: a door under an awning
            c.pen(rgb(90, 40, 120), 0.8);
            c.brush(rgb(250, 240, 255));
            c.rect(x - 6, y - 4, 12, 11);
            c.brush(kEntranceSet);
            c.polygon({{x - 8, y - 3}, {x - 6, y - 8}, {x + 6, y - 8}, {x + 8, y - 3}});
            c.brush(rgb(150, 90, 50));
            c.rect(x - 2.5, y, 5, 7);
            break;
    }
}

void fields(Canvas& c) {
    for (int i = 1; i <= 30; ++i) {
        const auto& f = brett::kFelder[size_t(i - 1)];
        auto [x, y] = centre(i);
        const Color col = f.art == 'g' ? kFieldMoney : f.art == 'b' ? kFieldBuild : f.art == 'a' ? kFieldFree : kFieldEntrance;
        const Box t = plan::tile(i), d = plan::numberDisc(i);
        c.pen(darker(col, 0.5), 1.2);
        c.radialBrush(x - 5, y - 5, 22, {{0, lighter(col, 0.4)}, {1, col}});
        c.roundRect(t.x, t.y, t.w, t.h, 6, 6);
        fieldSign(c, f.art, x, y);
        // the number on a little disc at the tile's corner
        c.pen(darker(col, 0.5), 0.8);
        c.brush(rgb(255, 255, 255));
        c.ellipse(d.x, d.y, d.w, d.h);
        c.text(d.x, d.y, d.w, d.h, std::to_string(i), kFontPlain, 7, true, kInk);
    }
}

// Pavement where an entrance can stand; the road runs over it.
void verges(Canvas& c) {
    for (const auto& e : brett::kEingangsplaetze) {
        const Box b = plan::entranceStrip(e);
        c.pen(rgb(200, 190, 160), 0.8);
        c.brush(rgb(232, 226, 200), 200);
        c.roundRect(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 3, 3);
    }
}

void places(Canvas& c) {
    // paved squares under bank and town hall
    for (const auto& r : {brett::kBank, brett::kRathaus}) {
        const Box b = box(r, 3);
        c.pen(rgb(180, 170, 150), 1);
        c.brush(rgb(226, 220, 204));
        c.roundRect(b.x, b.y, b.w, b.h, 5, 5);
    }
    // the cars' start area: a car park with bays
    c.pen(rgb(90, 90, 100), 1);
    c.brush(rgb(130, 130, 142));
    c.roundRect(574, 104, 130, 56, 6, 6);
    c.pen(rgb(255, 255, 255), 1.2, 200);
    for (int i = 0; i <= 4; ++i) c.line(577 + i * 30, 108, 577 + i * 30, 156);
    rimText(c, 574, 155, 130, 14, "START", 10, rgb(255, 255, 255), kInk, kFontHeavy);
    // plates under the owner labels, light or dark for their text
    for (const auto& l : brett::kBesitzerLabels) {
        const Box b = box(l.r);
        const bool lightText = l.color == 0xFFFFFF;
        c.pen(darker(hotelColor(l.hotel), 0.5), 1);
        c.brush(lightText ? darker(hotelColor(l.hotel), 0.15) : rgb(255, 250, 235), 220);
        c.roundRect(b.x, b.y + b.h * 0.1, b.w, b.h * 0.8, 5, 5);
    }
}

void greenery(Canvas& c) {
    Lcg r{42};
    int planted = 0;
    for (int tries = 0; tries < 5000 && planted < 120; ++tries) {
        const double x = r.next() * kW, y = r.next() * kH, s = 4 + r.next() * 5;
        if (occupied(x, y, s)) continue;
        if (x > 706 && y < 272) continue;  // the stream
        if (std::hypot((x - 316) / 62, (y - 390) / 32) < 1.1) continue;  // the pond
        const double pick = r.next();
        if (pick < 0.7) tree(c, x, y, s, pick < 0.25 ? rgb(90, 170, 70) : pick < 0.5 ? rgb(60, 150, 80) : rgb(120, 180, 60));
        else {
            c.noPen();
            const Color fl[] = {rgb(255, 120, 150), rgb(255, 220, 80), rgb(255, 255, 255), rgb(190, 130, 240)};
            c.brush(fl[tries % 4]);
            for (int k = 0; k < 5; ++k) c.ellipse(x + (r.next() - 0.5) * 10, y + (r.next() - 0.5) * 8, 2.6, 2.6);
        }
        ++planted;
    }
}

void drawBoard() {
    Canvas c(kW, kH);
    ground(c);
    water(c);
    plots(c);
    verges(c);
    road(c);
    places(c);
    fields(c);
    greenery(c);
    c.pen(rgb(60, 90, 40), 2);
    c.noBrush();
    c.rect(1, 1, kW - 2, kH - 2);
    emit("pic/board/board", c);
}

// Dark green felt with a fine diamond pattern and a warm light in the middle.
void drawBackground() {
    constexpr int w = 800, h = 600;
    Canvas c(w, h);
    c.noPen();
    c.radialBrush(w / 2.0, h / 2.0, 520, {{0, rgb(70, 140, 96)}, {1, rgb(30, 80, 60)}});
    c.rect(0, 0, w, h);
    c.pen(rgb(255, 255, 255), 1, 14);
    for (int x = -h; x < w; x += 16) {
        c.line(x, 0, x + h, h);
        c.line(x + h, 0, x, h);
    }
    // A slim rim round the edge: the panel right of the board and the note
    // boxes reach almost to the stage's edges.
    c.noBrush();
    c.pen(rgb(200, 140, 80), 1);
    c.rect(0.5, 0.5, w - 1, h - 1);
    c.pen(rgb(90, 54, 28), 1);
    c.rect(1.5, 1.5, w - 3, h - 3);
    emit("pic/board/background", c);
}

void drawBank() {
    const Box b = box(brett::kBank);
    const int w = int(std::lround(b.w)), h = int(std::lround(b.h));
    Canvas c(w, h);
    const Color stone = rgb(244, 238, 224), line = rgb(110, 96, 70);
    c.noPen();
    c.brush(kShadow, 60);
    c.ellipse(4, h - 8, w - 8, 7);
    c.pen(line, 1);
    c.linearBrush(0, 0, w, 0, {{0, rgb(255, 252, 244)}, {1, stone}});
    c.rect(6, h * 0.38, w - 12, h * 0.56);
    c.brush(rgb(90, 150, 100));
    c.polygon({{2, h * 0.4}, {w / 2.0, 2}, {w - 2.0, h * 0.4}});
    c.brush(stone);
    c.rect(3, h * 0.36, w - 6, 4);
    c.rect(3, h - 6, w - 6, 5);
    for (int i = 0; i < 5; ++i) c.rect(11 + i * (w - 28) / 4.0, h * 0.44, 6, h * 0.45);
    c.noPen();
    c.brush(kGold);
    c.ellipse(w / 2.0 - 8, h * 0.13, 16, 12);
    c.text(w / 2.0 - 8, h * 0.13, 16, 12, "DM", kFontPlain, 6, true, rgb(120, 80, 10));
    rimText(c, 0, h * 0.56, w, 14, "BANK", 12, rgb(255, 255, 255), rgb(40, 90, 50), kFontHeavy);
    emit("pic/board/bank", c);
}

void drawRathaus() {
    const Box b = box(brett::kRathaus);
    const int w = int(std::lround(b.w)), h = int(std::lround(b.h));
    Canvas c(w, h);
    const Color wall = rgb(250, 230, 200), line = rgb(120, 80, 50);
    c.noPen();
    c.brush(kShadow, 60);
    c.ellipse(2, h - 5, w - 4, 5);
    c.pen(line, 1);
    c.brush(wall);
    c.rect(3, h * 0.45, w - 6, h * 0.53);
    c.rect(w / 2.0 - 6, h * 0.22, 12, h * 0.3);
    c.brush(rgb(200, 70, 50));
    c.polygon({{1, h * 0.47}, {w / 2.0, h * 0.3}, {w - 1.0, h * 0.47}});
    c.polygon({{w / 2.0 - 8, h * 0.24}, {w / 2.0, 1}, {w / 2.0 + 8, h * 0.24}});
    c.brush(rgb(255, 255, 255));
    c.ellipse(w / 2.0 - 4, h * 0.27, 8, 8);
    c.pen(line, 0.8);
    c.line(w / 2.0, h * 0.31, w / 2.0, h * 0.27 + 1.5);
    c.line(w / 2.0, h * 0.31, w / 2.0 + 2.5, h * 0.31);
    c.brush(rgb(160, 210, 250));
    for (double x : {7.0, w - 13.0}) c.rect(x, h * 0.58, 6, 7);
    c.brush(rgb(140, 80, 40));
    c.roundRect(w / 2.0 - 4, h - 13, 8, 12, 3, 3);
    emit("pic/board/rathaus", c);
}

}  // namespace

ART_MODULE(board) {
    drawBoard();
    drawBackground();
    drawBank();
    drawRathaus();
}

}  // namespace art
