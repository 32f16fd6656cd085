// The human's entrance placement: armed by the purchase dialog, the token
// dragged onto a place of the chosen hotel and paid there; the redraw and
// count of the places that ends it, whoever changed them; the look of the
// board's "Eingänge Kaufen" button.
#include <string>

#include "core/kern.h"
#include "fields/dienste.h"
#include "fields/eingang.h"
#include "fields/felder.h"
#include "platform/system.h"

namespace {

// The hotels whose places the armed placement offers, and for each whether
// its entrance is free: fixed when it is armed, so the drop charges what the
// dialog agreed to.
struct Platzierung {
    std::array<bool, brett::kHotels> armiert{};
    std::array<bool, brett::kHotels> kostenlos{};
};
Platzierung platzierung;

const katalog::HotelDaten* HotelVonSchluessel(const std::string& schluessel) {
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle)
        if (h.schluessel == schluessel) return &h;
    return nullptr;
}

void Bild(plat::Image& platz, int id, const char* typ) { platz.setPicture(LadeResBild(id, typ)); }

// The cash no longer covers the entrance and the rest of a plot: nothing is
// placed or charged, the placement ends, and this lap's purchase is given back.
void Fehlbetrag(Form1& f) {
    bool zurueck = false;
    for (int h = 0; h < brett::kHotels; ++h)
        if (platzierung.armiert[h] && !platzierung.kostenlos[h]) {
            EingangGekauft[h] = false;
            zurueck = true;
        }
    EingaengeAuffrischen(true);
    if (zurueck) EingangKnopfSetzen(EingangKaufbar());
    const std::string text = "Sie haben nicht genug Geld für den Eingang!";
    f.Label1.setCaption(text);
    AssistentSagt(text, 0);
}

void Ablegen(Form1& f, int n, const plat::Control& quelle) {
    const brett::Eingangsplatz* p = brett::Platz(n);
    if (&quelle != &f.Imagee || !EingangArmiert() || !p) return;
    if (EingangBelegt[n]) {
        plat::Beep();
        f.Label1.setCaption("Sie haben den Eingang schon gekauft!");
        return;
    }
    if (p->gegenplatz && EingangBelegt[p->gegenplatz]) {
        plat::Beep();
        f.Label1.setCaption("Dieses Feld ist schon besetzt. Es dürfen keine 2 Eingänge gegenüber sein.");
        return;
    }
    if (!platzierung.armiert[p->hotel]) return;  // not offered
    const int preis = platzierung.kostenlos[p->hotel] ? 0 : katalog::kHotelTabelle[p->hotel].eingangspreis;
    if (GeldSpieler < preis + OffenerRest()) {
        Fehlbetrag(f);
        return;
    }
    if (preis > 0) {
        int betrag = preis;
        GeldBuchen(betrag, false);
        BankEingenommen += preis;
    }
    EingangBelegt[n] = true;
    EingangBesitzer[n] = "Spieler";
    Bild(*f.eingangsplatz[n], 700 + n, "Eingangn");
    ZeigeGeld();
    f.Label1.setCaption("Ok! Eingang gebaut.");
    EingaengeAuffrischen(true);
}

// The token over a free place shows the entrance standing there.
void Ueberfahren(Form1& f, int n, const plat::Control& quelle, int zustand) {
    if (&quelle != &f.Imagee || EingangBelegt[n]) return;
    if (zustand == plat::DragEnter) Bild(*f.eingangsplatz[n], 700 + n, "Eingangn");
    else if (zustand == plat::DragLeave) Bild(*f.eingangsplatz[n], 800 + n, "Eingangs");
}

void EingaengeKaufen() {
    if (ComputerZugLaeuft()) return;
    EingangKostenlos = false;
    plat::the<eingang>().show();
}

}  // namespace

bool EingangArmiert() {
    for (bool a : platzierung.armiert)
        if (a) return true;
    return false;
}

bool EingangMoeglich(brett::Hotel h, bool kostenlos) {
    return Besitzer(h) == "player1" && !Besitzkarte1.empty() && brett::HatFreienPlatz(h, EingangBelegt) &&
           (kostenlos || !EingangGekauft[h]);
}

