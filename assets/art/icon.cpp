// The program's icon: a red car on a ring road, on a disc of the hotels' colours.
// Drawn for the desktop and, small, for the about box.
#include "artgen.h"
#include "car.h"
#include "style.h"

namespace art {
namespace {

// The icon on a surface of 128 x 128.
void icon(Canvas& c) {
    c.noPen();
    c.brush(kShadow, 70);
    c.ellipse(6, 8, 120, 120);
    c.save();
    c.clipEllipse(4, 4, 120, 120);
    for (int i = 0; i < brett::kHotels; ++i) {  // a fan of the eight hotel colours
        c.brush(hotelColor(i));
        c.pie(-36, -36, 200, 200, i * 45.0, 45.5);
    }
    c.restore();
    c.pen(kInk, 3);
    c.noBrush();
    c.ellipse(4, 4, 120, 120);
    // a green town with its ring road
    c.pen(darker(kGrass, 0.4), 2);
    c.brush(kGrass);
    c.ellipse(14, 14, 100, 100);
    c.noBrush();
    c.pen(kRoadEdge, 20);
    c.ellipse(30, 30, 68, 68);
    c.pen(kRoad, 15);
    c.ellipse(30, 30, 68, 68);
    tree(c, 64, 64, 9);
    // the car driving round it
    c.save();
    c.translate(30 + 34 - 34 * 0.707 + 2, 64 - 34 * 0.707 - 2);
    c.rotate(45);
    c.translate(-13, -22);
    c.scale(1.1, 1.1);
    car(c, kCarRed, 24, 40);
    c.restore();
}

}  // namespace

ART_MODULE(icon) {
    Canvas gross(128, 128);
    icon(gross);
    emit("icon/lumbo", gross);
    Canvas klein(32, 32);
    klein.scale(0.25, 0.25);
    icon(klein);
    emit("pic/ueberf/icon", klein);
}

}  // namespace art
