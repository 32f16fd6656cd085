// What the files of the fields share among themselves; other subsystems use
// fields/dienste.h.
#pragma once

#include <array>

#include "core/kern.h"
#include "platform/ui.h"

class Form1;

// Closes the build-field dialog if it is open.
void BaufeldSchliessen();
// Arms the building die on the board's die button.
void BauwuerfelAnfordern();
// Writes the human's name on the owner labels of his plots.
void ZeigeBesitzer();
// The board's building timer.
void verbindeBauen(Form1& f);
// The board's entrance places, token, arrow and "Eingänge Kaufen" button.
void verbindeEingaenge(Form1& f);
// The human may take an entrance of the hotel now: he owns its plot and holds
// a card, a place of it is free, and on the paid path none was bought there
// in this lap.
bool EingangMoeglich(brett::Hotel h, bool kostenlos);
// Some hotel's entrance can be bought on the paid path now.
bool EingangKaufbar();
// The point (in the control's container's units) lies strictly inside the
// control's rectangle: where a dialog's hint over a disabled button applies.
bool StriktInnen(const plat::Control& c, double x, double y);

// The hotels of a dialog's eight hotel buttons SSCommand1..8, in order.
constexpr std::array<brett::Hotel, 8> kKnopfHotels = {brett::Royal,     brett::Fujijama, brett::President,
                                                      brett::TajMahal,  brett::Boomerang, brett::Etoile,
                                                      brett::Waikiki,   brett::Safari};
// Lays the eight hotel buttons out in two rows of four from (links, oben),
// each over the dark place that shows where a hidden button belongs, with its
// hotel's name and main building; all hidden.
void HotelKnoepfe(std::array<plat::Shape, 8>& flaechen, const std::array<plat::SSCommand*, 8>& knoepfe,
                  double links, double oben);
// The wooden "Abbrechen" button of a dialog.
void HolzKnopf(plat::SSCommand& k, double links, double oben);
