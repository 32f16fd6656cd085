// The fields' wiring to the board, the dialogs of the landing, the look of
// the entrance button, and the services whose rules come later: until then
// nobody pays nights, no entrance is placed or bought, no plot is sold by
// force, and a bankruptcy only takes the player out and shows the loss screen.
#include "fields/dienste.h"

#include "core/kern.h"
#include "fields/baufeld.h"
#include "fields/bauphase.h"
#include "fields/felder.h"
#include "fields/geldfeld.h"
#include "fields/karten.h"
#include "frontend/front.h"

void SpielerMietePruefen(const std::string&) { BezahlenFertig = true; }
void KiMieteZahlen(const std::string&) {}

void EingangPlatzieren(const std::string&) {}
void EingangsplatzZeigen(int) {}
void EingaengeAuffrischen(bool) {}
void Zwangsverkauf(int, const std::string&, const std::string&) {}

void EingangKnopfSetzen(bool aktiv) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    auto& knopf = f->Command1;
    if (aktiv) {
        if (Besitzkarte1.empty()) return;
        knopf.setFont3D(2);
        knopf.setForeColor(plat::rgb(0, 0, 0));
    } else {
        knopf.setFont3D(0);
        knopf.setForeColor(plat::rgb(255, 255, 255));
    }
}

void SpielerBankrott(const std::string& spieler, int summe) {
    const std::string betrag = std::to_string(summe);
    if (spieler == "Spieler") {
        Verlierer = "Spieler";
        // The loss screen holds the board before the assistant's wait lets events run.
        VerlorenZeigen("Sie haben Verloren!", false);
        AssistentSagt("Sie konnten nicht einmal die Summe von " + betrag + " Bezahlen!", 0);
        return;
    }
    const std::string code = "c" + spieler;
    bool imSpiel = false;
    for (char b : kAutoBuchstaben) {
        AutoVerweise a = Auto(b);
        if (a.AutoSpieler != code) continue;
        a.AutoSpieler = "quabex";
        imSpiel = true;
        if (Form1* f = plat::loaded<Form1>()) f->auto_(b).setVisible(false);
    }
    if (!imSpiel) return;
    Verlierer = spieler;
    if (--GegnerUebrig <= 0) LetzterGegnerBankrott = true;
    AssistentSagt("Er konnte nicht eimal die Summe von " + betrag + " Bezahlen!", 10);
}

void FeldDialogZeigen(const std::string& art) {
    if (art == "g") plat::the<geldfeld>().show();
    else if (art == "b") plat::the<Baufeld>().show();
    else if (art == "a") plat::the<Bauphase>().show();
}

void FelderSchliessen() {
    plat::unload<geldfeld>();
    plat::unload<Baufeld>();
    plat::unload<Bauphase>();
    plat::unload<Karten>();
}

void verbindeFelder(Form1& f) {
    f.Command2.onClick = [] { KartenZeigen(); };
    f.onUnload.add(FelderSchliessen);
    verbindeBauen(f);
}
