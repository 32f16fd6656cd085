// The front end: the main menu with its five spots and the new-game dialog.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "artgen.h"
#include "style.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979;

// Spots of the menu in pixels of the design (twips / 12).
struct Fleck { double x, y, w, h; };
// The same spots place the motifs in the background and give the size of the lit trophy. Some are
// not whole pixels, such as px(5650), about 470.8, and are drawn as they are.
constexpr Fleck kNeu{px(5650), px(3468), px(2532), px(1224)};
// This spot also becomes a canvas size, and 112 by 106 survives the cast to int without loss.
constexpr Fleck kBeste{px(3330), px(4500), px(1344), px(1272)};
constexpr Fleck kHilfe{px(510), px(4560), px(1716), px(2124)};
constexpr Fleck kUeber{px(6340), px(5688), px(1392), px(816)};
constexpr Fleck kEnde{px(6960), px(840), px(1692), px(1608)};

void himmel(Canvas& c, double w, double h) {
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, rgb(120, 190, 250)}, {0.55, rgb(190, 228, 255)}, {1, rgb(255, 240, 210)}});
    c.rect(0, 0, w, h);
}

// Everything but the position is multiplied by s, so a cloud grows from its upper left corner: 62
// by 34 pixels at s = 1, about 74 by 41 at 1.2.
void wolke(Canvas& c, double x, double y, double s) {
    c.noPen();
    c.brush(rgb(255, 255, 255), 220);
    c.ellipse(x, y + 8 * s, 60 * s, 26 * s);
    c.ellipse(x + 14 * s, y, 34 * s, 30 * s);
    c.ellipse(x + 32 * s, y + 4 * s, 30 * s, 26 * s);
}

// A hotel tower far away, in its own colour.
void turm(Canvas& c, double x, double boden, double w, double h, Color farbe) {
    // boden is the ground line and the tower is measured upwards from it, so towers of different
    // heights stand level when they share it.
    c.pen(darker(farbe, 0.5), 1.2);
    c.linearBrush(x, 0, x + w, 0, {{0, lighter(farbe, 0.2)}, {1, darker(farbe, 0.15)}});
    c.rect(x, boden - h, w, h);
    c.brush(darker(farbe, 0.4));
    c.polygon({{x - 4, boden - h}, {x + w / 2, boden - h - w * 0.45}, {x + w + 4, boden - h}});
    c.noPen();
    c.brush(rgb(255, 244, 170));
    // The limits keep the windows off the walls: a row ends more than 4 above the ground, a column
    // at least 2 before the right edge. A tower of 46 by 70 gets columns at 6, 19 and 32 and rows
    // at 10, 26 and 42, so nine windows.
    for (double fy = boden - h + 10; fy < boden - 12; fy += 16)
        for (double fx = x + 6; fx < x + w - 8; fx += 13) c.rect(fx, fy, 6, 8);
}

