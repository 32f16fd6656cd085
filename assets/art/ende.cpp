// The windows that end and frame a game: the brick wall of the loss screen,
// the trophy of the win screen, the list of the best, and the small pictures
// on their buttons.
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "artgen.h"
#include "style.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979;

// A small fixed sequence of numbers in [0, 1), the same on every build.
class Zufall {
public:
    explicit Zufall(std::uint32_t s) : s_(s) {}
    double operator()() {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t s_;
};

Pts stern(double cx, double cy, double aussen, double innen, int zacken = 5) {
    Pts p;
    for (int i = 0; i < 2 * zacken; ++i) {
        const double a = -kPi / 2 + i * kPi / zacken, r = i % 2 ? innen : aussen;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// A four-pointed twinkle of light.
void funkeln(Canvas& c, double x, double y, double r, Color farbe, int alpha = 255) {
    c.noPen();
    c.radialBrush(x, y, r * 1.6, {{0, farbe, alpha / 2}, {1, farbe, 0}});
    c.ellipse(x - r * 1.6, y - r * 1.6, r * 3.2, r * 3.2);
    c.brush(lighter(farbe, 0.5), alpha);
    c.polygon({{x, y - r}, {x + r * 0.18, y - r * 0.18}, {x + r, y}, {x + r * 0.18, y + r * 0.18},
               {x, y + r}, {x - r * 0.18, y + r * 0.18}, {x - r, y}, {x - r * 0.18, y - r * 0.18}});
}

// ---- the loss screen: a grey brick wall with VERLOREN sprayed on it -------------

void mauer() {
    const int w = int(px(4752)), h = int(px(4788));
    Canvas c(w, h, rgb(120, 118, 116));
    Zufall z(20010510);
    const double hoch = 19, breit = 46, fuge = 3;
    for (int reihe = 0; reihe * hoch < h; ++reihe) {
        const double y = reihe * hoch;
        for (double x = (reihe % 2 ? -breit / 2 : 0) - 4; x < w; x += breit) {
            const int g = 128 + int(z() * 44) - 14;
            const Color stein = rgb(g + int(z() * 10), g, g - 4 + int(z() * 8));
            c.noPen();
            c.linearBrush(0, y, 0, y + hoch, {{0, lighter(stein, 0.18)}, {0.7, stein}, {1, darker(stein, 0.2)}});
            c.roundRect(x + fuge / 2, y + fuge / 2, breit - fuge, hoch - fuge, 2, 2);
            // pores and chips of the stone
            for (int k = 0; k < 5; ++k) {
                c.brush(darker(stein, 0.25 + z() * 0.2), 150);
                const double r = 0.6 + z() * 1.3;
                c.ellipse(x + 3 + z() * (breit - 8), y + 3 + z() * (hoch - 8), r, r);
            }
        }
    }
    // Dirt running down from the top and a damp shadow at the foot of the wall.
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, rgb(30, 28, 34), 130}, {0.25, rgb(30, 28, 34), 0},
                               {0.8, rgb(30, 28, 34), 0}, {1, rgb(20, 24, 20), 170}});
    c.rect(0, 0, w, h);

