// The entrance places: an entrance standing there (a hotel doorway under an
// awning, green, in the part of the place off the road) and the free place
// offered (blue), each at its place's size.
#include <cmath>

#include "artgen.h"
#include "plan.h"
#include "style.h"

namespace art {
namespace {

// Draws in a frame where the road lies below: width w along the road, depth d.
void doorway(Canvas& c, double w, double d) {
    const Color wall = lighter(kEntranceSet, 0.7);
    c.pen(darker(kEntranceSet, 0.55), 1);
    c.brush(wall);
    c.roundRect(0.5, 0.5, w - 1, d - 1, 3, 3);
    // the awning: green and white stripes with a scalloped edge
    const double ah = std::max(4.0, d * 0.42);
    const int stripes = std::max(3, int(w / 5));
    const double sw = (w - 1) / stripes;
    c.save();
    c.clipRect(1, 1, w - 2, d - 2);
    c.noPen();
    for (int i = 0; i < stripes; ++i) {
        c.brush(i % 2 ? rgb(250, 250, 240) : kEntranceSet);
        c.rect(0.5 + i * sw, 0.5, sw + 0.2, ah);
    }
    for (int i = 0; i < stripes; ++i) {
        c.brush(i % 2 ? rgb(250, 250, 240) : kEntranceSet);
        c.ellipse(0.5 + i * sw, ah - sw / 2, sw, sw);
    }
    c.restore();
    // the door with its light
    const double dw = std::min(w * 0.34, 10.0), dh = std::max(2.0, d - ah - sw / 2 - 0.5);
    c.pen(darker(kEntranceSet, 0.6), 0.8);
    c.linearBrush(0, d - dh, 0, d, {{0, rgb(120, 70, 40)}, {1, rgb(170, 110, 60)}});
    c.roundRect(w / 2 - dw / 2, d - dh - 0.5, dw, dh, 2, 2);
    c.noPen();
    c.brush(kGold);
    c.ellipse(w / 2 + dw / 2 - 2.6, d - dh / 2 - 0.5, 1.6, 1.6);
    c.pen(darker(kEntranceSet, 0.55), 1.2);
    c.noBrush();
    c.roundRect(0.5, 0.5, w - 1, d - 1, 3, 3);
}

void offered(Canvas& c, double w, double h) {
    c.pen(darker(kEntranceFree, 0.35), 1.2);
    c.brush(kEntranceFree, 140);
    c.roundRect(0.6, 0.6, w - 1.2, h - 1.2, 4, 4);
    c.pen(rgb(255, 255, 255), 1, 200);
    c.noBrush();
    c.roundRect(2.5, 2.5, w - 5, h - 5, 3, 3);
    // a plus: an entrance can go here
    const double s = std::min({w, h, 24.0}) * 0.28, cx = w / 2, cy = h / 2;
    c.pen(rgb(255, 255, 255), std::max(1.4, s * 0.4), 230);
    c.line(cx - s, cy, cx + s, cy);
    c.line(cx, cy - s, cx, cy + s);
}

}  // namespace

ART_MODULE(entrances) {
    for (const auto& e : brett::kEingangsplaetze) {
        const plan::Box platz = plan::box(e.r), streifen = plan::entranceStrip(e);
        const int w = int(std::lround(platz.w)), h = int(std::lround(platz.h));
        const double sw = streifen.w, sh = streifen.h;
        // The doorway stands in its strip, facing the road; the rest of the place is clear.
        Canvas set(w, h);
        set.save();
        set.translate(streifen.x - platz.x, streifen.y - platz.y);
        switch (plan::roadSide(e)) {
            case 0: set.translate(sw, sh); set.rotate(180); doorway(set, sw, sh); break;
            case 1: set.translate(0, sh); set.rotate(-90); doorway(set, sh, sw); break;
            case 3: set.translate(sw, 0); set.rotate(90); doorway(set, sh, sw); break;
            default: doorway(set, sw, sh); break;
        }
        set.restore();
        plan::keepClear(set, platz, plan::Keeps::Marks);
        emit("res/EINGANGN/" + std::to_string(700 + e.nummer), set);
        Canvas free(w, h);
        offered(free, w, h);
        plan::keepClear(free, platz, plan::Keeps::Marks);
        emit("res/EINGANGS/" + std::to_string(800 + e.nummer), free);
    }
}

}  // namespace art
