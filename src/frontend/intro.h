// The start window: the intro clip with its sound, until a click, a key or 9.5 s.
#pragma once

#include "platform/clock.h"
#include "platform/media.h"
#include "platform/ui.h"

// The program: the stage, the intro in it, and the event loop until the quit
// sequence ends it. Returns the program's exit code.
int Programmstart(int argc, char** argv);

class Intro : public plat::Form {
public:
    Intro();

    plat::Animation Animation1{this, "Animation1"};
    plat::MMControl MMControl1{"MMControl1", this};
    plat::Timer Timer1{this, "Timer1", 9500, true};

private:
    void laden();
    void abbrechen();
};