void landschaft(Canvas& c) {
    // Painted from back to front: the sky fills the whole canvas and would wipe out whatever was
    // drawn before it, and the hills must follow the towers to cover their feet.
    himmel(c, 800, 600);
    c.noPen();
    c.brush(rgb(255, 236, 140), 200);
    c.ellipse(40, 150, 70, 70);  // the sun, low on the left
    wolke(c, 150, 40, 1.2);
    wolke(c, 330, 90, 0.8);
    wolke(c, 470, 30, 1.0);
    // The remainders vary the towers but give the same skyline on every run: widths go 46, 56, 66
    // and repeat, heights start 70, 106, 142, 88, 124. The widest with its roof takes 74 of the 98
    // pixels of pitch, so neighbours don't touch.
    for (int i = 0; i < brett::kHotels; ++i) {
        const double x = 20 + i * 98;
        turm(c, x, 300, 46 + (i % 3) * 10, 70 + ((i * 37) % 5) * 18, hotelColor(i));
    }
    // Rolling hills and the ring road at the bottom.
    c.pen(darker(kGrass, 0.3), 1.5);
    c.linearBrush(0, 280, 0, 600, {{0, lighter(kGrass, 0.15)}, {1, kGrassDark}});
    // Hills and road reach past the canvas on the left, right and bottom, so their outlines and
    // rounded ends stay out of sight there.
    c.blob({{-40, 320}, {200, 280}, {420, 310}, {640, 275}, {860, 300}, {860, 640}, {-40, 640}});
    c.pen(kRoadEdge, 4);
    c.brush(kRoad);
    c.blob({{-60, 560}, {200, 520}, {420, 548}, {640, 515}, {880, 540}, {880, 640}, {-60, 640}});
    c.pen(rgb(255, 255, 255), 3, 200);
    for (double x = 10; x < 800; x += 60) c.line(x, 572, x + 28, 570);
    // Naming std::tuple in the first entry settles the type for the plain braces after it.
    for (auto [x, y, r] : {std::tuple{250.0, 500.0, 14.0}, {700.0, 300.0, 12.0}, {230.0, 330.0, 11.0},
                           {430.0, 340.0, 13.0}, {760.0, 470.0, 15.0}})
        tree(c, x, y, r);
}

void titel(Canvas& c) {
    c.save();
    // Moving before turning makes the title tilt about its own corner at (60, 40) instead of the
    // canvas's origin. The restore at the end matters, because the signs that follow use the same
    // canvas and would tilt as well.
    c.translate(60, 40);
    c.rotate(-4);
    shadowBox(c, 0, 0, 330, 120, 26, kGold, 5, kInk, 3);
    rimText(c, 0, 4, 330, 90, "Lumbo", 72, rgb(255, 90, 60), kInk, kFontHeavy, true, 2, 3);
    c.text(0, 80, 330, 30, "Das Hotelspiel", kFont, 20, true, kInk);
    c.restore();
}

// A wooden sign on two posts: the new game.
void schildNeu(Canvas& c, const Fleck& f) {
    // The posts go first so that the board hides their upper ends. They run to 20 pixels below the
    // spot, so the drawing is taller than f.
    c.pen(darker(kWood, 0.5), 2);
    c.brush(darker(kWood, 0.1));
    c.rect(f.x + 40, f.y + 60, 12, f.h - 40);
    c.rect(f.x + f.w - 52, f.y + 60, 12, f.h - 40);
    c.save();
    shadowBox(c, f.x + 8, f.y + 8, f.w - 16, f.h - 36, 30, rgb(255, 140, 60), 4, kInk, 2.5);
    rimText(c, f.x + 8, f.y + 8, f.w - 16, f.h - 36, "Neues Spiel", 30, rgb(255, 255, 255), kInk, kFont, true, 2, 2);
    c.restore();
    // a tiny red car driving off the sign
    c.pen(darker(kCarRed, 0.5), 1);
    c.brush(kCarRed);
    c.roundRect(f.x + f.w - 60, f.y + f.h - 26, 34, 14, 6, 6);
    // The wheels overlap the body's lower edge by 4 pixels and are painted over it.
    c.brush(kInk);
    c.ellipse(f.x + f.w - 56, f.y + f.h - 16, 9, 9);
    c.ellipse(f.x + f.w - 38, f.y + f.h - 16, 9, 9);
}

