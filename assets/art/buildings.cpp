// The hotels' buildings as they stand on the board, each at its image's size:
// a main building, smaller side buildings in the same dress, and a leisure park.
#include <cmath>
#include <string_view>

#include "artgen.h"
#include "emblem.h"
#include "plan.h"
#include "style.h"

namespace art {
namespace {

using brett::Hotel;

void windows(Canvas& c, double x, double y, double w, double h, Color frame, bool arched = false) {
    const double ww = std::clamp(w / 6, 3.0, 7.0), wh = std::clamp(h / 8, 3.5, 8.0);
    const int cols = std::max(1, int((w - 4) / (ww * 1.9))), rows = std::max(1, int((h - 4) / (wh * 1.8)));
    const double gx = (w - cols * ww) / (cols + 1), gy = (h - rows * wh) / (rows + 1);
    c.pen(frame, 0.8);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const double wx = x + gx + k * (ww + gx), wy = y + gy + r * (wh + gy);
            c.linearBrush(wx, wy, wx + ww, wy + wh, {{0, rgb(210, 236, 255)}, {1, rgb(120, 170, 220)}});
            if (arched) c.roundRect(wx, wy, ww, wh, ww / 2, ww / 2.4);
            else c.rect(wx, wy, ww, wh);
        }
}

void door(Canvas& c, double cx, double bottom, double w, double h, Color col) {
    c.pen(darker(col, 0.6), 0.8);
    c.brush(col);
    c.roundRect(cx - w / 2, bottom - h, w, h, w / 2.5, w / 3);
}

// The walls of a block from x to x + w, top to bottom, lit from the left.
void block(Canvas& c, double x, double top, double w, double bottom, Color wall, Color line) {
    c.pen(line, 1);
    c.linearBrush(x, 0, x + w, 0, {{0, lighter(wall, 0.25)}, {0.7, wall}, {1, darker(wall, 0.12)}});
    c.rect(x, top, w, bottom - top);
}

void building(Canvas& c, Hotel h, double w, double hh, bool main) {
    const Color col = hotelColor(h), line = darker(col, 0.6);
    const double b = hh - 1;  // ground line
    // shadow on the ground
    c.noPen();
    c.brush(kShadow, 60);
    c.ellipse(w * 0.06, b - std::min(6.0, hh * 0.06), w * 0.94, std::min(8.0, hh * 0.08));
    switch (h) {
        case brett::Boomerang: {  // outback lodge: ochre walls, red tin roof, veranda
            const double roof = hh * 0.3;
            block(c, 2, roof, w - 4, b, rgb(240, 200, 140), darker(rgb(240, 200, 140), 0.6));
            c.pen(line, 1);
            c.linearBrush(0, 0, 0, roof, {{0, lighter(col, 0.2)}, {1, darker(col, 0.1)}});
            c.polygon({{w * 0.5, 1}, {w - 1, roof + 2}, {1, roof + 2}});
            c.pen(darker(col, 0.3), 0.7);
            for (double x = 6; x < w - 4; x += 5) c.line(w * 0.5 + (x - w * 0.5) * 0.15, 4, x, roof + 1);
            windows(c, 5, roof + 4, w - 10, (b - roof) * 0.6, line);
            c.pen(line, 1);
            c.brush(col);
            c.rect(2, b - (b - roof) * 0.36, w - 4, 3);
            for (double x = 4; x < w - 2; x += (w - 8) / 5) c.rect(x, b - (b - roof) * 0.36, 2, (b - roof) * 0.36);
            door(c, w / 2, b, std::max(6.0, w * 0.12), (b - roof) * 0.3, rgb(140, 80, 40));
            emblem(c, h, w / 2, roof * 0.62, std::min(roof * 0.6, w * 0.3));
            break;
        }
        case brett::Fujijama: {  // pagoda: storeys with curved roofs
            const int storeys = std::max(2, int(hh / (main ? 32 : 30)));
            const double sh = (hh - 8) / storeys;
            for (int i = 0; i < storeys; ++i) {
                const double top = 6 + i * sh, inset = (storeys - 1 - i) * w * 0.05 + w * 0.12;
                block(c, inset, top + sh * 0.35, w - 2 * inset, top + sh, rgb(250, 236, 220), darker(col, 0.5));
                windows(c, inset + 1, top + sh * 0.38, w - 2 * inset - 2, sh * 0.6, line, true);
                c.pen(line, 1);
                c.linearBrush(0, top, 0, top + sh * 0.4, {{0, lighter(col, 0.15)}, {1, darker(col, 0.15)}});
                const double ri = inset - w * 0.1;
                c.blob({{ri, top + sh * 0.42}, {w / 2, top}, {w - ri, top + sh * 0.42}, {w / 2, top + sh * 0.32}});
            }
            c.pen(line, 1.2);
            c.line(w / 2, 0.5, w / 2, 8);
            if (main) door(c, w / 2, b, w * 0.18, sh * 0.4, rgb(150, 40, 50));
            break;
        }
        case brett::President: {  // tall white tower with blue bands and a flag
            const double top = main ? 18 : 10;
            block(c, 3, top, w - 6, b, rgb(236, 240, 250), darker(col, 0.3));
            c.noPen();
            c.brush(col, 200);
            for (double y = top + 10; y < b - 16; y += 22) c.rect(3.5, y, w - 7, 3);
            windows(c, 5, top + 4, w - 10, b - top - 24, darker(col, 0.3));
            c.pen(line, 1);
            c.brush(col);
            c.rect(1, top - 4, w - 2, 5);
            if (main) {
                c.pen(darker(rgb(200, 200, 210), 0.5), 1);
                c.line(w / 2, 1, w / 2, top - 4);
                c.noPen();
                c.brush(rgb(220, 40, 50));
                c.polygon({{w / 2, 1.5}, {w / 2 + 12, 4.5}, {w / 2, 8}});
            }
            c.pen(darker(col, 0.5), 0.8);
            c.brush(rgb(250, 250, 250));
            for (double x = w * 0.2; x < w * 0.8; x += w * 0.15) c.rect(x, b - 18, w * 0.06, 17);
            door(c, w / 2, b, w * 0.14, 12, col);
            break;
        }
        case brett::Etoile: {  // Parisian house: cream walls, slate mansard roof, gold star
            const double roof = hh * 0.3;
            block(c, 3, roof, w - 6, b, rgb(252, 240, 214), darker(col, 0.4));
            c.pen(darker(col, 0.55), 1);
            c.linearBrush(0, 0, 0, roof, {{0, lighter(col, 0.25)}, {1, darker(col, 0.1)}});
            c.polygon({{w * 0.16, 2}, {w * 0.84, 2}, {w - 1, roof + 1}, {1, roof + 1}});
            windows(c, 6, roof + 3, w - 12, b - roof - 10, darker(col, 0.4), true);
            c.pen(darker(col, 0.4), 0.8);
            for (double y = roof + 10; y < b - 10; y += 12) c.line(4, y, w - 4, y);
            emblem(c, h, w / 2, roof * 0.55, std::min(roof * 0.7, w * 0.3));
            if (main) door(c, w / 2, b, w * 0.14, std::min(14.0, hh * 0.18), darker(col, 0.2));
            break;
        }
        case brett::Royal: {  // small castle: crenellated towers
            const double tw = std::max(8.0, w * 0.24), merlon = std::max(3.0, w * 0.06);
            const double top = hh * 0.28;
            const Color stone = rgb(236, 220, 200);
            block(c, tw * 0.6, top, w - tw * 1.2, b, stone, darker(col, 0.5));
            for (double x : {1.0, w - tw - 1}) {
                block(c, x, top * 0.45, tw, b, lighter(stone, 0.1), darker(col, 0.5));
                c.pen(darker(col, 0.55), 1);
                c.brush(col);
                c.polygon({{x - 1, top * 0.45 + 1}, {x + tw / 2, 1}, {x + tw + 1, top * 0.45 + 1}});
                windows(c, x + 1, top * 0.6, tw - 2, (b - top) * 0.7, darker(col, 0.5), true);
            }
            c.pen(darker(col, 0.5), 1);
            c.brush(stone);
            for (double x = tw * 0.6; x < w - tw * 0.6 - merlon; x += merlon * 2) c.rect(x, top - merlon, merlon, merlon);
            windows(c, tw * 0.6 + 2, top + 3, w - tw * 1.2 - 4, (b - top) * 0.55, darker(col, 0.5), true);
            door(c, w / 2, b, std::max(5.0, w * 0.16), (b - top) * 0.35, col);
            if (main) emblem(c, h, w / 2, top * 0.5, top * 0.7);
            break;
        }
        case brett::Waikiki: {  // beach bungalow on stilts with a thatched roof
            const double roof = hh * 0.5;
            c.pen(rgb(110, 70, 40), 1);
            c.brush(rgb(150, 100, 60));
            c.rect(w * 0.18, b - 5, 2, 5);
            c.rect(w * 0.8, b - 5, 2, 5);
            block(c, w * 0.14, roof - 2, w * 0.72, b - 4, rgb(240, 220, 180), rgb(140, 100, 60));
            c.pen(rgb(140, 100, 40), 1);
            c.linearBrush(0, 0, 0, roof, {{0, rgb(240, 210, 120)}, {1, rgb(200, 160, 70)}});
            c.polygon({{w / 2, 1}, {w - 1, roof + 1}, {1, roof + 1}});
            c.pen(rgb(170, 130, 60), 0.7);
            for (double x = 4; x < w; x += 4) c.line(w / 2, 3, x, roof);
            c.noPen();
            c.brush(col);
            c.rect(1.5, roof - 1, w - 3, 2.5);
            door(c, w / 2, b - 4, w * 0.16, (b - roof) * 0.55, col);
            c.pen(rgb(140, 100, 60), 0.8);
            c.brush(rgb(200, 236, 255));
            c.rect(w * 0.22, roof + 3, w * 0.14, (b - roof) * 0.3);
            c.rect(w * 0.64, roof + 3, w * 0.14, (b - roof) * 0.3);
            if (main) {
                c.noPen();
                c.brush(rgb(255, 100, 140));
                c.ellipse(w * 0.46, roof * 0.35, 5, 5);
            }
            break;
        }
        case brett::TajMahal: {  // white palace with an onion dome and minarets
            const double dome = hh * 0.42, mw = std::max(3.0, w * 0.12);
            const Color marble = rgb(252, 248, 240);
            for (double x : {1.0, w - mw - 1}) {
                block(c, x, dome * 0.4, mw, b, marble, darker(col, 0.4));
                c.pen(darker(col, 0.4), 0.8);
                c.brush(col);
                c.ellipse(x - 0.5, dome * 0.4 - mw, mw + 1, mw * 1.4);
            }
            block(c, mw + 2, dome, w - 2 * mw - 4, b, marble, darker(col, 0.4));
            c.pen(darker(col, 0.4), 1);
            c.radialBrush(w * 0.4, dome * 0.4, dome, {{0, rgb(255, 255, 255)}, {1, lighter(col, 0.55)}});
            c.blob({{w / 2, 1}, {w / 2 + (w - 2 * mw) * 0.3, dome * 0.5}, {w / 2 + (w - 2 * mw) * 0.26, dome + 1},
                    {w / 2 - (w - 2 * mw) * 0.26, dome + 1}, {w / 2 - (w - 2 * mw) * 0.3, dome * 0.5}});
            c.noPen();
            c.brush(col);
            c.rect(mw + 2.5, dome + 2, w - 2 * mw - 5, 2);
            door(c, w / 2, b, (w - 2 * mw) * 0.35, (b - dome) * 0.6, darker(col, 0.3));
            c.pen(darker(col, 0.4), 0.8);
            c.brush(rgb(200, 236, 255));
            c.roundRect(mw + 4, dome + 7, w * 0.1, (b - dome) * 0.3, 2, 2);
            c.roundRect(w - mw - 4 - w * 0.1, dome + 7, w * 0.1, (b - dome) * 0.3, 2, 2);
            break;
        }
        case brett::Safari: {  // lodge of wood with a deep thatched roof
            const double roof = hh * 0.48;
            block(c, 4, roof - 2, w - 8, b, rgb(190, 140, 90), rgb(110, 70, 40));
            c.pen(rgb(120, 80, 40), 0.7);
            for (double y = roof + 3; y < b; y += 4) c.line(5, y, w - 5, y);
            c.pen(rgb(120, 90, 40), 1);
            c.linearBrush(0, 0, 0, roof, {{0, rgb(230, 200, 110)}, {1, rgb(180, 140, 60)}});
            c.blob({{w / 2, 0.5}, {w - 0.5, roof + 1}, {w / 2, roof - 2}, {0.5, roof + 1}});
            c.noPen();
            c.brush(col);
            c.rect(3, roof - 1, w - 6, 3);
            door(c, w / 2, b, w * 0.18, (b - roof) * 0.6, rgb(90, 60, 30));
            windows(c, 6, roof + 4, w * 0.25, (b - roof) * 0.45, rgb(110, 70, 40));
            windows(c, w * 0.7 - 2, roof + 4, w * 0.25, (b - roof) * 0.45, rgb(110, 70, 40));
            break;
        }
    }
}

// Leisure park: a lawn with the hotel's attraction, fenced in its colour.
void park(Canvas& c, Hotel h, double w, double hh) {
    const Color col = hotelColor(h);
    c.pen(darker(col, 0.4), 1.5);
    c.linearBrush(0, 0, 0, hh, {{0, rgb(150, 220, 110)}, {1, rgb(110, 190, 80)}});
    c.roundRect(1, 1, w - 2, hh - 2, 8, 8);
    c.pen(col, 1.2);
    c.noBrush();
    c.roundRect(3, 3, w - 6, hh - 6, 6, 6);
    switch (h) {
        case brett::Waikiki: case brett::Fujijama: case brett::Royal:  // pool or pond
            c.pen(rgb(255, 255, 255), 1);
            c.linearBrush(0, 6, 0, hh - 6, {{0, rgb(140, 210, 250)}, {1, rgb(60, 150, 220)}});
            c.roundRect(w * 0.3, 6, w * 0.4, hh - 12, 6, 6);
            break;
        case brett::President: case brett::Etoile:  // fountain square
            c.pen(rgb(200, 190, 170), 1);
            c.brush(rgb(240, 230, 210));
            c.roundRect(w * 0.3, 5, w * 0.4, hh - 10, 4, 4);
            c.brush(rgb(110, 190, 240));
            c.ellipse(w / 2 - 6, hh / 2 - 6, 12, 12);
            break;
        default:  // sandy ring
            c.pen(rgb(200, 170, 110), 1);
            c.brush(kSand);
            c.ellipse(w * 0.3, 5, w * 0.4, hh - 10);
            break;
    }
    emblem(c, h, w / 2, hh / 2, hh * 0.5);
    for (double x : {w * 0.12, w * 0.88}) tree(c, x, hh * 0.38, 4.5, h == brett::Fujijama ? rgb(240, 150, 180) : rgb(70, 160, 70));
    for (double x : {w * 0.2, w * 0.8}) {
        c.noPen();
        c.brush(h == brett::Safari ? rgb(250, 200, 60) : rgb(255, 120, 160));
        c.ellipse(x - 1.5, hh * 0.7, 3, 3);
        c.brush(col);
        c.ellipse(x + 3, hh * 0.62, 3, 3);
    }
}

}  // namespace

ART_MODULE(buildings) {
    // Each stands in the part of its image that leaves the road, the fields,
    // the labels and the entrances in sight; the rest of the image is clear.
    for (const auto& g : katalog::kGebaeude) {
        const plan::Box bild = plan::box(g.r), steht = plan::standsAt(g);
        Canvas c(int(std::lround(bild.w)), int(std::lround(bild.h)));
        c.save();
        c.translate(steht.x - bild.x, steht.y - bild.y);
        if (g.stufe == katalog::Park) park(c, g.hotel, steht.w, steht.h);
        else building(c, g.hotel, steht.w, steht.h, g.stufe == katalog::Haupt);
        c.restore();
        plan::keepClear(c, bild, plan::Keeps::Everything);
        emit("pic/board/" + std::string(g.bild), c);
    }
    // A small main building of each hotel for the free building phase's buttons.
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
        Canvas c(40, 34);
        building(c, h.hotel, 40, 34, true);
        emit("pic/bauphase/" + std::string(katalog::kGebaeude[h.erstes].bild), c);
    }
}

}  // namespace art
