// The exchange window: one note changed into smaller ones, the cash unchanged.
#pragma once

#include "platform/ui.h"

class Form1;

class Exchange : public plat::Form {
public:
    Exchange();

    plat::Label Label1{this, "Label1"};
    plat::Line Line1{this, "Line1"};
    plat::ComboBox Combo1{this, "Combo1"};
    plat::Label Label2{this, "Label2"};
    plat::ComboBox Combo2{this, "Combo2"};
    plat::Label Label3{this, "Label3"};
    plat::CommandButton Command1{this, "Command1", "OK"};
    plat::CommandButton Command2{this, "Command2", "Abbrechen"};
    plat::Image Image1{this, "Image1"};

private:
    void tauschen();
};

// Opens the window sliding out of the board's exchange picture.
void ExchangeOeffnen();
// Closes it and shows the exchange picture again.
void ExchangeSchliessen();

// The exchange picture, its button, the board's clicks that close the window,
// and the end of the game.
void verbindeExchange(Form1& f);
