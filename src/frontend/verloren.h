// The loss screen: a bankrupt player is named; "Weiter" ends the game, opens
// the win screen or lets the game go on.
#pragma once

#include "core/kern.h"
#include "platform/media.h"
#include "platform/ui.h"

class Verloren : public plat::Form {
public:
    Verloren();

    plat::Label Label1{this, "Label1"};
    plat::SSCommand SSCommand1{this, "SSCommand1", "Auslachen"};
    plat::SSCommand SSCommand3{this, "SSCommand3", "Weiter"};
    plat::MMControl MMControl2{"MMControl2", this};  // breaking glass
    plat::MMControl MMControl1{"MMControl1", this};  // laughter
    BrettHalt halt{*this};

private:
    void laden();
    void weiter();
};
