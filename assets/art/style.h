// The look shared by every picture: palette, hotel colours and small drawing
// helpers. Soft dark outlines, rounded shapes, a light from the top left.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/brett.h"
#include "core/katalog.h"
#include "platform/canvas.h"

namespace art {

using plat::Canvas;
using plat::Color;
using plat::rgb;
using Pts = std::vector<std::pair<double, double>>;

// Colour arithmetic on 0x00BBGGRR.
inline int red(Color c) { return int(c & 255); }
inline int green(Color c) { return int((c >> 8) & 255); }
inline int blue(Color c) { return int((c >> 16) & 255); }
inline Color mix(Color a, Color b, double t) {
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)));
}
inline Color darker(Color c, double t = 0.35) { return mix(c, rgb(20, 16, 30), t); }
inline Color lighter(Color c, double t = 0.45) { return mix(c, rgb(255, 255, 255), t); }

// Palette.
inline constexpr Color kInk = rgb(52, 40, 58);          // outlines and text
inline constexpr Color kPaper = rgb(255, 250, 236);     // cards, notes
inline constexpr Color kGrass = rgb(122, 196, 92);
inline constexpr Color kGrassDark = rgb(92, 164, 70);
inline constexpr Color kRoad = rgb(112, 112, 124);
inline constexpr Color kRoadEdge = rgb(236, 232, 214);
inline constexpr Color kWater = rgb(92, 172, 228);
inline constexpr Color kSand = rgb(240, 218, 160);
inline constexpr Color kWood = rgb(176, 118, 70);
inline constexpr Color kGold = rgb(250, 200, 60);
inline constexpr Color kShadow = rgb(30, 24, 40);

// Field kinds.
inline constexpr Color kFieldMoney = rgb(250, 206, 70);   // 'g'
inline constexpr Color kFieldBuild = rgb(250, 140, 70);   // 'b'
inline constexpr Color kFieldFree = rgb(120, 210, 240);   // 'a'
inline constexpr Color kFieldEntrance = rgb(200, 140, 230);  // 'e'

// Car colours.
inline constexpr Color kCarYellow = rgb(255, 208, 40);
inline constexpr Color kCarBlue = rgb(50, 120, 230);
inline constexpr Color kCarGreen = rgb(60, 180, 80);
inline constexpr Color kCarRed = rgb(230, 50, 50);

// Entrances: standing (green) and offered (blue).
inline constexpr Color kEntranceSet = rgb(64, 176, 88);
inline constexpr Color kEntranceFree = rgb(70, 140, 235);

// One colour per hotel, in the order of brett::Hotel.
inline constexpr Color kHotelColor[brett::kHotels] = {
    rgb(232, 120, 40),   // Boomerang: outback orange
    rgb(222, 70, 110),   // Fujijama: cherry-blossom red
    rgb(40, 70, 160),    // President: navy
    rgb(150, 80, 190),   // L'Étoile: violet
    rgb(200, 40, 50),    // Royal: crimson
    rgb(30, 180, 170),   // Waikiki: lagoon turquoise
    rgb(235, 180, 30),   // Taj Mahal: saffron
    rgb(120, 150, 40),   // Safari: olive
};
inline Color hotelColor(brett::Hotel h) { return kHotelColor[h]; }
inline Color hotelColor(int h) { return kHotelColor[h]; }

inline const char* const kFont = "Comic Sans MS";  // friendly lettering
inline const char* const kFontPlain = "Arial";     // small figures
inline const char* const kFontHeavy = "Arial Black";

// Twips of the 120-DPI design to pixels.
inline constexpr double px(int twips) { return twips / 12.0; }

// A soft drop shadow under a rounded box, then the box with an outline.
inline void shadowBox(Canvas& c, double x, double y, double w, double h, double r, Color fill,
                      double off = 2, Color line = kInk, double lineW = 1.5) {
    c.noPen();
    c.brush(kShadow, 60);
    c.roundRect(x + off, y + off, w, h, r, r);
    c.pen(line, lineW);
    c.linearBrush(x, y, x, y + h, {{0, lighter(fill, 0.25)}, {1, fill}});
    c.roundRect(x, y, w, h, r, r);
}

// Outlined text: a dark rim under light letters reads on any ground.
inline void rimText(Canvas& c, double x, double y, double w, double h, const std::string& s, double size,
                    Color fill, Color rim = kInk, const char* font = kFont, bool bold = true, int align = 2,
                    double d = 1) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) c.text(x + dx * d, y + dy * d, w, h, s, font, size, bold, rim, align);
    c.text(x, y, w, h, s, font, size, bold, fill, align);
}

// A small round tree seen from above.
inline void tree(Canvas& c, double cx, double cy, double r, Color leaf = rgb(70, 160, 70)) {
    c.noPen();
    c.brush(kShadow, 50);
    c.ellipse(cx - r + r * 0.3, cy - r + r * 0.35, 2 * r, 2 * r);
    c.pen(darker(leaf, 0.4), 1);
    c.radialBrush(cx - r * 0.35, cy - r * 0.35, r * 1.6, {{0, lighter(leaf, 0.35)}, {1, darker(leaf, 0.15)}});
    c.ellipse(cx - r, cy - r, 2 * r, 2 * r);
}

// Formats a Mark amount with a dot between thousands: 12.000.
inline std::string dm(int v) {
    const std::string d = std::to_string(v);
    std::string s;
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) s += '.';
        s += d[i];
    }
    return s;
}

}  // namespace art
