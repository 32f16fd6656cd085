// The win screen: the score on a trophy with the player's picture, the win
// tune, and fireworks behind the trophy; "Menü" ends the game.
#pragma once

#include "core/kern.h"
#include "frontend/feuerwerk.h"
#include "platform/media.h"
#include "platform/ui.h"

class Gewinn : public plat::Form {
public:
    Gewinn();

    plat::PictureBox Picture1{this, "Picture1"};
    plat::Label Label1{&Picture1, "Label1"};
    plat::Image Image1{&Picture1, "Image1"};
    plat::Shape Shape1{&Picture1, "Shape1"};
    plat::Label Label3{&Picture1, "Label3"};
    plat::SSCommand SSCommand1{this, "SSCommand1", "Menü"};
    plat::SSCommand SSCommand2{this, "SSCommand2", "Feuerwerk"};
    plat::MMControl MMControl1{"MMControl1", this};
    plat::Timer Timer1{this, "Timer1", 10, true};
    plat::Timer Timer2{this, "Timer2", 200, true};
    BrettHalt halt{*this};

    int Punkte = 0;
    Feuerwerk Funken;

    // Once the screen is shown: tells the player, once, when the list of the
    // best could not be saved.
    void Melden();

private:
    void laden();
    void menue();
    bool gespeichert_ = true;
    bool gemeldet_ = false;
};