    // The spray: a smoky halo, flame tongues, the letters glowing from red to yellow, drips.
    const double ty = 140, th = 96;
    c.save();
    c.translate(w / 2.0, ty + th / 2);
    c.rotate(-7);
    for (int k = 0; k < 260; ++k) {  // spray mist
        const double a = z() * 2 * kPi, r = std::sqrt(z());
        const double x = std::cos(a) * r * w * 0.52, y = std::sin(a) * r * th * 0.8;
        c.noPen();
        c.brush(z() < 0.5 ? rgb(230, 70, 20) : rgb(255, 170, 40), 40 + int(z() * 60));
        const double d = 0.8 + z() * 1.8;
        c.ellipse(x, y, d, d);
    }
    for (int k = 0; k < 9; ++k) {  // flame tongues licking up from the letters
        const double x = -w * 0.42 + k * w * 0.105 + z() * 8, hoehe = 30 + z() * 34, b = 18 + z() * 10;
        c.noPen();
        c.linearBrush(0, -th / 2 - hoehe, 0, -th / 4, {{0, rgb(255, 220, 80), 0}, {0.35, rgb(255, 190, 50), 200},
                                                      {1, rgb(240, 80, 20), 230}});
        c.blob({{x - b / 2, -th / 4}, {x - b / 3, -th / 2}, {x - 2 + z() * 4, -th / 2 - hoehe}, {x + b / 3, -th / 2},
                {x + b / 2, -th / 4}, {x, -th / 6}});
    }
    const double gross = 58;
    const char* wort = "VERLOREN";
    c.text(-w / 2.0 + 3, -th / 2 + 4, w, th, wort, kFontHeavy, gross, true, rgb(40, 10, 8), 2, 170);
    for (double d = 4; d >= 1; d -= 1)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    c.text(-w / 2.0 + dx * d, -th / 2 + dy * d, w, th, wort, kFontHeavy, gross, true,
                           rgb(190, 30, 14), 2, 55);
    c.text(-w / 2.0, -th / 2, w, th, wort, kFontHeavy, gross, true, rgb(222, 52, 18));
    c.text(-w / 2.0, -th / 2 - 2, w, th, wort, kFontHeavy, gross, true, rgb(252, 128, 30), 2, 230);
    c.text(-w / 2.0, -th / 2 - 4, w, th, wort, kFontHeavy, gross, true, rgb(255, 206, 64), 2, 150);
    for (int k = 0; k < 11; ++k) {  // drips running down from the paint
        const double x = -w * 0.4 + z() * w * 0.8, y0 = th * 0.18 + z() * 6, lang = 12 + z() * 40;
        c.pen(rgb(200, 40, 16), 2 + z() * 1.5, 220);
        c.line(x, y0, x, y0 + lang);
        c.noPen();
        c.brush(rgb(200, 40, 16), 230);
        c.ellipse(x - 2.2, y0 + lang - 2, 4.4, 5);
    }
    c.restore();
    emit("pic/verloren/mauer", c);
}

// ---- the win screen: a golden trophy on a black plinth with a blank plate -------

