// The windows of the fields: the dialogs' common paper, their small pictures,
// the free building phase's wood, and the card viewer's table and arrows.
#include <cmath>

#include "artgen.h"
#include "style.h"

namespace art {
namespace {

// Warm paper in a wooden frame with a row of the hotels' colours at the foot.
void papier(Canvas& c, double w, double h) {
    // The opaque ground fills the whole canvas, so a caller draws papier first and its own motifs
    // afterwards.
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, rgb(255, 249, 232)}, {1, rgb(250, 230, 196)}});
    c.rect(0, 0, w, h);
    c.pen(rgb(236, 214, 176), 0.7, 140);
    for (double y = 12; y < h - 8; y += 9) c.line(10, y, w - 10, y);
    // With eight hotels and w = 361 the pitch is 341 / 8, about 42.6, and a chip is 39.6 wide,
    // which leaves a gap of 3. The ruling pen is still set on entry, and without noPen it would
    // outline the chips.
    for (int i = 0; i < brett::kHotels; ++i) {
        c.noPen();
        c.brush(hotelColor(i), 210);
        c.roundRect(10 + i * (w - 20) / brett::kHotels, h - 11, (w - 20) / brett::kHotels - 3, 5, 2, 2);
    }
    // The window is square: the frame's outer edge is too, so no paper shows
    // outside it; only its inner line is round.
    c.noBrush();
    // The frame follows the chips because they end at h - 6, and the innermost line, at h - 6.5,
    // has to run over their lower edge.
    c.pen(kWood, 4);
    c.rect(2, 2, w - 4, h - 4);
    c.pen(kWood, 2);
    c.roundRect(4, 4, w - 8, h - 8, 6, 6);
    c.pen(lighter(kWood, 0.55), 1.2);
    c.roundRect(6.5, 6.5, w - 13, h - 13, 6, 6);
}

void dialogPapier(const char* name, int twW, int twH) {
    // The int casts below cut off fractions, so the size is rounded first and the drawing and the
    // canvas share the same whole numbers: 4332 twips give 361 pixels. Each name must be new,
    // since emit marks a path drawn twice as a failure.
    const double w = std::round(px(twW)), h = std::round(px(twH));
    Canvas c{int(w), int(h)};
    papier(c, w, h);
    emit(std::string("pic/felder/") + name, c);
}

// The payment dialog's strip: the paper, and a night sky behind the nights die.
void bezahlen() {
    const double w = std::round(px(7476)), h = std::round(px(1620));
    Canvas c{int(w), int(h)};
    papier(c, w, h);
    // The sky's box, about 126 by 71 pixels at (486.7, 58.3), is laid over the finished paper and
    // covers the chips and rules beneath it.
    const double x = px(5840), y = px(700), nw = px(1516), nh = px(852);
    c.noPen();
    c.brush(kShadow, 50);
    c.roundRect(x + 2, y + 2, nw, nh, 10, 10);
    c.pen(darker(kWood, 0.3), 1.5);
    c.linearBrush(0, y, 0, y + nh, {{0, rgb(24, 30, 82)}, {1, rgb(70, 60, 130)}});
    c.roundRect(x, y, nw, nh, 10, 10);
    c.noPen();
    // Stars are fractions of the sky's box, so they move with it. They keep to x below 0.25 or
    // above 0.78, which leaves the middle free.
    const std::pair<double, double> sterne[] = {{0.07, 0.22}, {0.16, 0.7}, {0.86, 0.18}, {0.93, 0.62},
                                                {0.79, 0.86}, {0.24, 0.42}, {0.1, 0.88}, {0.9, 0.4}};
    for (auto [sx, sy] : sterne) {
        c.brush(rgb(255, 244, 190), 220);
        c.ellipse(x + sx * nw - 1.3, y + sy * nh - 1.3, 2.6, 2.6);
    }
    // a crescent moon in the upper left corner of the sky
    const double mx = x + 15, my = y + 14;
    // The crescent is a bright disc partly covered by a second one of the same size, shifted 4
    // right and 2 up. The second must stay close to the sky's colour at that height, or it shows
    // as a disc of its own.
    c.brush(rgb(255, 236, 150));
    c.ellipse(mx - 8, my - 8, 16, 16);
    c.brush(rgb(28, 34, 88));
    c.ellipse(mx - 4, my - 10, 16, 16);
    emit("pic/felder/bezahlen", c);
}

