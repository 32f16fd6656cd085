// A player who cannot pay: the human has lost; a computer leaves the game with
// its car, plots, buildings and entrances.
#include <array>
#include <string>

#include "core/kern.h"
#include "fields/dienste.h"
#include "frontend/front.h"

namespace {

// The order in which a bankrupt computer's hotels are cleared.
constexpr std::array<brett::Hotel, brett::kHotels> kRaeumfolge = {
    brett::Boomerang, brett::President, brett::Etoile, brett::Waikiki,
    brett::Royal,     brett::TajMahal,  brett::Fujijama, brett::Safari};
// The cars in the order their driver codes are tested: yellow, blue, green, red.
constexpr std::string_view kAutofolge = "gber";

void HotelRaeumen(Form1* brett, brett::Hotel h) {
    if (brett) brett->besitzerLabel[h]->setCaption("");
    Besitzer(h).clear();
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    for (int z = d.erstes; z < d.erstes + d.anzahl; ++z) GebautFlag[z].clear();
    for (const brett::Eingangsplatz& p : brett::kEingangsplaetze)
        if (p.hotel == h) EingangBelegt[p.nummer] = false;
    if (brett)
        for (int z = d.erstes; z < d.erstes + d.anzahl; ++z) brett->gebaeude[z]->setVisible(false);
    EingangVoll[h] = false;
    KiEingangAnzahl[h] = 0;
}

// Takes the computer with that owner code out; true when a car of it was in play.
bool ComputerRaeumen(Form1* brett, const std::string& code) {
    bool imSpiel = false;
    for (char b : kAutofolge) {
        AutoVerweise a = Auto(b);
        if (a.AutoSpieler != code) continue;
        a.AutoSpieler = "quabex";
        imSpiel = true;
        if (brett) brett->auto_(b).setVisible(false);
    }
    for (brett::Hotel h : kRaeumfolge)
        if (Besitzer(h) == code) HotelRaeumen(brett, h);
    return imSpiel;
}

}  // namespace

void SpielerBankrott(const std::string& spieler, int summe) {
    Form1* brett = plat::loaded<Form1>();
    // The screen holds the board from here on, before any wait lets a click in.
    VerlorenLaden();
    const std::string betrag = std::to_string(summe);
    std::string zeile;
    bool auslachen = false;
    if (spieler == "Spieler") {
        Verlierer = "Spieler";
        AssistentSagt("Sie konnten nicht einmal die Summe von " + betrag + " Bezahlen!", 0);
        zeile = "Sie haben Verloren!";
    } else {
        const bool imSpiel = ComputerRaeumen(brett, "c" + spieler);
        EingaengeAuffrischen(false);
        Verlierer = spieler;
        // Only a computer that was still in play counts down: no false win.
        if (imSpiel) --GegnerUebrig;
        LetzterGegnerBankrott = imSpiel && GegnerUebrig <= 0;
        AssistentSagt("Er konnte nicht eimal die Summe von " + betrag + " Bezahlen!", 10);
        zeile = "Der Computer " + Verlierer + " hat Verloren!";
        auslachen = true;
    }
    // A game that ended while the assistant was busy shows no loss screen.
    if (plat::loaded<Form1>() != brett) {
        EndfensterSchliessen();
        return;
    }
    VerlorenZeigen(zeile, auslachen);
}