void pokalBild() {
    const double w = px(6012), h = px(5632);
    Canvas c{int(w), int(h), rgb(0, 0, 0)};
    // A warm glow behind the trophy and a spray of little lights around it.
    const double mx = 228, my = 200;
    c.noPen();
    c.radialBrush(mx, my, 215, {{0, rgb(128, 86, 12), 255}, {0.5, rgb(56, 34, 6), 255}, {1, rgb(0, 0, 0), 255}});
    c.rect(0, 0, w, h);
    Zufall z(7);
    for (int k = 0; k < 34; ++k) {
        const double a = z() * 2 * kPi, r = 120 + z() * 150;
        const double x = mx + std::cos(a) * r, y = my + std::sin(a) * r * 0.8;
        if (y > 330 || y < 64) continue;
        const Color farben[] = {rgb(255, 230, 120), rgb(255, 160, 200), rgb(140, 220, 255), rgb(200, 255, 160)};
        funkeln(c, x, y, 2 + z() * 5, farben[k % 4], 150 + int(z() * 100));
    }

    // The plinth: black stone, a bevel catching the light, a brass plate.
    const double py = 352;
    c.pen(rgb(70, 70, 80), 1.5);
    c.linearBrush(0, py, 0, h, {{0, rgb(46, 46, 54)}, {0.12, rgb(14, 14, 18)}, {1, rgb(4, 4, 6)}});
    c.polygon({{34, py + 26}, {70, py}, {w - 70, py}, {w - 34, py + 26}, {w - 34, h}, {34, h}});
    c.pen(rgb(110, 110, 124), 1, 160);
    c.line(72, py + 2, w - 72, py + 2);
    c.line(36, py + 27, w - 36, py + 27);
    const double plx = px(1680), ply = px(4920), plw = px(2532), plh = px(372);
    c.noPen();
    c.brush(kShadow, 120);
    c.roundRect(plx - 6, ply - 4, plw + 12, plh + 10, 5, 5);
    c.pen(rgb(120, 84, 20), 1.5);
    c.linearBrush(0, ply - 6, 0, ply + plh + 6, {{0, rgb(255, 240, 170)}, {0.5, rgb(230, 190, 90)}, {1, rgb(176, 128, 40)}});
    c.roundRect(plx - 8, ply - 6, plw + 16, plh + 12, 5, 5);
    c.pen(rgb(150, 110, 40), 1, 200);
    c.noBrush();
    c.roundRect(plx - 4, ply - 2, plw + 8, plh + 4, 3, 3);
    for (double sx : {plx - 3.0, plx + plw + 3.0}) {  // two screws
        c.brush(rgb(180, 140, 60));
        c.ellipse(sx - 2, ply + plh / 2 - 2, 4, 4);
    }

    // The trophy.
    const Color gold = rgb(250, 196, 52);
    auto goldBrush = [&](double x1, double x2) {
        c.linearBrush(x1, 0, x2, 0, {{0, darker(gold, 0.25)}, {0.3, lighter(gold, 0.55)}, {0.45, lighter(gold, 0.2)},
                                     {1, darker(gold, 0.4)}});
    };
    const Color rand = rgb(120, 70, 0);
    // base on the plinth
    c.pen(rand, 1.5);
    goldBrush(mx - 70, mx + 70);
    c.roundRect(mx - 70, py - 22, 140, 22, 4, 4);
    c.roundRect(mx - 54, py - 40, 108, 20, 4, 4);
    // stem with a knot
    c.polygon({{mx - 12, py - 40}, {mx + 12, py - 40}, {mx + 7, py - 96}, {mx - 7, py - 96}});
    c.ellipse(mx - 18, py - 112, 36, 22);
    // handles
    c.noBrush();
    for (double s : {-1.0, 1.0}) {
        c.pen(rand, 13);
        c.arc(s < 0 ? mx - 124 : mx + 48, 104, 76, 92, s < 0 ? 90 : 270, 180);
        c.pen(lighter(gold, 0.1), 9);
        c.arc(s < 0 ? mx - 124 : mx + 48, 104, 76, 92, s < 0 ? 90 : 270, 180);
    }
    // the cup
    c.pen(rand, 2);
    goldBrush(mx - 86, mx + 86);
    c.blob({{mx - 86, 84}, {mx + 86, 84}, {mx + 78, 160}, {mx + 46, 212}, {mx + 14, 236}, {mx - 14, 236},
            {mx - 46, 212}, {mx - 78, 160}});
    c.noPen();
    c.linearBrush(0, 78, 0, 96, {{0, rgb(130, 80, 10)}, {1, rgb(190, 130, 30)}});
    c.ellipse(mx - 86, 76, 172, 20);
    c.pen(rand, 1.5);
    c.noBrush();
    c.ellipse(mx - 86, 76, 172, 20);
    // a shine down the cup, a star on its front
    c.noPen();
    c.brush(rgb(255, 255, 240), 120);
    c.blob({{mx - 60, 100}, {mx - 46, 98}, {mx - 40, 170}, {mx - 52, 186}, {mx - 66, 150}});
    c.pen(rand, 1.5);
    c.linearBrush(0, 130, 0, 190, {{0, rgb(255, 250, 200)}, {1, rgb(240, 170, 40)}});
    c.polygon(stern(mx, 158, 30, 13));
    c.text(mx - 30, 140, 60, 36, "1", kFontHeavy, 22, true, rgb(150, 90, 0));
    funkeln(c, mx - 50, 104, 12, rgb(255, 255, 255));
    funkeln(c, mx + 62, 180, 8, rgb(255, 255, 230));

    // A soft frame of light behind the player's picture.
    const double bx = px(4800), by = px(3120), bw = px(1152), bh = px(1200);
    c.noPen();
    c.radialBrush(bx + bw / 2, by + bh / 2, bw * 0.75, {{0, rgb(255, 220, 120), 150}, {1, rgb(255, 220, 120), 0}});
    c.ellipse(bx + bw / 2 - bw * 0.75, by + bh / 2 - bw * 0.75, bw * 1.5, bw * 1.5);
    c.brush(rgb(250, 240, 220));
    c.rect(bx - 2, by - 2, bw + 4, bh + 4);
    emit("pic/gewinn/pokal", c);
}

// ---- small pictures on the buttons -------------------------------------------

void haus(const std::string& pfad) {
    Canvas c(16, 16);
    c.pen(kInk, 1.2);
    c.brush(rgb(230, 70, 50));
    c.polygon({{1.5, 8}, {8, 1.5}, {14.5, 8}});
    c.brush(rgb(255, 246, 226));
    c.rect(3.5, 8, 9, 6.5);
    c.brush(rgb(150, 90, 50));
    c.rect(7, 10, 3, 4.5);
    emit(pfad, c);
}

