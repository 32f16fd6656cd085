// The help window.
#pragma once

#include "frontend/platzhalter.h"

class frmHilfe : public Platzhalter {
public:
    frmHilfe();
};
