// The help window: the rules of the game, from the menu and from the board.
#pragma once

#include <string>

#include "platform/ui.h"

class frmHilfe : public plat::Form {
public:
    frmHilfe();

    plat::Label Label1{this, "Label1"};
    plat::TextBox Text6{this, "Text6", true};
    plat::CommandButton Command1{this, "Command1", "Beenden"};
};

// The rules text, lines separated by CR LF.
const std::string& Hilfetext();