void pokal(Canvas& c, const Fleck& f, bool leuchtend) {
    const double cx = f.x + f.w / 2;
    // Glow and rays lie behind the cup and scale with the spot, while the cup keeps fixed pixel
    // sizes round cx. The glow's alpha falls from 230 through 120 to 0, so it fades outwards.
    if (leuchtend) {
        c.noPen();
        c.radialBrush(cx, f.y + f.h * 0.45, f.w * 0.6,
                      {{0, rgb(255, 255, 200), 230}, {0.6, rgb(255, 230, 90), 120}, {1, rgb(255, 220, 80), 0}});
        c.ellipse(f.x - 6, f.y - 6, f.w + 12, f.h + 12);
        c.pen(rgb(255, 255, 255), 2, 220);
        // Twelve rays, one every 30 degrees, run from 0.36 to 0.48 of the spot's width and height,
        // so their ring follows the spot's proportions.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            c.line(cx + std::cos(a) * f.w * 0.36, f.y + f.h * 0.42 + std::sin(a) * f.h * 0.36,
                   cx + std::cos(a) * f.w * 0.48, f.y + f.h * 0.42 + std::sin(a) * f.h * 0.48);
        }
    }
    const Color gold = leuchtend ? lighter(kGold, 0.2) : kGold;
    c.pen(darker(gold, 0.55), 2);
    c.linearBrush(cx - 30, 0, cx + 30, 0, {{0, darker(gold, 0.1)}, {0.4, lighter(gold, 0.5)}, {1, darker(gold, 0.2)}});
    // The handles are mirrored half arcs without a filling. They come before the cup so that its
    // body covers their inner ends.
    c.noBrush();
    c.arc(cx - 42, f.y + 22, 26, 30, 90, 180);
    c.arc(cx + 16, f.y + 22, 26, 30, 270, 180);
    // noBrush has dropped the gradient, so it is set again for the bowl, stem and foot.
    c.linearBrush(cx - 30, 0, cx + 30, 0, {{0, darker(gold, 0.1)}, {0.4, lighter(gold, 0.5)}, {1, darker(gold, 0.2)}});
    c.polygon({{cx - 30, f.y + 16}, {cx + 30, f.y + 16}, {cx + 22, f.y + 56}, {cx + 6, f.y + 66},
               {cx - 6, f.y + 66}, {cx - 22, f.y + 56}});
    c.rect(cx - 5, f.y + 66, 10, 14);
    c.roundRect(cx - 24, f.y + 80, 48, 12, 3, 3);
    c.brush(kWood);
    c.roundRect(cx - 30, f.y + 91, 60, 12, 3, 3);
    c.text(cx - 30, f.y + 24, 60, 30, "1", kFontHeavy, 22, true, darker(gold, 0.5));
}

// A friendly book with a question mark: help.
void buch(Canvas& c, const Fleck& f) {
    c.save();
    // With the origin in the spot's middle the book turns about its own centre. Its 119 by 147
    // cover, tilted by 6 degrees, spans about 134 by 159 and still fits the spot of 143 by 177.
    c.translate(f.x + f.w / 2, f.y + f.h / 2);
    c.rotate(-6);
    const double w = f.w - 24, h = f.h - 30;
    shadowBox(c, -w / 2, -h / 2, w, h, 10, rgb(70, 150, 230), 5, kInk, 2.5);
    c.noPen();
    c.brush(kPaper);
    c.rect(w / 2 - 14, -h / 2 + 6, 8, h - 12);
    c.brush(rgb(255, 255, 255), 230);
    // Disc and question mark share one box, so a change to one needs the same change in the other.
    c.ellipse(-38, -52, 76, 76);
    rimText(c, -38, -52, 76, 76, "?", 54, rgb(255, 200, 40), kInk, kFontHeavy, true, 2, 2);
    rimText(c, -w / 2, h / 2 - 50, w, 34, "Hilfe", 24, rgb(255, 255, 255), kInk, kFont, true, 2, 1.5);
    c.restore();
}

void plakette(Canvas& c, const Fleck& f) {
    c.pen(kInk, 2.5);
    // The gradient's centre lies up and left of the middle, which makes the badge look domed and
    // lit from there.
    c.radialBrush(f.x + f.w * 0.35, f.y + f.h * 0.3, f.w, {{0, rgb(200, 255, 200)}, {1, rgb(70, 180, 110)}});
    c.ellipse(f.x + 4, f.y + 4, f.w - 8, f.h - 8);
    rimText(c, f.x, f.y + 4, f.w, f.h - 8, "Über uns", 19, rgb(255, 255, 255), kInk, kFont, true, 2, 1.5);
}

