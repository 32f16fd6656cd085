// Bank notes and the small pieces round the board: the notes, the
// exchange picture, the entrance token and its arrow.
#include <algorithm>
#include <cmath>

#include "artgen.h"
#include "style.h"

namespace art {
namespace {

Color noteColor(int v) {
    switch (v) {
        case 50: return rgb(70, 150, 200);
        case 100: return rgb(70, 160, 80);
        case 500: return rgb(150, 90, 190);
        case 1000: return rgb(210, 130, 40);
        default: return rgb(210, 60, 60);
    }
}

// A note of value v, w x h, lying.
void note(Canvas& c, double x0, double y0, double w, double h, int v) {
    const Color col = noteColor(v), dark = darker(col, 0.45);
    c.save();
    c.translate(x0, y0);
    c.noPen();
    c.brush(kShadow, 60);
    c.roundRect(1.5, 1.5, w - 1.5, h - 1.5, 3, 3);
    c.pen(dark, 1);
    c.linearBrush(0, 0, w, h, {{0, lighter(col, 0.75)}, {0.5, lighter(col, 0.55)}, {1, lighter(col, 0.7)}});
    c.roundRect(0.5, 0.5, w - 2, h - 2, 3, 3);
    // guilloche waves
    c.save();
    c.clipRect(2, 2, w - 5, h - 5);
    c.noBrush();
    c.pen(col, 0.6, 120);
    for (int k = 0; k < 5; ++k) {
        Pts wave;
        for (double x = 0; x <= w; x += 2) wave.push_back({x, h * (0.2 + k * 0.15) + std::sin(x / 4.0 + k) * 2.2});
        c.polyline(wave);
    }
    c.restore();
    c.pen(col, 0.8);
    c.noBrush();
    c.roundRect(2.5, 2.5, w - 6, h - 6, 2, 2);
    // the medallion: a little car on a disc
    const double mr = h * 0.32, mx = w * 0.7, my = h / 2 - 0.5;
    c.pen(dark, 0.8);
    c.radialBrush(mx - 2, my - 2, mr * 1.6, {{0, lighter(col, 0.8)}, {1, lighter(col, 0.3)}});
    c.ellipse(mx - mr, my - mr, 2 * mr, 2 * mr);
    c.noPen();
    c.brush(dark);
    c.roundRect(mx - mr * 0.6, my - mr * 0.3, mr * 1.2, mr * 0.55, 2, 2);
    c.roundRect(mx - mr * 0.35, my - mr * 0.62, mr * 0.7, mr * 0.5, 2, 2);
    c.brush(lighter(col, 0.8));
    c.ellipse(mx - mr * 0.5, my + mr * 0.1, mr * 0.35, mr * 0.35);
    c.ellipse(mx + mr * 0.15, my + mr * 0.1, mr * 0.35, mr * 0.35);
    // the value, big, and in two corners
    const std::string s = std::to_string(v);
    rimText(c, 3, 2, w * 0.52, h - 6, s, v >= 1000 ? h * 0.36 : h * 0.46, rgb(255, 255, 255), dark, kFontHeavy, true, 2, 1);
    c.text(4, 3, 20, 7, s, kFontPlain, 5.5, true, dark, 0);
    c.text(w - 25, h - 11, 20, 7, s, kFontPlain, 5.5, true, dark, 1);
    c.text(3, h - 12, w * 0.5, 8, "DM", kFontPlain, 6, true, dark, 2);
    c.restore();
}

// The same note standing upright, as it lies in its note box.
void uprightNote(Canvas& c, double x0, double y0, double w, double h, int v) {
    const Color col = noteColor(v), dark = darker(col, 0.45);
    c.save();
    c.translate(x0, y0);
    c.noPen();
    c.brush(kShadow, 60);
    c.roundRect(2, 2, w - 2, h - 2, 4, 4);
    c.pen(dark, 1.2);
    c.linearBrush(0, 0, w, h, {{0, lighter(col, 0.75)}, {0.5, lighter(col, 0.55)}, {1, lighter(col, 0.7)}});
    c.roundRect(0.5, 0.5, w - 2.5, h - 2.5, 4, 4);
    c.save();
    c.clipRect(3, 3, w - 7, h - 7);
    c.noBrush();
    c.pen(col, 0.7, 110);
    for (int k = 0; k < 6; ++k) {
        Pts wave;
        for (double y = 0; y <= h; y += 2) wave.push_back({w * (0.1 + k * 0.16) + std::sin(y / 5.0 + k) * 2.6, y});
        c.polyline(wave);
    }
    c.restore();
    c.pen(col, 1);
    c.noBrush();
    c.roundRect(3.5, 3.5, w - 8.5, h - 8.5, 3, 3);
    // the value above a medallion with a little car, the bank's name below
    const double mr = std::min(w * 0.3, h * 0.17), mx = w / 2 - 1, my = h - 16 - mr;
    c.pen(dark, 1);
    c.radialBrush(mx - 3, my - 3, mr * 1.6, {{0, lighter(col, 0.85)}, {1, lighter(col, 0.3)}});
    c.ellipse(mx - mr, my - mr, 2 * mr, 2 * mr);
    c.noPen();
    c.brush(dark);
    c.roundRect(mx - mr * 0.6, my - mr * 0.25, mr * 1.2, mr * 0.5, 3, 3);
    c.roundRect(mx - mr * 0.35, my - mr * 0.58, mr * 0.7, mr * 0.5, 3, 3);
    c.brush(lighter(col, 0.8));
    c.ellipse(mx - mr * 0.5, my + mr * 0.12, mr * 0.34, mr * 0.34);
    c.ellipse(mx + mr * 0.16, my + mr * 0.12, mr * 0.34, mr * 0.34);
    const std::string s = std::to_string(v);
    rimText(c, 2, 6, w - 6, 30, s, v >= 1000 ? 20 : 25, rgb(255, 255, 255), dark, kFontHeavy, true, 2, 1.2);
    c.text(2, 34, w - 6, 12, "DM", kFontHeavy, 10, true, dark, 2);
    c.text(2, h - 15, w - 6, 10, "LUMBO BANK", kFontPlain, 7, true, dark, 2);
    c.restore();
}

// The exchange picture's box reaches 11 pixels past the stage's right edge,
// where the board's rim runs too: the card keeps to the 45 pixels in sight,
// and the felt and the rim go on through the box's strip beside it.
void exchange() {
    constexpr double kSichtbar = 45;
    Canvas c(61, 171, rgb(38, 92, 67));
    c.noPen();
    c.brush(rgb(90, 54, 28));
    c.rect(kSichtbar + 3, 0, 1, 171);
    c.brush(rgb(200, 140, 80));
    c.rect(kSichtbar + 4, 0, 1, 171);
    c.pen(rgb(90, 54, 28), 1.5);
    c.linearBrush(0, 0, 0, 171, {{0, rgb(255, 244, 214)}, {1, rgb(240, 214, 160)}});
    c.roundRect(1, 1, kSichtbar - 2, 169, 7, 7);
    const double mitte = kSichtbar / 2;
    c.save();
    c.translate(mitte + 15, 8);
    c.rotate(90);
    note(c, 0, 0, 56, 30, 1000);
    c.restore();
    c.save();
    c.translate(mitte + 15, 107);
    c.rotate(90);
    note(c, 0, 0, 56, 30, 100);
    c.restore();
    // two curved arrows: change one note for others
    c.pen(rgb(230, 80, 40), 3);
    c.noBrush();
    c.arc(mitte - 12, 73, 24, 24, 110, 140);
    c.arc(mitte - 12, 73, 24, 24, 290, 140);
    c.noPen();
    c.brush(rgb(230, 80, 40));
    c.polygon({{mitte - 16, 84}, {mitte - 8, 84}, {mitte - 12, 91}});
    c.polygon({{mitte + 8, 86}, {mitte + 16, 86}, {mitte + 12, 79}});
    emit("pic/board/exchange", c);
}

void token() {
    Canvas c(38, 15);
    c.noPen();
    c.brush(kShadow, 70);
    c.roundRect(1.5, 1.5, 36, 13, 3, 3);
    c.pen(darker(kEntranceSet, 0.55), 1);
    c.brush(lighter(kEntranceSet, 0.7));
    c.roundRect(0.5, 0.5, 36, 13, 3, 3);
    c.noPen();
    for (int i = 0; i < 6; ++i) {
        c.brush(i % 2 ? rgb(250, 250, 240) : kEntranceSet);
        c.rect(1 + i * 5.9, 1, 6, 5);
        c.ellipse(1 + i * 5.9, 3.2, 6, 5);
    }
    c.pen(rgb(90, 50, 30), 0.7);
    c.brush(rgb(160, 100, 55));
    c.roundRect(15, 7.5, 7, 6, 1.5, 1.5);
    emit("pic/board/token", c);
}

void pfeil() {
    Canvas c(35, 38);
    const Pts arrow = {{11, 1}, {24, 1}, {24, 19}, {33, 19}, {17.5, 36}, {2, 19}, {11, 19}};
    c.noPen();
    c.brush(kShadow, 70);
    c.save();
    c.translate(1.5, 1.5);
    c.polygon(arrow);
    c.restore();
    c.pen(rgb(160, 40, 20), 1.5);
    c.linearBrush(0, 0, 35, 0, {{0, rgb(255, 170, 60)}, {1, rgb(240, 80, 30)}});
    c.polygon(arrow);
    c.noPen();
    c.brush(rgb(255, 255, 255), 110);
    c.rect(13, 3, 3, 15);
    emit("pic/board/pfeil", c);
}

}  // namespace

ART_MODULE(notes) {
    // A note box is 81 x 171 with its count button over the top 21 pixels;
    // from the box's top at 471 only 129 pixels lie on the stage, so the note
    // stands below the button within them and the rest stays clear.
    for (int v : {50, 100, 500, 1000, 5000}) {
        Canvas c(81, 171);
        uprightNote(c, 3, 23, 77, 104, v);
        emit("pic/board/note" + std::to_string(v), c);
    }
    exchange();
    token();
    pfeil();
}

}  // namespace art