void rakete() {
    Canvas c(16, 16);
    c.save();
    c.translate(8, 8);
    c.rotate(45);
    c.pen(kInk, 1);
    c.brush(rgb(230, 60, 60));
    c.polygon({{-3, 4}, {-6, 7}, {-3, 7}});
    c.polygon({{3, 4}, {6, 7}, {3, 7}});
    c.brush(rgb(250, 250, 250));
    c.blob({{0, -8}, {3, -3}, {3, 5}, {-3, 5}, {-3, -3}});
    c.brush(rgb(90, 170, 240));
    c.ellipse(-1.5, -3, 3, 3);
    c.noPen();
    c.brush(rgb(255, 190, 40));
    c.polygon({{-2, 6}, {0, 9.5}, {2, 6}});
    c.restore();
    for (auto [x, y] : {std::pair{3.0, 3.0}, {13.0, 12.0}, {2.0, 12.0}}) funkeln(c, x, y, 2, rgb(255, 220, 80));
    emit("pic/gewinn/rakete", c);
}

void pokalKnopf() {
    Canvas c(16, 16);
    c.pen(rgb(120, 70, 0), 1);
    c.linearBrush(3, 0, 13, 0, {{0, rgb(220, 150, 30)}, {0.4, rgb(255, 235, 140)}, {1, rgb(200, 130, 20)}});
    c.blob({{3, 2}, {13, 2}, {12, 7}, {9, 10}, {7, 10}, {4, 7}});
    c.rect(7, 10, 2, 2.5);
    c.roundRect(4, 12.5, 8, 2.5, 1, 1);
    c.noBrush();
    c.arc(0.5, 2.5, 5, 5, 90, 180);
    c.arc(10.5, 2.5, 5, 5, 270, 180);
    emit("pic/gewinn/pokalknopf", c);
}

// A pointing hand for the makers' web address.
void hand() {
    Canvas c(24, 24);
    c.pen(kInk, 1.2);
    c.brush(rgb(255, 255, 255));
    c.blob({{9, 1.5}, {11.5, 1.5}, {12, 9}, {18, 10}, {20, 13}, {19, 20}, {16, 22.5}, {9, 22.5}, {5, 17},
            {3.5, 12}, {5.5, 11.5}, {8.5, 14}, {8.2, 4}});
    c.line(12, 11, 12.5, 14);
    c.line(15.5, 11.5, 15.8, 14.5);
    emit("pic/ueberf/hand", c);
}

// ---- the list of the best: black, a wreath of laurel and a few stars ----------

void lorbeer(Canvas& c, double cx, double cy, double r) {
    // Two branches rising from the foot of the wreath up its left and right sides.
    for (double s : {-1.0, 1.0}) {
        const double start = s < 0 ? 260 : 280;
        c.pen(rgb(120, 96, 30), 2, 200);
        c.noBrush();
        c.arc(cx - r, cy - r, 2 * r, 2 * r, start, s * 130);
        for (int i = 0; i < 10; ++i) {
            const double grad = start + s * i * 14.0, a = grad * kPi / 180;
            c.save();
            c.translate(cx + std::cos(a) * r, cy - std::sin(a) * r);
            c.rotate(-(grad + 90) - s * 30);
            c.noPen();
            c.linearBrush(-9, 0, 9, 0, {{0, rgb(150, 120, 40), 210}, {1, rgb(226, 186, 76), 210}});
            c.ellipse(-10, -3.5, 20, 7);
            c.restore();
        }
    }
}

void bestenBild() {
    Canvas c(800, 600, rgb(0, 0, 0));
    Zufall z(9);
    for (int k = 0; k < 70; ++k) {
        const double x = z() * 800, y = z() * 600;
        const double r = 0.5 + z() * 1.2;
        c.noPen();
        c.brush(rgb(255, 240, 200), 40 + int(z() * 90));
        c.ellipse(x, y, r, r);
    }
    for (auto [x, y, r] : {std::tuple{150.0, 40.0, 6.0}, {640.0, 44.0, 7.0}, {705.0, 120.0, 4.0}, {96.0, 100.0, 4.0}})
        funkeln(c, x, y, r, rgb(255, 220, 120), 170);
    lorbeer(c, 690, 500, 70);
    c.pen(rgb(200, 160, 60), 1.5, 170);
    c.brush(rgb(60, 44, 10), 200);
    c.polygon(stern(690, 505, 26, 11));
    emit("pic/hof/hintergrund", c);
}

}  // namespace

ART_MODULE(ende) {
    mauer();
    pokalBild();
    haus("pic/gewinn/menue");
    haus("pic/hof/zurueck");
    rakete();
    pokalKnopf();
    hand();
    bestenBild();
}

}  // namespace art
