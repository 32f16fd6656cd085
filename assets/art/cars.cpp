// The four cars seen from above, one picture per heading.
#include "artgen.h"
#include "car.h"
#include "style.h"

namespace art {

void car(Canvas& c, Color body, double w, double l) {
    const double m = 2.2;  // room for the wheels at the sides
    const Color tyre = rgb(40, 36, 44);
    // shadow
    c.noPen();
    c.brush(kShadow, 70);
    c.roundRect(m + 1.2, 1.6, w - 2 * m, l - 2.2, 6, 6);
    // wheels peeking out
    c.brush(tyre);
    for (double y : {l * 0.17, l * 0.70}) {
        c.roundRect(0.4, y, 3.2, l * 0.15, 1.2, 1.2);
        c.roundRect(w - 3.6, y, 3.2, l * 0.15, 1.2, 1.2);
    }
    // body
    c.pen(darker(body, 0.55), 1.1);
    c.linearBrush(m, 0, w - m, 0, {{0, darker(body, 0.12)}, {0.35, lighter(body, 0.25)}, {1, darker(body, 0.2)}});
    c.blob({{w / 2, 0.4}, {w - m - 0.6, l * 0.12}, {w - m, l * 0.55}, {w - m - 0.4, l - 2.5}, {w / 2, l - 1.1},
            {m + 0.4, l - 2.5}, {m, l * 0.55}, {m + 0.6, l * 0.12}});
    // bonnet stripe
    c.noPen();
    c.brush(lighter(body, 0.55), 160);
    c.roundRect(w / 2 - 1.2, 2.5, 2.4, l * 0.2, 1, 1);
    // windscreen, roof, rear window
    const Color glass = rgb(70, 110, 150);
    c.pen(darker(body, 0.55), 0.8);
    c.linearBrush(0, l * 0.27, 0, l * 0.40, {{0, lighter(glass, 0.5)}, {1, glass}});
    c.polygon({{m + 1.6, l * 0.40}, {m + 3.0, l * 0.27}, {w - m - 3.0, l * 0.27}, {w - m - 1.6, l * 0.40}});
    c.linearBrush(m, 0, w - m, 0, {{0, body}, {0.4, lighter(body, 0.4)}, {1, body}});
    c.roundRect(m + 1.8, l * 0.41, w - 2 * m - 3.6, l * 0.28, 2.5, 2.5);
    c.brush(glass);
    c.polygon({{m + 2.0, l * 0.70}, {w - m - 2.0, l * 0.70}, {w - m - 3.0, l * 0.80}, {m + 3.0, l * 0.80}});
    // headlights and tail lights
    c.noPen();
    c.brush(rgb(255, 250, 190));
    c.ellipse(m + 1.4, 3.2, 3.6, 2.6);
    c.ellipse(w - m - 5.0, 3.2, 3.6, 2.6);
    c.brush(rgb(200, 20, 30));
    c.roundRect(m + 1.4, l - 4.4, 3.4, 2.0, 0.8, 0.8);
    c.roundRect(w - m - 4.8, l - 4.4, 3.4, 2.0, 0.8, 0.8);
    // highlight on the roof
    c.brush(rgb(255, 255, 255), 90);
    c.roundRect(m + 3.0, l * 0.44, 2.2, l * 0.2, 1, 1);
}

namespace {

// Draws the car turned to a heading: 0 down, 1 left, 2 up, 3 right.
void emitCar(int id, Color body, double w, double l, int heading) {
    const bool lying = heading == 1 || heading == 3;
    const int cw = int(lying ? l : w), ch = int(lying ? w : l);
    Canvas c(cw, ch);
    switch (heading) {
        case 0: c.translate(w, l); c.rotate(180); break;
        case 1: c.translate(0, w); c.rotate(-90); break;
        case 3: c.translate(l, 0); c.rotate(90); break;
        default: break;
    }
    car(c, body, w, l);
    emit("res/AUTO/" + std::to_string(id), c);
}

}  // namespace

ART_MODULE(cars) {
    struct { int first; Color body; double w, l; } cars[] = {
        {125, kCarYellow, 24, 40}, {129, kCarBlue, 27, 43}, {133, kCarGreen, 24, 40}, {137, kCarRed, 24, 40}};
    for (auto& k : cars)
        for (int h = 0; h < 4; ++h) emitCar(k.first + h, k.body, k.w, k.l, h);
}

}  // namespace art
