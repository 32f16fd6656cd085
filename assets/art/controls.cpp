// Small pictures the platform's own controls use.
#include "artgen.h"
#include "style.h"

ART_MODULE(controls) {
    // The arrow of a drop-down list.
    plat::Canvas c(12, 8);
    c.noPen();
    c.brush(art::rgb(214, 120, 40));
    c.polygon({{1, 1}, {11, 1}, {6, 7}});
    art::emitPng("pic/ui/combo-arrow", c);  // read by a style sheet
}