bool EingangKaufbar() {
    for (int h = 0; h < brett::kHotels; ++h)
        if (EingangMoeglich(brett::Hotel(h), false)) return true;
    return false;
}

void EingangPlatzieren(const std::string& schluessel) {
    if (KeinHauptgebaeude) {
        KeinHauptgebaeude = false;
        AssistentSagt("Sie können diesen Eingang nicht bauen, weil sie entweder kein Hauptgebäude haben, oder schon "
                      "alle Eingänge gekauft haben",
                      1);
        return;
    }
    Form1* f = plat::loaded<Form1>();
    const katalog::HotelDaten* h = HotelVonSchluessel(schluessel);
    if (!f || !h) return;
    f->Fertig.setEnabled(false);
    f->pfeilTimer.setEnabled(true);
    f->Label1.setCaption("Ziehen Sie den Eingang auf die gewünschte Stelle!");
    f->Imagee.setDragMode(1);
    platzierung.armiert[h->hotel] = true;
    platzierung.kostenlos[h->hotel] = EingangKostenlos;
    for (int n : brett::PlaetzeVon(h->hotel)) {
        EingangBild = f->eingangsplatz[n];
        EingangBildBelegt = EingangBelegt[n];
        EingangsplatzZeigen(n);
    }
    plat::unload<eingang>();
}

void EingangsplatzZeigen(int n) {
    Form1* f = plat::loaded<Form1>();
    if (!f || !brett::Platz(n) || EingangBild != f->eingangsplatz[n]) return;
    plat::Image& platz = *EingangBild;
    platz.setVisible(true);
    if (EingangBildBelegt) {
        Bild(platz, 700 + n, "Eingangn");
    } else {
        Bild(platz, 800 + n, "Eingangs");
        platz.zOrder(0);  // above buildings and cars, where the drop lands
    }
}

void EingaengeAuffrischen(bool vomSpieler) {
    platzierung = {};
    Form1* f = plat::loaded<Form1>();
    EingaengeGesamt = 0;
    for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n) {
        if (EingangBelegt[n]) ++EingaengeGesamt;
        if (!f) continue;
        plat::Image& platz = *f->eingangsplatz[n];
        platz.setVisible(EingangBelegt[n]);
        platz.zOrder(1);
    }
    if (!f) return;
    // A die armed on the die button stays his to throw; Fertig follows the
    // turn's rule.
    if (vomSpieler && !BauwuerfelArmiert() && !BewegungswuerfelLaeuft()) {
        FertigFreigeben();
        f->WüButton.setEnabled(false);
    }
    f->Imagee.setDragMode(0);
    f->pfeilTimer.setEnabled(false);
    f->Pfeil.setVisible(false);
    f->toteinG.setCaption(std::to_string(EingaengeGesamt));
}

void EingangKnopfSetzen(bool aktiv) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    plat::SSCommand& knopf = f->Command1;
    if (aktiv) {
        if (Besitzkarte1.empty()) return;
        knopf.setFont3D(2);
        knopf.setForeColor(plat::rgb(0, 0, 0));
    } else {
        knopf.setFont3D(0);
        knopf.setForeColor(plat::rgb(255, 255, 255));
    }
}

void verbindeEingaenge(Form1& f) {
    platzierung = {};  // a new board: nothing of the last game is armed
    f.Imagee.setDragIcon(f.Imagee.picture());
    f.pfeilTimer.onTimer = [&f] { f.Pfeil.setVisible(!f.Pfeil.visible()); };
    f.Command1.onClick = EingaengeKaufen;
    for (const brett::Eingangsplatz& p : brett::kEingangsplaetze) {
        const int n = p.nummer;
        plat::Image& platz = *f.eingangsplatz[n];
        platz.onDragDrop = [&f, n](plat::Control& quelle, double, double) { Ablegen(f, n, quelle); };
        platz.onDragOver = [&f, n](plat::Control& quelle, double, double, int zustand) {
            Ueberfahren(f, n, quelle, zustand);
        };
    }
}
