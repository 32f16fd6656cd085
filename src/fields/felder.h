// What the files of the fields share among themselves; other subsystems use
// fields/dienste.h.
#pragma once

class Form1;
namespace plat { class Control; }

// Closes the build-field dialog if it is open.
void BaufeldSchliessen();
// Arms the building die on the board's die button.
void BauwuerfelAnfordern();
// Writes the human's name on the owner labels of his plots.
void ZeigeBesitzer();
// The board's building timer.
void verbindeBauen(Form1& f);
// The point (in the control's container's units) lies strictly inside the
// control's rectangle: where a dialog's hint over a disabled button applies.
bool StriktInnen(const plat::Control& c, double x, double y);
