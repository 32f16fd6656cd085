// Until the fields' own rules are built: nobody pays nights, the field
// dialogs open nothing, and a bankruptcy only takes the player out.
#include "fields/dienste.h"

#include "core/kern.h"

void SpielerMietePruefen(const std::string&) { BezahlenFertig = true; }

void EingangKnopfSetzen(bool aktiv) {
    if (!plat::isLoaded<Form1>()) return;
    auto& knopf = plat::the<Form1>().Command1;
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
        AssistentSagt("Sie konnten nicht einmal die Summe von " + betrag + " Bezahlen!", 0);
        return;
    }
    const std::string code = "c" + spieler;
    bool imSpiel = false;
    for (char b : kAutoBuchstaben) {
        AutoWerte a = Auto(b);
        if (a.AutoSpieler != code) continue;
        a.AutoSpieler = "quabex";
        imSpiel = true;
        if (plat::isLoaded<Form1>()) plat::the<Form1>().auto_(b).setVisible(false);
    }
    if (!imSpiel) return;
    Verlierer = spieler;
    if (--GegnerUebrig <= 0) LetzterGegnerBankrott = true;
    AssistentSagt("Er konnte nicht eimal die Summe von " + betrag + " Bezahlen!", 10);
}

void SpielerBaut() {
    if (plat::isLoaded<Form1>()) plat::the<Form1>().Fertig.setEnabled(true);
}

void ZeigeGeldfeld() {}
void ZeigeBaufeld() {}
void ZeigeBauphase() {}
void ZeigeEingang() {}
