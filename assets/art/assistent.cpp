// Devuzo, the assistant: his turquoise face, the eyes that roll, the mouth
// that opens while he talks (drawn stretched), and his mouse pointer.
#include <string>

#include "artgen.h"
#include "style.h"

namespace art {
namespace {

constexpr Color kTurkis = rgb(64, 204, 196);
constexpr Color kMund = rgb(120, 24, 48);
constexpr Color kZunge = rgb(240, 110, 130);

// Only a disc of the face shows on screen, and where it lies in the picture
// follows the screen's DPI (the window's controls and shape scale, the picture
// does not). So there is one face per screen: drawn in the design's pixels and
// scaled by dpi / 120, it fits the disc, eyes and mouth of that screen.
void gesicht(const std::string& name, double k) {
    Canvas c(185, 105);
    c.scale(k, k);
    // The disc as the window's shape cuts it, in design pixels of the picture.
    constexpr double x1 = 97, y1 = 7, x2 = 171, y2 = 83;
    c.noPen();
    c.brush(darker(kTurkis, 0.3));
    c.rect(0, 0, 185 / k, 105 / k);
    c.radialBrush(118, 24, 62, {{0, lighter(kTurkis, 0.55)}, {0.5, kTurkis}, {1, darker(kTurkis, 0.25)}});
    c.ellipse(x1, y1, x2 - x1, y2 - y1);
    // Eyebrows raised in a friendly arch over the eyes.
    c.pen(darker(kTurkis, 0.6), 2);
    c.arc(100, 24, 18, 8, 20, 140);
    c.arc(129, 24, 18, 8, 20, 140);
    // A shine at the top left and a dark rim just inside the cut.
    c.noPen();
    c.brush(rgb(255, 255, 255), 110);
    c.ellipse(106, 14, 14, 8);
    c.pen(darker(kTurkis, 0.55), 2.5);
    c.noBrush();
    c.ellipse(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2);
    emit(name, c);
}

void auge() {
    Canvas c(16, 15);
    c.pen(kInk, 1);
    c.radialBrush(6, 5, 10, {{0, rgb(255, 255, 255)}, {1, rgb(214, 230, 236)}});
    c.ellipse(0.5, 0.5, 15, 14);
    c.noPen();
    c.radialBrush(7, 7, 5, {{0, rgb(90, 60, 160)}, {1, rgb(30, 20, 60)}});
    c.ellipse(4.5, 4, 7, 7);
    c.brush(rgb(255, 255, 255));
    c.ellipse(6, 5, 2.5, 2.5);
    emit("pic/assistent/auge", c);
}

// The open smile; stretched taller and narrower it becomes an "o".
void mund() {
    Canvas c(48, 23);
    c.pen(kInk, 1.2);
    c.brush(kMund);
    c.polygon({{2, 6}, {46, 6}, {44, 12}, {38, 19}, {30, 22}, {18, 22}, {10, 19}, {4, 12}});
    c.noPen();
    c.brush(kZunge);
    c.ellipse(14, 14, 20, 9);
    c.brush(rgb(255, 255, 255));
    c.roundRect(8, 6.5, 32, 3, 1.5, 1.5);
    emit("pic/assistent/mund", c);
}

// The upper lip over the top of the mouth.
void mundOben() {
    Canvas c(48, 11);
    c.pen(kInk, 1.2);
    c.brush(darker(kTurkis, 0.15));
    c.blob({{1, 6}, {12, 4}, {24, 5}, {36, 4}, {47, 6}, {36, 8}, {24, 8}, {12, 8}});
    emit("pic/assistent/mundoben", c);
}

// An arrow with a sparkle, its point at the top left.
void zeiger() {
    Canvas c(32, 32);
    c.pen(kInk, 1.5);
    c.linearBrush(0, 0, 14, 22, {{0, lighter(kTurkis, 0.4)}, {1, kTurkis}});
    c.polygon({{1, 1}, {1, 21}, {6, 16}, {10, 25}, {14, 23}, {10, 15}, {17, 15}});
    c.pen(darker(kGold, 0.2), 1);
    c.brush(kGold);
    c.polygon({{24, 16}, {26, 21}, {31, 23}, {26, 25}, {24, 30}, {22, 25}, {17, 23}, {22, 21}});
    emit("pic/assistent/zeiger", c);
}

}  // namespace

ART_MODULE(assistent) {
    gesicht("pic/assistent/gesicht", 1.0);
    gesicht("pic/assistent/gesicht96", 0.8);
    auge();
    mund();
    mundOben();
    zeiger();
}

}  // namespace art
