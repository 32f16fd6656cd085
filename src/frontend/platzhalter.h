// Plain windows with a title and a close button, for windows of the menu that
// are not built yet.
#pragma once

#include <string>

#include "core/kern.h"
#include "platform/ui.h"

class Platzhalter : public plat::Form {
public:
    Platzhalter(std::string name, const std::string& titel);

    plat::Label Titel{this, "Titel"};
    plat::CommandButton Schliessen{this, "Schliessen", "Schließen"};
};

// The list of the best.
class HoF : public Platzhalter {
public:
    HoF();
};

// The about box.
class Überf : public Platzhalter {
public:
    Überf();
};

// The loss screen, until the end of a game is built: its text and "Weiter",
// which ends a game the human has lost.
class Verloren : public Platzhalter {
public:
    Verloren();
    BrettHalt halt{*this};
};
