#include "immer_fertig.h"

#include <utility>

#include "core/form1.h"
#include "core/spielstand.h"
#include "platform/clock.h"
#include "platform/testing.h"

namespace immer_fertig {

using plat::testing::click;
using plat::testing::clickable;

plat::Form* fenster(const char* name) {
    for (plat::Form* f : plat::loadedForms())
        if (f->name() == name && !f->unloading() && f->isShown()) return f;
    return nullptr;
}

namespace {

bool drueckeIn(const char* name, const char* knopf) {
    plat::Form* f = fenster(name);
    plat::Control* k = f ? f->find(knopf) : nullptr;
    if (!k || !clickable(*k)) return false;
    click(*k);
    return true;
}

}  // namespace

Schritt schritt() {
    // The windows of a step, each with the button that passes it by.
    static const std::pair<const char*, const char*> kWeiter[] = {
        {"Verloren", "Schliessen"}, {"geldfeld", "SSCommand3"}, {"Baufeld", "Command2"},
        {"Bauphase", "Command1"},   {"eingang", "SSCommand9"},
    };
    for (const auto& [name, knopf] : kWeiter)
        if (drueckeIn(name, knopf)) return Schritt::Gedrueckt;
    Form1& b = plat::the<Form1>();
    if (clickable(b.WüButton) && b.WüButton.caption() == "Würfeln" && WuerfelModus != "s") {
        click(b.WüButton);
        plat::clock::advance(100);
        click(b.WüButton);
        return Schritt::Geworfen;
    }
    if (clickable(b.Fertig)) {
        click(b.Fertig);
        return Schritt::Gedrueckt;
    }
    plat::clock::advance(50);
    return Schritt::Gewartet;
}

}  // namespace immer_fertig
