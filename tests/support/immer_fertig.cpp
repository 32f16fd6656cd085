/*
 * Plays the human's turns through the same buttons a player would click. Each call of schritt()
 * does one thing: it passes a window by, throws, ends the turn or lets a little time go by. The
 * payment window is left out of that chain and handled by zahlen(), which runs on the player's own
 * timer as the clock advances.
 */
#include "immer_fertig.h"

#include <utility>

#include "core/form1.h"
#include "core/spielstand.h"
#include "platform/clock.h"
#include "platform/testing.h"
#include "platform/ui.h"

namespace immer_fertig {

using plat::testing::click;
using plat::testing::clickable;

// A window that is hidden or already closing counts as absent and gives null.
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

// The nights: he casts the die, stops it once it shows a face, and pays.
void zahlen() {
    plat::Form* d = fenster("Bezahlen");
    if (!d) return;
    // Each tick makes one click, so the die is started on one tick and stopped on a later one.
    // Once it cannot be clicked, or is not found, the tick goes to the pay button.
    auto* wuerfel = dynamic_cast<plat::SSCommand*>(d->find("würfeln"));
    if (wuerfel && clickable(*wuerfel)) click(*wuerfel);
    else drueckeIn("Bezahlen", "SSCommand1");
}

}  // namespace

Spieler::Spieler() : zahler_("immer_fertig", 150, true) { zahler_.onTimer = zahlen; }

// The order matters: open windows come first, then the throw, and ending the turn comes last, so
// no throw is passed over.
Schritt Spieler::schritt() {
    // The windows of a step, each with the button that passes it by.
    static const std::pair<const char*, const char*> kWeiter[] = {
        {"Verloren", "SSCommand3"}, {"geldfeld", "SSCommand3"}, {"Baufeld", "Command2"},
        {"Bauphase", "Command1"},   {"eingang", "SSCommand9"},
    };
    for (const auto& [name, knopf] : kWeiter)
        if (drueckeIn(name, knopf)) return Schritt::Gedrueckt;
    Form1& b = plat::the<Form1>();
    if (clickable(b.WüButton) && b.WüButton.caption() == "Würfeln" && WuerfelModus != "s") {
        click(b.WüButton);
        // The die needs time to turn between the press that starts it and the one that stops it.
        plat::clock::advance(100);
        click(b.WüButton);
        return Schritt::Geworfen;
    }
    if (clickable(b.Fertig)) {
        click(b.Fertig);
        return Schritt::Gedrueckt;
    }
    // Nothing could be clicked, so time has to move or a caller's loop would stand still. Three
    // such waits make up one 150 ms payment tick.
    plat::clock::advance(50);
    return Schritt::Gewartet;
}

}  // namespace immer_fertig
