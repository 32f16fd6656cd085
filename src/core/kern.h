// What the other subsystems use of the game core: the game state, the
// board's tables and the building catalogue, the board window with its
// controls and the hold a step window takes on it (BrettHalt), the assistant,
// the wallet, pictures from the resources, the rescaling of windows, and what
// the turn stands at (a computer's move, the building die).
#pragma once

#include "core/anpassen.h"
#include "core/assistent.h"
#include "core/brett.h"
#include "core/eingangsplaetze.h"
#include "core/form1.h"
#include "core/geld.h"
#include "core/katalog.h"
#include "core/resbild.h"
#include "core/spielstand.h"
#include "core/zug.h"
