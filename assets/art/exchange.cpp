// The exchange window: a counter of warm paper with notes fanned in a corner,
// and a small money bag with two coins as decoration.
#include "artgen.h"
#include "style.h"

using namespace art;

namespace {

void note(Canvas& c, double x, double y, double w, double h, double deg, Color tint, const char* wert) {
    c.save();
    c.translate(x + w / 2, y + h / 2);
    c.rotate(deg);
    c.pen(darker(tint, 0.45), 1);
    c.linearBrush(-w / 2, -h / 2, w / 2, h / 2, {{0, lighter(tint, 0.55)}, {1, lighter(tint, 0.2)}});
    c.roundRect(-w / 2, -h / 2, w, h, 2, 2);
    c.noBrush();
    c.pen(darker(tint, 0.2), 0.8, 160);
    c.ellipse(-h * 0.35, -h * 0.35, h * 0.7, h * 0.7);
    c.text(-w / 2 + 2, -h / 2, w - 4, h, wert, kFontHeavy, h * 0.42, true, darker(tint, 0.5), 1);
    c.restore();
}

}  // namespace

ART_MODULE(exchange) {
    {
        const int w = 245, h = 173;
        Canvas c(w, h);
        c.noPen();
        c.linearBrush(0, 0, 0, h, {{0, rgb(255, 247, 226)}, {1, rgb(246, 228, 190)}});
        c.rect(0, 0, w, h);
        // Fine diagonal guilloche, as on a bank's counter.
        c.pen(rgb(226, 200, 150), 0.7, 120);
        for (int i = -h; i < w; i += 9) c.line(i, h, i + h, 0);
        // Small notes fanned in the top corner, clear of the texts below.
        note(c, 150, 10, 42, 20, -12, rgb(120, 190, 110), "100");
        note(c, 170, 8, 42, 20, -2, rgb(110, 160, 220), "500");
        note(c, 190, 12, 42, 20, 10, rgb(230, 150, 90), "1000");
        // A soft inner frame.
        c.noBrush();
        c.pen(kWood, 3);
        c.roundRect(1.5, 1.5, w - 3, h - 3, 6, 6);
        c.pen(lighter(kWood, 0.5), 1);
        c.roundRect(5, 5, w - 10, h - 10, 4, 4);
        emit("pic/exchange/background", c);
    }
    {
        const int w = 45, h = 35;
        Canvas c(w, h);
        // Money bag.
        c.noPen();
        c.brush(kShadow, 50);
        c.ellipse(6, 26, 26, 7);
        c.pen(darker(kWood, 0.4), 1.2);
        c.radialBrush(14, 14, 22, {{0, lighter(kSand, 0.3)}, {1, darker(kSand, 0.15)}});
        c.blob({{8, 30}, {4, 20}, {10, 11}, {15, 8}, {20, 11}, {27, 20}, {24, 30}});
        c.brush(darker(kSand, 0.25));
        c.ellipse(11, 5, 9, 5);
        c.pen(kCarRed, 1.6);
        c.line(11, 10, 20, 10);
        c.text(6, 13, 20, 14, "DM", kFontHeavy, 8, true, darker(kWood, 0.3));
        // Two coins.
        for (auto [x, y] : {std::pair{30.0, 22.0}, std::pair{35.0, 15.0}}) {
            c.pen(darker(kGold, 0.45), 1);
            c.radialBrush(x + 3, y + 3, 7, {{0, lighter(kGold, 0.5)}, {1, kGold}});
            c.ellipse(x, y, 9, 9);
        }
        emit("pic/exchange/deko", c);
    }
}
