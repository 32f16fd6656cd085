// The payment dialog: the human stays at another player's entrance, casts the
// nights die and pays, or goes bankrupt. It grows to show the hotel's card.
#pragma once

#include "core/kern.h"
#include "platform/ui.h"

class Bezahlen : public plat::Form {
public:
    Bezahlen();

    plat::Image Image3{this, "Image3"};
    plat::Label Label1{this, "Label1"};
    plat::SSCommand würfeln{this, "würfeln", "Würfeln"};
    plat::SSCommand SSCommand2{this, "SSCommand2", "Preise Anschauen"};
    plat::SSCommand SSCommand1{this, "SSCommand1", "Bezahlen"};
    plat::Shape Shape1{this, "Shape1"};
    plat::PictureBox Würfel{this, "Würfel"};
    plat::PictureBox Image2{this, "Image2"};
    plat::PictureBox Picture1{this, "Picture1"};
    plat::Timer Timer1{this, "Timer1", 100, false};
    plat::Timer Timer2{this, "Timer2", 1, false};
    BrettHalt halt{*this};

    // The direction of the next height change: true shrinks (card hidden).
    bool Zuklappen = false;

private:
    void laden();
    void karteUmschalten();
    void wuerfelKlick();
    void wuerfelTick();
    void hoeheTick();
    void bezahlen();

    bool hatGesicht_ = false;  // the die has shown a face since it was started
};
