// What the files of the fields share among themselves; other subsystems use
// fields/dienste.h.
#pragma once

class Form1;

// Closes the build-field dialog if it is open.
void BaufeldSchliessen();
// Arms the building die on the board's die button.
void BauwuerfelAnfordern();
// Writes the human's name on the owner labels of his plots.
void ZeigeBesitzer();
// The board's building timer.
void verbindeBauen(Form1& f);