void muenzen() {
    Canvas c(45, 35);
    // The stack grows from the bottom, at y = 24, 19, 14 and 9. A coin is 8 high but the step is
    // 5, so each new one hides 3 pixels of the coin below and looks as if it lay on top.
    for (int i = 0; i < 4; ++i) {
        const double y = 24 - i * 5;
        c.pen(darker(kGold, 0.45), 1);
        c.linearBrush(8, y, 30, y + 7, {{0, lighter(kGold, 0.45)}, {1, darker(kGold, 0.1)}});
        c.ellipse(8, y, 22, 8);
    }
    c.text(8, 5, 22, 10, "DM", kFontHeavy, 6.5, true, darker(kGold, 0.55), 2);
    c.pen(darker(kGold, 0.45), 1);
    c.radialBrush(34, 24, 9, {{0, lighter(kGold, 0.5)}, {1, kGold}});
    c.ellipse(29, 19, 13, 13);
    emit("pic/felder/muenzen", c);
}

// A sign on a post: "verkauft" is what a plot wants.
void schild() {
    Canvas c(45, 35);
    c.pen(darker(kWood, 0.4), 1);
    c.brush(kWood);
    // The post starts at y = 14 and the board, drawn next, reaches down to 18, so the board hides
    // the post's upper end.
    c.rect(21, 14, 4, 20);
    shadowBox(c, 4, 3, 37, 15, 3, rgb(255, 250, 236), 1.5, darker(kWood, 0.4), 1);
    c.text(4, 3, 37, 15, "Bauland", kFont, 6.5, true, rgb(200, 60, 40), 2);
    c.noPen();
    // The grass comes last to cover the foot of the post, which ends at 34.
    c.brush(kGrassDark);
    c.ellipse(8, 30, 30, 5);
    emit("pic/felder/schild", c);
}

// The build field's backdrop: a pale sky, a crane and the frame of a new house.
void baustelle() {
    // Both sizes divide evenly by 12, giving 461 by 141, so the casts below lose nothing without
    // rounding. A size that leaves a fraction would make the canvas smaller than the drawing.
    const double w = px(5532), h = px(1692);
    Canvas c{int(w), int(h)};
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, rgb(214, 236, 255)}, {0.75, rgb(246, 250, 255)}, {1, rgb(226, 244, 206)}});
    c.roundRect(0, 0, w, h, 8, 8);
    const Color stahl = rgb(250, 190, 70), kante = rgb(200, 140, 40);
    // The whole crane is measured from mx, the mast's left edge, so changing this one value moves
    // mast, jib, cable and load together.
    const double mx = w - 70;
    c.pen(kante, 1.2, 170);
    c.brush(stahl, 170);
    c.rect(mx, 16, 8, h - 26);
    for (double y = 22; y < h - 14; y += 10) {
        c.line(mx, y, mx + 8, y + 10);
        c.line(mx + 8, y, mx, y + 10);
    }
    c.rect(mx - 120, 12, 160, 6);
    c.pen(rgb(90, 90, 100), 0.8, 170);
    c.line(mx - 100, 18, mx - 100, 60);
    c.noPen();
    // The load is 16 wide and starts at mx - 108, which centres it on the cable at mx - 100.
    c.brush(rgb(200, 120, 60), 170);
    c.rect(mx - 108, 60, 16, 8);
    // a house going up, in the hotels' colours
    const double hx = 14, hb = h - 8;
    // The columns stand on hb, the top of the ground strip, and are 14, 20, 26 and 32 high. The
    // colour index runs 1, 3, 5, 7, so at least eight hotel colours are needed.
    for (int i = 0; i < 4; ++i) {
        c.brush(hotelColor(i * 2 + 1), 110);
        c.rect(hx + i * 18, hb - 14 - i * 6, 16, 14 + i * 6);
    }
    c.brush(kGrass, 160);
    c.rect(0, h - 8, w, 8);
    emit("pic/felder/baustelle", c);
}

void helm() {
    Canvas c(37, 42);
    c.pen(darker(kGold, 0.5), 1.2);
    c.linearBrush(0, 8, 0, 28, {{0, lighter(kGold, 0.4)}, {1, darker(kGold, 0.1)}});
    c.blob({{6, 26}, {7, 15}, {18, 8}, {29, 15}, {30, 26}});
    // The brim covers the shell's lower edge at y = 26, so it has to follow the shell.
    c.brush(darker(kGold, 0.15));
    c.roundRect(2, 25, 33, 5, 2, 2);
    c.pen(darker(kGold, 0.5), 1.5);
    c.line(18, 9, 18, 24);
    c.pen(darker(kWood, 0.3), 1.2);
    c.brush(kWood);
    c.rect(12, 33, 13, 6);
    emit("pic/felder/helm", c);
}

