// A computer on a build field chooses one of its hotels and tries its next
// building once its cash reaches that building's threshold.
#include "opponents/intern.h"

namespace {

// Passed over by a failed coin toss, President without its main building is
// still taken when the cash is above this.
constexpr int kPresidentTrotzdem = 6000;

int Waehle(const KiSpieler& ki) {
    if (KiGrundstuecke == 1) {
        for (brett::Hotel h : kKiReihenfolge)
            if (ki.mein(h)) return h;
    }
    for (brett::Hotel h : kKiReihenfolge) {
        if (!ki.mein(h)) continue;
        if (Steht(ParkZeile(h))) {
            --KiGrundstuecke;
            continue;
        }
        // The last own hotel left to visit is taken without the toss.
        if (KiGrundstuecke == 1 || KiZufall("kibaufeld") == 1) return h;
        if (h == brett::President) {
            if (Steht(HauptZeile(h))) continue;
            if (KiGeld > kPresidentTrotzdem) return h;
        }
        --KiGrundstuecke;
    }
    return -1;
}

}  // namespace

void kibaufeld() {
    const KiSpieler ki;
    if (!ki) return;
    ki.geldLaden();
    KiGrundstuecke = ki.eigene();
    if (KiGrundstuecke == 0) return;
    const int hotel = Waehle(ki);
    const int zeile = hotel < 0 ? -1 : NaechstesGebaeude(brett::Hotel(hotel));
    if (zeile >= 0 && KiGeld >= katalog::kGebaeude[zeile].kiSchwelle)
        KiBauen(std::string(katalog::kGebaeude[zeile].code));
    ki.geldZurueck();
}