// A round red sign with a door: end of the program.
void endeSchild(Canvas& c, const Fleck& f) {
    // The shorter side sets the diameter, so the sign stays round in a spot that is not square:
    // 141 by 134 gives 118, centred in both directions.
    const double d = std::min(f.w, f.h) - 16;
    const double x = f.x + (f.w - d) / 2, y = f.y + (f.h - d) / 2;
    c.noPen();
    c.brush(kShadow, 70);
    c.ellipse(x + 4, y + 5, d, d);
    c.pen(rgb(255, 255, 255), 6);
    c.radialBrush(x + d * 0.35, y + d * 0.3, d, {{0, rgb(255, 120, 110)}, {1, rgb(200, 30, 40)}});
    c.ellipse(x, y, d, d);
    c.pen(kInk, 2);
    c.noBrush();
    // The white rim is 6 wide and straddles the disc's edge, so 3 pixels lie outside it; growing
    // this ring by 3 on each side puts the ink on the rim's outer edge.
    c.ellipse(x - 3, y - 3, d + 6, d + 6);
    c.brush(rgb(255, 255, 255));
    c.roundRect(x + d * 0.34, y + d * 0.18, d * 0.32, d * 0.42, 4, 4);
    c.brush(kGold);
    c.ellipse(x + d * 0.57, y + d * 0.38, 6, 6);
    c.text(x, y + d * 0.58, d, d * 0.3, "Ende", kFont, 24, true, rgb(255, 255, 255));
}

void menuBilder() {
    Canvas c(800, 600);
    landschaft(c);
    titel(c);
    schildNeu(c, kNeu);
    pokal(c, kBeste, false);
    buch(c, kHilfe);
    plakette(c, kUeber);
    endeSchild(c, kEnde);
    // The caption goes below the trophy in the background alone; the lit picture carries none. Its
    // box is 20 wider than the spot on both sides to make room for the word.
    rimText(c, kBeste.x - 20, kBeste.y + kBeste.h - 2, kBeste.w + 40, 22, "Bestenliste", 15, rgb(255, 255, 255));
    emit("pic/menu/hintergrund", c);

    Canvas h{int(kBeste.w), int(kBeste.h)};
    // Passing a spot at (0, 0) works because pokal measures from f, so the lit trophy sits at the
    // same offset from its corner as the plain one in the background.
    pokal(h, {0, 0, kBeste.w, kBeste.h}, true);
    emit("pic/menu/bestenliste", h);
}

// ---- the new-game dialog ---------------------------------------------------

void pfeil(bool rechts) {
    const double w = px(540), h = px(1212);
    Canvas c{int(w), int(h)};
    c.save();
    if (!rechts) {
        // Both steps together map x to w - x, so the right arrow's tip at 40 lands at 5. The
        // scaling alone would send the arrow to negative x, off the canvas. The shadow is mirrored
        // too and falls to the left.
        c.translate(w, 0);
        c.scale(-1, 1);
    }
    const double m = h / 2;
    c.noPen();
    c.brush(kShadow, 60);
    c.polygon({{6, m - 22}, {24, m - 22}, {24, m - 40}, {w - 2, m + 3}, {24, m + 46}, {24, m + 28}, {6, m + 28}});
    c.pen(kInk, 2);
    c.linearBrush(0, m - 40, 0, m + 40, {{0, rgb(255, 200, 80)}, {1, rgb(245, 130, 40)}});
    c.polygon({{3, m - 25}, {21, m - 25}, {21, m - 43}, {w - 5, m}, {21, m + 43}, {21, m + 25}, {3, m + 25}});
    c.restore();
    emit(rechts ? "pic/menu2/pfeil_rechts" : "pic/menu2/pfeil_links", c);
}

