/*
 * Marks a car as past the bank and credits 2000 to the computer named by AktSpieler, otherwise to
 * the human; the mark is not tested here, so the caller must prevent a second payment.
 */
#include "fields/dienste.h"

#include "core/kern.h"
#include "opponents/ki.h"

namespace {
constexpr int kAuszahlung = 2000;
}

void BankAuszahlung(const std::string& farbe) {
    if (farbe.size() == 1 && kAutoBuchstaben.find(farbe[0]) != std::string_view::npos)
        Auto(farbe[0]).BankPassiert = true;
    // The mark is already set, even when nothing is paid.
    if (SpielerRunden < 1) return;
    BankAusgezahlt += kAuszahlung;

    if (AktSpieler == "1" || AktSpieler == "2" || AktSpieler == "3") {
        GeldComputer(AktSpieler[0] - '0') += kAuszahlung;
        KiEingangSetzen(false, "");
        return;
    }
    int betrag = kAuszahlung;
    GeldBuchen(betrag, true);
    if (Form1* f = plat::loaded<Form1>()) {
        auto& kasse = f->Kasse;
        kasse.command("close");
        kasse.command("open");
        kasse.command("play");
    }
    AssistentSagt("Sie bekommen 2000 Mark!", 0);
}
