// The viewer of the list of the best, opened from the main menu.
#pragma once

#include "platform/ui.h"

class HoF : public plat::Form {
public:
    HoF();

    plat::Shape Shape1{this, "Shape1"};
    plat::Label Label3{this, "Label3"};
    plat::Label Namending{this, "Namending"};
    plat::Label Zahlending{this, "Zahlending"};
    plat::SSCommand SSCommand1{this, "SSCommand1", "Zurück zum Menü"};

private:
    void laden();
};
