// The free building phase: one building of one of the human's hotels, free.
#pragma once

#include <array>

#include "core/kern.h"
#include "platform/ui.h"

class Bauphase : public plat::Form {
public:
    Bauphase();

    plat::Label Label1{this, "Label1"};
    // The dark places that show where a hotel's button is hidden.
    std::array<plat::Shape, 8> Flaechen{{{this, "Shape1"}, {this, "Shape2"}, {this, "Shape3"}, {this, "Shape4"},
                                       {this, "Shape5"}, {this, "Shape6"}, {this, "Shape7"}, {this, "Shape8"}}};
    plat::SSCommand SSCommand1{this, "SSCommand1"}, SSCommand2{this, "SSCommand2"}, SSCommand3{this, "SSCommand3"},
        SSCommand4{this, "SSCommand4"}, SSCommand5{this, "SSCommand5"}, SSCommand6{this, "SSCommand6"},
        SSCommand7{this, "SSCommand7"}, SSCommand8{this, "SSCommand8"};
    plat::SSCommand Command1{this, "Command1", "Abbrechen"};
    BrettHalt halt{*this};

    // The hotel buttons in the order of their names.
    std::array<plat::SSCommand*, 8> knoepfe{};

private:
    void bauen(brett::Hotel h);
};
