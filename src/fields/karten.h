// The property-card viewer: the eight cards in a cycle, sliding in and out.
#pragma once

#include "platform/media.h"
#include "platform/ui.h"

class Karten : public plat::Form {
public:
    Karten();

    int KartenNummer = 117;  // the card shown, 117..124

    plat::Image picture1{this, "picture1"};
    plat::Image Image1{this, "Image1"};
    plat::Image Image2{this, "Image2"};
    plat::Image Image3{this, "Image3"};
    plat::MMControl MMControl1{"MMControl1", this};
    plat::MMControl MMControl2{"MMControl2", this};
    // Timer1..4 slide in, Timer5..8 slide out, Timer9 unloads, Timer10 plays the sound.
    plat::Timer Timer1{this, "Timer1", 1, true};
    plat::Timer Timer2{this, "Timer2", 1, true};
    plat::Timer Timer3{this, "Timer3", 1, true};
    plat::Timer Timer4{this, "Timer4", 1, true};
    plat::Timer Timer5{this, "Timer5", 1, false};
    plat::Timer Timer6{this, "Timer6", 1, false};
    plat::Timer Timer7{this, "Timer7", 1, false};
    plat::Timer Timer8{this, "Timer8", 1, false};
    plat::Timer Timer9{this, "Timer9", 2000, false};
    plat::Timer Timer10{this, "Timer10", 1, true};

    void VorigeKarte();
    void NaechsteKarte();
    // The close button: everything slides out and the window goes 2000 ms later.
    void schliessen();
    // True between a close and the unload.
    bool schliesst() const { return Timer9.enabled(); }
    // Shown again while it closes: the close is called off and it opens afresh.
    void vonVorn();

private:
    void zeigeKarte();
    void randWeg();
};
