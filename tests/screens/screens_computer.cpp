// Screenshots of the computers' moves in a game played on the virtual clock.
#include "screens.h"

#include "core/kern.h"
#include "immer_fertig.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

// A game from its start, played by a human who always ends his turn, until
// bis() holds after one of his steps; counts his throws.
int wuerfe = 0;
bool spielenBis(const std::function<bool()>& bis) {
    wuerfe = 0;
    allesSchliessen();
    plat::testing::restartRnd();
    plat::testing::restartTimeOfDay();
    neuesSpiel();
    immer_fertig::Spieler mensch;
    for (int schritt = 0; schritt < 20000; ++schritt) {
        if (!plat::isLoaded<Form1>()) return false;
        if (mensch.schritt() == immer_fertig::Schritt::Geworfen) ++wuerfe;
        if (bis()) return true;
    }
    return false;
}

// A few rounds in: a computer has just bought a plot.
bool computerRunde(const std::string& pfad) {
    const bool ok = spielenBis([] {
        const std::string& s = plat::the<Form1>().Label1.caption();
        return wuerfe >= 3 && s.find("hat das Grundstück") != std::string::npos;
    });
    return ok && plat::testing::grabStage(pfad);
}

// A computer's building grows on the board after its move.
bool computerBaut(const std::string& pfad) {
    const bool ok = spielenBis([] { return AmZug >= 1 && plat::the<Form1>().BauTimer.enabled(); });
    plat::clock::advance(48);
    return ok && plat::testing::grabStage(pfad);
}

// Later on: the computers' entrances stand beside their hotels.
bool computerEingaenge(const std::string& pfad) {
    const bool ok = spielenBis([] { return EingaengeGesamt >= 5 && AmZug >= 1 && plat::the<Form1>().Fertig.enabled(); });
    return ok && plat::testing::grabStage(pfad);
}

}  // namespace

void computerBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder) {
    bilder["k1-computer-round"] = computerRunde;
    bilder["k2-computer-builds"] = computerBaut;
    bilder["k3-computer-entrances"] = computerEingaenge;
}
