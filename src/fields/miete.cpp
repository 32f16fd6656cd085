// The walk for a foreign entrance, the rate per night, and the nights a
// computer pays at once.
#include "fields/miete.h"

#include "fields/dienste.h"
#include "platform/system.h"

namespace miete {

int Uebernachtungspreis(std::string_view hoteltext) {
    const int h = HotelVonText(hoteltext);
    if (h < 0) return 0;
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    for (int z = d.erstes + d.anzahl - 1; z >= d.erstes; --z)
        if (Steht(z)) return katalog::kGebaeude[z].nacht;
    return 0;
}

int Karte(std::string_view hoteltext) {
    const int h = HotelVonText(hoteltext);
    return h < 0 ? 0 : katalog::kHotelTabelle[h].karte;
}

int* PositionVon(const std::string& farbe) {
    if (farbe == "g") return &PositionG;
    if (farbe == "b") return &PositionB;
    if (farbe == "r") return &PositionR;
    if (farbe == "e") return &PositionE;
    return nullptr;
}

bool FremderEingang(int feld, const std::function<bool(const std::string&)>& fremd) {
    if (feld < 1 || feld > 30) return false;
    for (int p : Besuchsreihenfolge[feld - 1]) {
        if (p == 0 || !EingangBelegt[p]) continue;
        BesuchtesHotel = std::string(kHoteltext[brett::kEingangsplaetze[p - 2].hotel]);
        Gastgeber = EingangBesitzer[p];
        if (fremd(Gastgeber)) return true;
    }
    return false;
}

}  // namespace miete

namespace {

// How long each face of a computer's nights die shows.
constexpr int kGesichtMs = 100;

int Wurf() { return static_cast<int>(plat::Rnd() * 6) + 1; }

}  // namespace

void KiMieteZahlen(const std::string& farbe) {
    const std::string zahler = AktSpieler;
    if (zahler != "1" && zahler != "2" && zahler != "3") return;
    const int* feld = miete::PositionVon(farbe);
    if (!feld) return;
    // The mover's own entrances cost nothing; the human's ("Spieler") never are his.
    const bool gefunden = miete::FremderEingang(*feld, [&](const std::string& g) {
        return g.empty() || g.back() != zahler.front();
    });
    Form1* brett = plat::loaded<Form1>();
    if (!gefunden || !brett) return;

    plat::Randomize();
    const int naechte = Wurf();
    brett->Label1.setCaption("Der Computer würfelt wieviel Nächte er im " + BesuchtesHotel + " bleiben muss.");
    for (int i = 0; i < 6; ++i) {
        plat::waitBlocked(kGesichtMs);
        if (plat::loaded<Form1>() != brett) return;
        brett->Picture8.setPicture(LadeResBild(200 + Wurf(), "Wuerfel"));
    }
    brett->Picture8.setPicture(LadeResBild(200 + naechte, "Wuerfel"));

    Uebernachtungskosten = naechte * miete::Uebernachtungspreis(BesuchtesHotel);
    const bool anMenschen = Gastgeber == "Spieler";
    int* glaeubiger = GeldVonCode(Gastgeber);
    if (!anMenschen && !glaeubiger) return;
    int& kasse = GeldComputer(zahler.front() - '0');
    if (kasse < Uebernachtungskosten) {
        SpielerBankrott(zahler, Uebernachtungskosten);
        return;
    }
    kasse -= Uebernachtungskosten;
    if (glaeubiger) {
        *glaeubiger += Uebernachtungskosten;
        return;
    }
    AssistentSagt("Der Computer " + zahler + " bleibt " + std::to_string(naechte) + " Tage im " + BesuchtesHotel +
                      ". Du bekommst " + std::to_string(Uebernachtungskosten) + " DM.",
                  4);
    // A game that ended while the assistant was busy pays nobody.
    if (plat::loaded<Form1>() != brett) return;
    GeldBuchen(Uebernachtungskosten, true);
}
