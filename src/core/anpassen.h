// Rescaling of windows laid out for 120 DPI when the screen runs at 96 DPI.
#pragma once

#include "platform/ui.h"

// True when the screen's logical pixels per inch in x are 96.
bool IstKleineSchrift();
// Mode 0: a dialog keeps its place and grows; mode 2: a full-screen window.
void FormAnpassen(plat::Form& frm, int modus);