void holz(int twW, int twH) {
    const double w = px(twW), h = px(twH);
    Canvas c{int(w), int(h)};
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, lighter(kWood, 0.25)}, {1, darker(kWood, 0.15)}});
    c.rect(0, 0, w, h);
    // Dividing by 6 for seven grains puts the first at y = 4 and the last at h - 4. Each one bends
    // at 40 percent of the width, sinking by 2 and then rising by 3.
    for (int i = 0; i < 7; ++i) {
        const double y = 4 + i * (h - 8) / 6;
        c.pen(darker(kWood, 0.3), 0.8, 150);
        c.line(0, y, w * 0.4, y + 2);
        c.line(w * 0.4, y + 2, w, y - 1);
    }
    c.pen(darker(kWood, 0.4), 0.8, 160);
    // The wood's gradient is still the current brush, and without noBrush the knot would be filled
    // with it and hide the grain.
    c.noBrush();
    c.ellipse(w * 0.7, h * 0.3, 10, 5);
    emit("pic/bauphase/holz", c);
}

// The card viewer: a green card table.
void kartentisch() {
    const double w = px(9216), h = px(6540);
    Canvas c{int(w), int(h)};
    c.noPen();
    c.radialBrush(w / 2, h / 2, w * 0.7, {{0, rgb(70, 150, 96)}, {1, rgb(34, 96, 60)}});
    c.rect(0, 0, w, h);
    c.pen(rgb(255, 255, 255), 0.6, 30);
    // The lines lean right by h on their way up, so they start at x = -h; starting at 0 would
    // leave the upper left triangle bare.
    for (double x = -h; x < w; x += 14) c.line(x, h, x + h, 0);
    // Without this the two frame rectangles would be filled with the felt's gradient and wipe out
    // the lines.
    c.noBrush();
    c.pen(rgb(200, 160, 90), 6);
    c.rect(3, 3, w - 6, h - 6);
    c.pen(rgb(240, 210, 140), 1.5);
    c.rect(9, 9, w - 18, h - 18);
    emit("pic/karten/hintergrund", c);
}

void rundKnopf(const char* name, int groesse, Color farbe, bool rechts, bool kreuz) {
    Canvas c(groesse, groesse);
    const double s = groesse, m = s / 2;
    c.noPen();
    c.brush(kShadow, 70);
    c.ellipse(5, 6, s - 8, s - 8);
    c.pen(darker(farbe, 0.5), 2);
    c.radialBrush(m - 10, m - 12, s * 0.8, {{0, lighter(farbe, 0.45)}, {1, darker(farbe, 0.1)}});
    c.ellipse(3, 3, s - 9, s - 9);
    c.pen(rgb(255, 255, 255), 1, 120);
    c.noBrush();
    c.ellipse(9, 8, s - 21, s - 21);
    c.pen(darker(farbe, 0.55), 1.5);
    c.brush(rgb(255, 255, 255));
    // The disc is smaller than the canvas and sits up and left to leave room for its shadow, so
    // the symbol's centre moves that way too: 34.5 for a size of 75.
    const double k = m - 3;
    if (kreuz) {
        // Lines take their colour from the pen, so the cross needs a thick white one; the white
        // brush and dark outline set above serve the arrow. With kreuz set, rechts has no effect.
        c.pen(rgb(255, 255, 255), 7);
        c.line(k - 12, k - 12, k + 12, k + 12);
        c.line(k + 12, k - 12, k - 12, k + 12);
    } else {
        // d mirrors the arrow about k: at size 75 the tip lies at 52.5 for right and at 16.5 for
        // left.
        const double d = rechts ? 1 : -1;
        c.polygon({{k - 12 * d, k - 10}, {k + 2 * d, k - 10}, {k + 2 * d, k - 18}, {k + 18 * d, k},
                   {k + 2 * d, k + 18}, {k + 2 * d, k + 10}, {k - 12 * d, k + 10}});
    }
    emit(std::string("pic/karten/") + name, c);
}

void hand() {
    Canvas c(32, 32);
    c.pen(kInk, 1.3);
    c.brush(rgb(255, 226, 190));
    // The outline runs from the wrist up the left side, round the raised finger with its tip at
    // (14, 2), and back down over the knuckles.
    c.blob({{10, 30}, {6, 20}, {5, 14}, {9, 14}, {11, 17}, {11, 4}, {14, 2}, {16, 4}, {16, 13},
            {20, 12}, {23, 13}, {26, 15}, {27, 22}, {24, 30}});
    emit("pic/karten/hand", c);
}

}  // namespace

ART_MODULE(felder) {
    // Each call draws on its own canvas and emits its own path, so the calls can change places
    // freely.
    dialogPapier("geldfeld", 4332, 1860);
    dialogPapier("baufeld", 5952, 2760);
    dialogPapier("bauphase", 5856, 3444);
    bezahlen();
    dialogPapier("eingang", 6360, 3900);
    muenzen();
    schild();
    baustelle();
    helm();
    holz(1452, 612);
    kartentisch();
    rundKnopf("links", 75, rgb(250, 160, 60), false, false);
    rundKnopf("rechts", 75, rgb(250, 160, 60), true, false);
    rundKnopf("zu", 74, rgb(220, 70, 60), false, true);
    hand();
}

}  // namespace art
