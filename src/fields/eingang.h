// The entrance purchase dialog: the human picks one of his hotels, for which
// one entrance is then dragged onto the board, paid (the board's "Eingänge
// Kaufen") or free (a free-entrance field, EingangKostenlos).
#pragma once

#include <array>

#include "core/kern.h"
#include "platform/ui.h"

class eingang : public plat::Form {
public:
    eingang();

    plat::Label Label1{this, "Label1"};
    plat::Label Label3{this, "Label3"};
    // The frame round the two labels.
    std::array<plat::Line, 4> Rahmen{{{this, "Line1"}, {this, "Line2"}, {this, "Line3"}, {this, "Line4"}}};
    // The dark places that show where a hotel's button is hidden.
    std::array<plat::Shape, 8> Flaechen{{{this, "Shape1"}, {this, "Shape2"}, {this, "Shape3"}, {this, "Shape4"},
                                       {this, "Shape5"}, {this, "Shape6"}, {this, "Shape7"}, {this, "Shape8"}}};
    plat::SSCommand SSCommand1{this, "SSCommand1"}, SSCommand2{this, "SSCommand2"}, SSCommand3{this, "SSCommand3"},
        SSCommand4{this, "SSCommand4"}, SSCommand5{this, "SSCommand5"}, SSCommand6{this, "SSCommand6"},
        SSCommand7{this, "SSCommand7"}, SSCommand8{this, "SSCommand8"};
    plat::SSCommand SSCommand9{this, "SSCommand9", "Abbrechen"};
    BrettHalt halt{*this};

    // The hotel buttons SSCommand1..8, in the order of kKnopfHotels.
    std::array<plat::SSCommand*, 8> knoepfe{};

private:
    void laden();
    void waehlen(brett::Hotel h);
};
