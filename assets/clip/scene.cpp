/*
 * Paints one picture of the clip from the time t alone, with nothing remembered between calls, so
 * frames can be drawn in any order. drawScene works from back to front: sky, hotels, road, cars,
 * glow, title and sparkles. Most parts turn t into their own progress from 0 to 1 and shape it
 * with the easing curves. Parts that move, turn or scale the canvas do so between save and
 * restore, so the next part starts from plain canvas coordinates.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace clip {

namespace {

using plat::Canvas;
using plat::Color;
using plat::rgb;

constexpr double kPi = 3.14159265358979323846;

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Rises from 0, passes 1 and settles back on it: halfway through it is already about 1.09. The
// clamp holds the end values before and after the movement.
double easeOutBack(double x) {
    x = clamp01(x);
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}
// Four pieces of the same parabola, shifted so that they join at 1. The value first reaches 1 at x
// = 1 / 2.75, then dips to 0.75, 0.9375 and 0.984375, touching 1 between the dips.
double bounce(double x) {  // 0..1, lands with two small bounces
    x = clamp01(x);
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) { x -= 1.5 / d; return n * x * x + 0.75; }
    if (x < 2.5 / d) { x -= 2.25 / d; return n * x * x + 0.9375; }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}
// Factors below 1 darken and above 1 brighten. The clamp stops a channel from spilling over: 250 *
// 1.08 gives 270 and is held at 255.
Color shade(Color c, double f) {
    auto ch = [&](int s) { return std::clamp(static_cast<int>(((c >> s) & 255) * f), 0, 255); };
    return rgb(ch(0), ch(8), ch(16));
}

constexpr double kGround = 142;  // foot of the hotels

void sky(Canvas& c, double t) {
    c.noPen();
    c.linearBrush(0, 0, 0, 125, {{0, rgb(110, 185, 250)}, {0.7, rgb(190, 225, 250)}, {1, rgb(255, 222, 170)}});
    c.rect(0, 0, kWidth, 125);
    // The sun, its rays turning slowly.
    const double sx = 262, sy = 34;
    c.save();
    // The origin moves to the sun before the turn; otherwise the rays would swing around the
    // corner of the canvas.
    c.translate(sx, sy);
    c.rotate(t * 12);
    c.brush(rgb(255, 214, 80), 170);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6, b = a + 0.12;
        c.polygon({{std::cos(a - 0.12) * 20, std::sin(a - 0.12) * 20}, {std::cos(a) * 31, std::sin(a) * 31},
                   {std::cos(b) * 20, std::sin(b) * 20}});
    }
    c.restore();
    c.radialBrush(sx - 4, sy - 4, 20, {{0, rgb(255, 250, 190)}, {0.6, rgb(255, 215, 70)}, {1, rgb(255, 170, 40)}});
    c.ellipse(sx - 17, sy - 17, 34, 34);
    // Clouds drifting.
    c.brush(rgb(255, 255, 255), 235);
    for (int i = 0; i < 3; ++i) {
        // The position wraps within -50 to 330. A cloud is 40 wide, so it is out of sight at both
        // ends and the jump back is not seen. The three drift at 5, 7 and 9 pixels a second.
        double x = std::fmod(20 + i * 115 + t * (5 + i * 2), 380) - 50, y = 18 + i * 14 - (i == 2 ? 22 : 0);
        c.ellipse(x, y, 34, 14);
        c.ellipse(x + 9, y - 7, 20, 16);
        c.ellipse(x + 20, y - 3, 20, 14);
    }
    // Hills behind the town.
    c.brush(rgb(120, 200, 110));
    c.ellipse(-60, 96, 200, 70);
    c.ellipse(180, 100, 200, 60);
    c.brush(rgb(100, 185, 95));
    c.ellipse(60, 104, 190, 60);
    // Grass.
    c.linearBrush(0, 118, 0, 185, {{0, rgb(130, 210, 100)}, {1, rgb(80, 170, 80)}});
    // Covers the lower halves of the hills and the bottom edge of the sky, so it has to come after
    // both.
    c.rect(0, 122, kWidth, 63);
}

struct Hotel {
    double x, w, h;
    Color color;
    int roof;  // 0 flat with a sign, 1 pointed, 2 dome
};

// Left to right, and the position in the table also sets the order of rising, the flag colour and
// the pattern of lit windows.
const Hotel kHotels[] = {
    {8, 38, 52, rgb(235, 85, 70), 1},    {52, 44, 74, rgb(250, 160, 50), 0}, {102, 36, 58, rgb(70, 185, 175), 2},
    {146, 46, 84, rgb(250, 205, 70), 0}, {198, 38, 60, rgb(165, 110, 210), 1}, {242, 50, 68, rgb(240, 120, 160), 2},
};

void hotel(Canvas& c, const Hotel& h, double grow, double t, int index) {
    if (grow <= 0) return;
    const double height = h.h, top = kGround - height;
    // Raised from the ground like the buildings in the game, with a little overshoot.
    c.save();
    // Moves the ground line to the origin, scales, and moves it back, so the foot stays put while
    // the height changes. With a growth of 1.1 a roof line at y = 90 goes to 142 - 52 * 1.1 =
    // 84.8.
    c.translate(0, kGround);
    c.scale(1, grow);
    c.translate(0, -kGround);
    // Body.
    c.pen(shade(h.color, 0.6), 1.5);
    c.linearBrush(h.x, 0, h.x + h.w, 0, {{0, shade(h.color, 1.08)}, {1, shade(h.color, 0.88)}});
    // The extra 4 pixels sink the rounded lower corners below the ground line, where the road's
    // edge strip later covers most of them.
    c.roundRect(h.x, top, h.w, height + 4, 4, 4);
    // Roof.
    c.brush(shade(h.color, 0.7));
    if (h.roof == 1) c.polygon({{h.x - 4, top + 2}, {h.x + h.w / 2, top - 16}, {h.x + h.w + 4, top + 2}});
    else if (h.roof == 2) c.pie(h.x + 4, top - 12, h.w - 8, 24, 0, 180);
    else {
        c.roundRect(h.x + 5, top - 10, h.w - 10, 10, 3, 3);
        c.noPen();
        c.brush(rgb(255, 250, 220));
        for (int k = 0; k < 4; ++k)
            c.ellipse(h.x + 9 + k * (h.w - 18) / 3 - 1.5, top - 6.5, 3, 3);  // the sign's bulbs
    }
    // Windows, lit one after another as the hotel settles.
    c.noPen();
    // Windows are 7 wide, and the width left over is shared equally between them and the walls. A
    // hotel 38 wide and 52 high gets 3 columns and 2 rows, with gaps of (38 - 21) / 4 = 4.25.
    const int cols = static_cast<int>((h.w - 8) / 10), rows = static_cast<int>((h.h - 20) / 12);
    const double gap = (h.w - cols * 7) / (cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            double wx = h.x + gap + k * (7 + gap), wy = kGround - 22 - r * 12;
            if (wy < top + 4) continue;
            // The first test is a fixed pattern that lights three of every five remainders. The
            // second briefly lights the others in turn, for about half a second every 4.6 seconds.
            bool lit = ((r * 7 + k * 3 + index) % 5) < 3 || std::fmod(t * 1.3 + r + k + index, 6) < 0.6;
            c.brush(lit ? rgb(255, 240, 150) : rgb(170, 215, 245));
            c.roundRect(wx, wy, 7, 8, 2, 2);
        }
    // Door with a little awning.
    c.brush(shade(h.color, 0.5));
    c.roundRect(h.x + h.w / 2 - 5, kGround - 11, 10, 12, 4, 4);
    c.brush(rgb(255, 255, 255));
    c.pie(h.x + h.w / 2 - 8, kGround - 15, 16, 8, 0, 180);
    // A flag on the tallest roofs, waving.
    if (h.roof != 1) {
        double fx = h.x + h.w / 2, fy = top - (h.roof == 2 ? 12 : 10);
        c.pen(rgb(90, 70, 60), 1.2);
        c.line(fx, fy, fx, fy - 14);
        c.noPen();
        c.brush(index % 2 ? rgb(230, 60, 60) : rgb(60, 120, 230));
        double w = std::sin(t * 6 + index) * 1.5;
        // Only the tip moves with w; the other two corners stay on the pole.
        c.polygon({{fx, fy - 14}, {fx + 10, fy - 11 + w}, {fx, fy - 8}});
    }
    c.restore();
}

// Painted after the hotels, so that its upper strip hides their feet. The dashes are 12 long and
// repeat every 24.
void road(Canvas& c) {
    c.noPen();
    c.brush(rgb(225, 200, 150));
    c.rect(0, 144, kWidth, 4);
    c.brush(rgb(95, 95, 110));
    c.rect(0, 148, kWidth, 26);
    c.brush(rgb(235, 235, 235));
    for (double x = 4; x < kWidth; x += 24) c.roundRect(x, 160, 12, 2, 1, 1);
    c.brush(rgb(225, 200, 150));
    c.rect(0, 174, kWidth, 3);
}

// A round little car seen from the side; dir 1 drives right, -1 left.
void car(Canvas& c, double x, double y, int dir, Color body, double t) {
    c.save();
    c.translate(x, y);
    // The car is drawn facing right around its wheel axle line; a negative factor mirrors
    // everything, including the exhaust and the turning of the wheels.
    c.scale(dir, 1);
    // Added to the body parts only, so the car shakes on wheels that stay on the road.
    const double bob = std::sin(t * 25) * 0.4;
    // Exhaust puffs behind.
    c.noPen();
    for (int i = 0; i < 3; ++i) {
        // The three puffs are a third of a cycle apart. As its age goes from 0 to 1 a puff drifts
        // back, grows from radius 2 to 8 and fades out.
        double age = std::fmod(t * 3 + i / 3.0, 1.0);
        c.brush(rgb(220, 220, 220), static_cast<int>(180 * (1 - age)));
        double r = 2 + age * 6;
        c.ellipse(-26 - age * 16 - r, -4 - age * 6 - r, 2 * r, 2 * r);
    }
    c.pen(shade(body, 0.55), 1.2);
    c.brush(body);
    c.roundRect(-22, -12 + bob, 44, 12, 6, 6);
    c.roundRect(-11, -21 + bob, 22, 12, 6, 6);
    c.noPen();
    c.brush(rgb(190, 230, 255));
    c.roundRect(-8, -19 + bob, 7.5, 7, 2, 2);
    c.roundRect(1, -19 + bob, 7.5, 7, 2, 2);
    c.brush(rgb(255, 240, 120));
    c.ellipse(18, -9 + bob, 4, 3.5);
    c.brush(rgb(255, 255, 255), 110);
    c.roundRect(-18, -10 + bob, 20, 2.5, 1, 1);
    for (double wx : {-12.0, 12.0}) {
        c.pen(rgb(30, 30, 30), 1);
        c.brush(rgb(40, 40, 45));
        c.ellipse(wx - 5.5, -5.5, 11, 11);
        c.brush(rgb(200, 200, 210));
        c.ellipse(wx - 2.5, -2.5, 5, 5);
        c.pen(rgb(90, 90, 100), 1);
        double a = t * 30;
        c.line(wx + std::cos(a) * 2.4, std::sin(a) * 2.4, wx - std::cos(a) * 2.4, -std::sin(a) * 2.4);
    }
    c.restore();
}

void title(Canvas& c, double t) {
    struct Letter { const char* s; double w; Color color; };
    const Letter letters[] = {{"L", 36, rgb(240, 70, 60)},  {"u", 38, rgb(255, 150, 30)}, {"m", 54, rgb(255, 205, 40)},
                              {"b", 40, rgb(80, 190, 90)}, {"o", 40, rgb(60, 140, 235)}};
    double total = 0;
    for (const auto& l : letters) total += l.w;
    // The letter widths add up to 208, so the word starts at (300 - 208) / 2 = 46.
    double x = (kWidth - total) / 2;
    const double baseY = 22, h = 64;
    for (int i = 0; i < 5; ++i) {
        const Letter& l = letters[i];
        // Each letter starts 0.18 seconds after the one before and falls for 0.8 seconds; the last
        // lands at 3.72.
        double start = 2.2 + 0.18 * i, p = (t - start) / 0.8;
        if (p > 0) {
            // A letter begins at y = -68 and is 64 high, so it enters from fully above the
            // picture.
            double y = baseY - 90 * (1 - bounce(p));
            if (p > 1) y += std::sin((t - start) * 3 + i * 0.9) * 2;  // gentle bobbing
            double cx = x + l.w / 2, cy = y + h / 2;
            c.save();
            // Turns the letter about its own centre. The tilt stays at zero until the fall has
            // ended.
            c.translate(cx, cy);
            c.rotate(p > 1 ? std::sin(t * 2 + i) * 4 : 0);
            c.translate(-cx, -cy);
            c.text(x + 3, y + 4, l.w, h, l.s, "Comic Sans MS", 60, true, rgb(60, 30, 70), 2, 110);  // shadow
            // Twelve copies in a circle of radius 2.6 build the dark rim; the coloured letter must
            // follow to cover their middle.
            for (int k = 0; k < 12; ++k) {
                double a = k * kPi / 6;
                c.text(x + std::cos(a) * 2.6, y + std::sin(a) * 2.6, l.w, h, l.s, "Comic Sans MS", 60, true,
                       rgb(60, 30, 70));
            }
            c.text(x, y, l.w, h, l.s, "Comic Sans MS", 60, true, l.color);
            // The inner save confines the clip to the shine, a faint white copy limited to the
            // upper 42 percent of the letter.
            c.save();
            c.clipRect(x - 5, y, l.w + 10, h * 0.42);
            c.text(x, y, l.w, h, l.s, "Comic Sans MS", 60, true, rgb(255, 255, 255), 2, 80);  // shine
            c.restore();
            c.restore();
        }
        // Advances even for letters not yet visible, so each one keeps its place in the word.
        x += l.w;
    }
}

void sparkles(Canvas& c, double t) {
    const double spots[][2] = {{60, 28}, {245, 30}, {92, 86}, {210, 84}, {150, 16}, {40, 70}, {262, 74}, {178, 50}};
    c.noPen();
    for (int i = 0; i < 8; ++i) {
        double start = 3.6 + i * 0.17, p = t - start;
        if (p < 0) continue;
        // The negative half of the wave is cut to zero, so a star flares up to size 7, then rests,
        // about every two seconds. Squaring softens the start and end.
        double s = std::pow(std::max(0.0, std::sin(p * 3.2)), 2) * 7;
        if (s < 0.3) continue;
        c.save();
        c.translate(spots[i][0], spots[i][1]);
        c.rotate(p * 60);
        c.brush(i % 2 ? rgb(255, 250, 200) : rgb(255, 255, 255), 240);
        // Long tips at distance s alternate with inner corners at a quarter of s on each axis,
        // which gives a slim star with four points.
        c.polygon({{0, -s}, {s * 0.25, -s * 0.25}, {s, 0}, {s * 0.25, s * 0.25},
                   {0, s}, {-s * 0.25, s * 0.25}, {-s, 0}, {-s * 0.25, -s * 0.25}});
        c.restore();
    }
}

}  // namespace

void drawScene(Canvas& c, double t) {
    c.setAntialias(true);
    sky(c, t);
    // Hotel i starts at 0.2 + 0.22 * i seconds and rises for 0.6. The last one is up at 1.9,
    // before the first letter drops at 2.2.
    for (int i = 0; i < 6; ++i) hotel(c, kHotels[i], easeOutBack((t - 0.2 - 0.22 * i) / 0.6), t, i);
    road(c);
    // A red car crosses to the right, later a yellow one comes back.
    double p1 = (t - 0.9) / 4.6;
    // Runs from x = -40 to 340, so the body, 22 to either side of its centre, is outside the
    // picture at both ends.
    if (p1 > 0 && p1 < 1) car(c, -40 + p1 * 380, 170, 1, rgb(230, 60, 50), t);
    double p2 = (t - 5.0) / 4.0;
    if (p2 > 0 && p2 < 1) car(c, 340 - p2 * 380, 158, -1, rgb(250, 200, 40), t);
    // A soft glow lifts the title off the busy town.
    const double glow = clamp01((t - 2.4) / 1.2);
    if (glow > 0) {
        c.save();
        c.translate(150, 54);
        // Flattens the circle of radius 135 into an ellipse about 51 high on each side of its
        // centre, matching the wide, low title.
        c.scale(1, 0.38);
        c.noPen();
        c.radialBrush(0, 0, 135, {{0, rgb(255, 255, 240), static_cast<int>(200 * glow)},
                                  {0.65, rgb(255, 250, 220), static_cast<int>(110 * glow)},
                                  {1, rgb(255, 250, 220), 0}});
        c.ellipse(-135, -135, 270, 270);
        c.restore();
    }
    title(c, t);
    sparkles(c, t);
}

}  // namespace clip
