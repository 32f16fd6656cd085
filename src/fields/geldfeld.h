// The money-field dialog: the plots beside the field, bought or taken by
// forced purchase, paid afterwards note by note on the board.
#pragma once

#include "core/kern.h"
#include "platform/media.h"
#include "platform/ui.h"

class geldfeld : public plat::Form {
public:
    geldfeld();

    plat::SSCommand SSCommand1{this, "SSCommand1", "SSCommand1"};
    plat::SSCommand SSCommand2{this, "SSCommand2", "SSCommand2"};
    plat::SSCommand SSCommand3{this, "SSCommand3", "Nichts Kaufen"};
    plat::Image Image2{this, "Image2"};
    plat::Image Image1{this, "Image1"};
    plat::MMControl MMControl1{"MMControl1", this};
    BrettHalt halt{*this};

private:
    void laden();
    void anbieten(plat::SSCommand& knopf, char buchstabe, int seite);
    void kaufen(plat::SSCommand& knopf);
    void klickSound();
    void hinweis(double x, double y);
    bool ueberGesperrtem(double x, double y) const;
};
