// The faces of the red move die and of the building die, and the empty die box.
#include "artgen.h"
#include "style.h"

namespace art {
namespace {

constexpr int kDie = 41;

void face(Canvas& c, Color body) {
    c.noPen();
    c.brush(kShadow, 80);
    c.roundRect(1.5, 1.5, kDie - 1.5, kDie - 1.5, 8, 8);
    c.pen(darker(body, 0.5), 1.2);
    c.radialBrush(12, 10, 42, {{0, lighter(body, 0.35)}, {0.6, body}, {1, darker(body, 0.2)}});
    c.roundRect(0.6, 0.6, kDie - 2.6, kDie - 2.6, 8, 8);
    c.noPen();
    c.brush(rgb(255, 255, 255), 70);
    c.roundRect(4, 3, kDie - 12, 6, 3, 3);
}

void pip(Canvas& c, double x, double y, Color col, double r = 3.6) {
    c.noPen();
    c.brush(darker(col, 0.7), 90);
    c.ellipse(x - r + 0.6, y - r + 0.8, 2 * r, 2 * r);
    c.radialBrush(x - r * 0.4, y - r * 0.4, r * 2, {{0, lighter(col, 0.5)}, {1, col}});
    c.ellipse(x - r, y - r, 2 * r, 2 * r);
}

void moveDie(int n) {
    Canvas c(kDie, kDie);
    face(c, rgb(214, 36, 44));
    const double a = 10, m = 19.5, b = 29;
    std::vector<std::pair<double, double>> at;
    if (n % 2) at.push_back({m, m});
    if (n >= 2) at.insert(at.end(), {{a, a}, {b, b}});
    if (n >= 4) at.insert(at.end(), {{b, a}, {a, b}});
    if (n == 6) at.insert(at.end(), {{a, m}, {b, m}});
    for (auto [x, y] : at) pip(c, x, y, rgb(255, 255, 255));
    emit("res/WUERFEL/" + std::to_string(200 + n), c);
}

// 1 green dot, 2 red dot, 3 H, 4 the figure 2; 5 and 6 repeat the green dot.
void buildDie(int n) {
    Canvas c(kDie, kDie);
    face(c, rgb(250, 244, 226));
    switch (n) {
        case 2: pip(c, 19.5, 19.5, rgb(220, 40, 40), 9); break;
        case 3: rimText(c, 0, 0, kDie - 2, kDie - 2, "H", 28, hotelColor(brett::President), rgb(255, 255, 255), kFontHeavy); break;
        case 4: rimText(c, 0, 0, kDie - 2, kDie - 2, "2", 28, rgb(230, 120, 20), rgb(255, 255, 255), kFontHeavy); break;
        default: pip(c, 19.5, 19.5, rgb(40, 170, 60), 9); break;
    }
    emit("res/WUERFEL/" + std::to_string(300 + n), c);
}

}  // namespace

ART_MODULE(dice) {
    for (int n = 1; n <= 6; ++n) moveDie(n);
    for (int n = 1; n <= 6; ++n) buildDie(n);
    Canvas box(kDie, kDie);
    box.pen(rgb(255, 255, 255), 1.2, 120);
    box.brush(rgb(60, 40, 50), 110);
    box.roundRect(1, 1, kDie - 2, kDie - 2, 8, 8);
    box.pen(rgb(255, 255, 255), 1.5, 150);
    box.noBrush();
    box.text(0, 0, kDie, kDie, "?", kFont, 24, true, rgb(255, 255, 255), 2, 110);
    emit("pic/board/diebox", box);
}

}  // namespace art
