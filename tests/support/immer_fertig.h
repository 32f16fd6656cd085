// A human who always ends his turn: he throws the die, leaves every field
// dialog as it came, goes on from the loss screen and presses "Fertig"
// whenever he may. Whole games run on it, in tests and screenshots.
#pragma once

namespace plat { class Form; }

namespace immer_fertig {

// The window of that name, when it is open and shown.
plat::Form* fenster(const char* name);

enum class Schritt {
    Gewartet,  // nothing to do: the clock moved on
    Geworfen,  // he threw the die: his turn begins
    Gedrueckt  // he pressed a button
};
// One step of his; the board must be loaded.
Schritt schritt();

}  // namespace immer_fertig
