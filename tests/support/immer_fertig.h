// A human who always ends his turn: he throws the die, pays the nights his
// car owes, leaves every field dialog as it came, goes on from the loss
// screen and presses "Fertig" whenever he may. Whole games run on it, in
// tests and screenshots.
#pragma once

#include "platform/clock.h"

namespace plat { class Form; }

namespace immer_fertig {

// The window of that name, when it is open and shown.
plat::Form* fenster(const char* name);

enum class Schritt {
    Gewartet,  // nothing to do: the clock moved on
    Geworfen,  // he threw the die: his turn begins
    Gedrueckt  // he pressed a button
};
class Spieler {
public:
    // The payment dialog opens while his car's landing waits: he answers it
    // from a timer of his own, which runs while he plays.
    Spieler();
    // One step of his; the board must be loaded.
    Schritt schritt();

private:
    plat::Timer zahler_;
};

}  // namespace immer_fertig
