// A computer's forced purchase of an unbuilt plot: the buyer pays the forced
// price out of its working cash, the former owner receives it and is told so,
// and a human seller loses the plot's card. A free plot taken the forced way
// pays nobody. The buyer's plot purchase sets the new owner afterwards.
#include "core/kern.h"
#include "fields/dienste.h"

namespace {

// The card of the plot sold: the key itself, and for "Taj" also "Taj Mahal".
bool KarteDesPlots(const std::string& karte, const std::string& hotel) {
    return karte == hotel || (hotel == "Taj" && karte == "Taj Mahal");
}

void KarteAbgeben(const std::string& hotel) {
    for (int slot = 1; slot <= 8; ++slot) {
        if (!KarteDesPlots(Besitzkarte(slot), hotel)) continue;
        for (int k = slot; k < 8; ++k) Besitzkarte(k) = Besitzkarte(k + 1);
        Besitzkarte(8).clear();
        return;
    }
}

}  // namespace

void Zwangsverkauf(int preis, const std::string& alterBesitzer, const std::string& hotel) {
    if (AktSpieler != "1" && AktSpieler != "2" && AktSpieler != "3") return;
    Form1* f = plat::loaded<Form1>();
    const std::string n = AktSpieler;
    if (f)
        for (const katalog::HotelDaten& h : katalog::kHotelTabelle)
            if (h.verkauf == hotel) f->besitzerLabel[h.hotel]->setCaption("Computer " + n);
    KiGeld -= preis;
    if (alterBesitzer.empty()) BankEingenommen += preis;

    const std::string rest = " verloren. Er muss nur " + std::to_string(preis) + " DM Bezahlen!";
    auto computerVerliert = [&](int& geld, const char* nummer) {
        geld += preis;
        AssistentSagt(std::string("Der Computer ") + nummer +
                          " hat aufgrund von Zwangsverkauf sein Grundstück an Computer " + n + rest,
                      1);
    };
    // "player1" ends in 1 too: computer 1 is known by its whole code.
    if (alterBesitzer == "c1") computerVerliert(GeldC1, "1");
    if (!alterBesitzer.empty() && alterBesitzer.back() == '2') computerVerliert(GeldC2, "2");
    if (!alterBesitzer.empty() && alterBesitzer.back() == '3') computerVerliert(GeldC3, "3");
    if (alterBesitzer == "player1") {
        AssistentSagt("Sie haben aufgrund von Zwangsverkauf ihr Grundstück an Computer " + n + rest, 1);
        // The game may have ended while the assistant finished his last words.
        if (plat::loaded<Form1>() != f) return;
        int betrag = preis;
        GeldBuchen(betrag, true);
        KarteAbgeben(hotel);
    }
}
