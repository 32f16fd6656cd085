// The viewer of the human's property cards.
#pragma once

#include "frontend/platzhalter.h"

class Karten : public Platzhalter {
public:
    Karten();
};
