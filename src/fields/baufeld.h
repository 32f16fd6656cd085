// The build-field dialog: the human picks one of his hotels by its card and
// builds on it, with the building die or, for a park, at once.
#pragma once

#include "core/kern.h"
#include "platform/ui.h"

class Baufeld : public plat::Form {
public:
    Baufeld();

    // The large picture lies behind the prompt and the button row.
    plat::Image Image1{this, "Image1"};
    plat::Label Label2{this, "Label2"};
    plat::CommandButton Command2{this, "Command2", "Nichts Anbauen"};
    plat::SSCommand Command9{this, "Command9", "Anbauen"};
    plat::CommandButton Command4{this, "Command4", "Besitzkarten"};
    plat::CommandButton Command3{this, "Command3", "Hotels..."};
    plat::Label Label1{this, "Label1"};
    plat::Image Image2{this, "Image2"};
    BrettHalt halt{*this};

private:
    void laden();
    void naechsteKarte();
    void anbauen();
    void hinweis(double x, double y);
};
