// A computer on the free building field gets the next building of the first
// hotel it owns that has one, free of charge.
#include "opponents/intern.h"

namespace {

constexpr std::array<brett::Hotel, brett::kHotels> kReihenfolge = {
    brett::President, brett::Etoile, brett::Waikiki, brett::Royal,
    brett::Fujijama, brett::Boomerang, brett::Safari, brett::TajMahal};

}  // namespace

void KiBauphase() {
    const KiSpieler ki;
    if (!ki) return;
    for (brett::Hotel h : kReihenfolge) {
        if (!ki.mein(h)) continue;
        const int zeile = NaechstesGebaeude(h);
        if (zeile < 0) continue;
        KiErrichten(zeile, "Der Computer bekommt eine Bauphase gratis!");
        return;
    }
}