void menu2Bild() {
    const double w = px(8868), h = px(4716);
    Canvas c{int(w), int(h), rgb(255, 255, 255)};
    c.noPen();
    c.linearBrush(0, 0, 0, h, {{0, rgb(255, 246, 222)}, {1, rgb(255, 226, 190)}});
    c.rect(0, 0, w, h);
    // a ribbon of the four car colours along the top
    const Color farben[] = {kCarRed, kCarGreen, kCarBlue, kCarYellow};
    // A quarter of 739 is 184.75, so the colours meet inside a pixel; the extra pixel of width
    // lets the next colour overlap and leaves no pale seam.
    for (int i = 0; i < 4; ++i) {
        c.brush(farben[i]);
        c.rect(i * w / 4, 0, w / 4 + 1, 10);
    }
    rimText(c, 20, 18, 260, 50, "Neues Spiel", 30, rgb(255, 140, 60), kInk, kFont, true, 0, 1.5);
    // the portrait's frame and its little stage
    shadowBox(c, px(1080) - 8, px(1320) - 12, px(3300 - 1080) + 16, px(1212) + 24, 14, rgb(255, 255, 255), 3);
    // The stage is the portrait's place grown by 3 on every side, which leaves a pale blue edge
    // round a picture that fills the place.
    c.noPen();
    c.brush(rgb(200, 230, 255));
    c.rect(px(1596) - 3, px(1320) - 3, px(1188) + 6, px(1176) + 6);
    // paper for the form fields and the list of characters
    shadowBox(c, px(3480), px(1080), px(6480 - 3480), px(3900 - 1080), 12, rgb(255, 252, 244), 3);
    // the captions' dark red runs on between them as one column, with a fine
    // rule in each gap, so the five labels read as the form's side bar
    const Color kSpalte = rgb(64, 0, 0);
    c.noPen();
    c.brush(kSpalte);
    c.roundRect(px(3600) - 4, px(1200) - 4, px(852) + 8, px(3852 - 1200) + 8, 6, 6);
    c.pen(rgb(140, 60, 50), 1);
    // The gaps fall on half pixels, 1626 twips being 135.5, so a rule one pixel wide fills a
    // single row and stays sharp.
    for (int fuge : {1626, 2106, 2706, 3306}) c.line(px(3600) + 4, px(fuge), px(4452) - 4, px(fuge));
    shadowBox(c, px(6960), px(720), px(8640 - 6960), px(3420 - 720), 12, rgb(236, 246, 255), 3);
    // a few hotel dots in the corner, the game's colours
    for (int i = 0; i < brett::kHotels; ++i) {
        // The last of eight dots ends at w - 19, clear of the right edge.
        c.pen(darker(hotelColor(i), 0.4), 1);
        c.brush(hotelColor(i));
        c.ellipse(w - 150 + i * 17, 22, 12, 12);
    }
    // The two frames round the buttons lie a few pixels inside their places,
    // which reach to the dialog's rim: drawn as soft trays they keep off it.
    for (auto [l, t, fw, fh] : {std::array<double, 4>{120, 3960, 4572, 612}, {5160, 3960, 3612, 732}}) {
        // An inset of 3.5 on each side takes 7 off the width and height. The second place ends at
        // 391, where the dialog's rim begins, while its tray stops at 387.5.
        c.pen(rgb(214, 160, 104), 1);
        c.brush(rgb(248, 206, 160), 150);
        c.roundRect(px(l) + 3.5, px(t) + 3.5, px(fw) - 7, px(fh) - 7, 7, 7);
        c.pen(rgb(255, 250, 236), 1, 180);
        // Without noBrush the inner outline would lay the half-transparent fill on a second time
        // and darken the tray.
        c.noBrush();
        c.roundRect(px(l) + 4.5, px(t) + 4.5, px(fw) - 9, px(fh) - 9, 6, 6);
    }
    // The rim comes last so that it runs over the ends of the ribbon along the top.
    c.pen(kInk, 2);
    c.noBrush();
    c.roundRect(1, 1, w - 2, h - 2, 8, 8);
    emit("pic/menu2/hintergrund", c);
}

}  // namespace

ART_MODULE(frontend) {
    menuBilder();
    // The flag also picks the file name, so the two calls don't collide in emit.
    pfeil(false);
    pfeil(true);
    menu2Bild();
}

}  // namespace art
