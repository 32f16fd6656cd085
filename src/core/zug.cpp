// The turn engine. There is no loop of its own: the die button, "Fertig" and
// three timers move the turn on.
#include "core/zug.h"

#include <array>
#include <string>
#include <string_view>

#include "core/autos.h"
#include "core/form1.h"
#include "core/geld.h"
#include "core/resbild.h"
#include "core/spielstand.h"
#include "fields/dienste.h"
#include "platform/system.h"

namespace {

// The cars of computers 1, 2 and 3 by the human's car.
struct Tischordnung {
    std::string_view spielerAuto;
    std::array<char, 3> computer;
};
constexpr std::array<Tischordnung, 4> kTischordnung = {{
    {"autor", {'g', 'b', 'e'}},
    {"autoe", {'g', 'b', 'r'}},
    {"autob", {'g', 'e', 'r'}},
    {"autog", {'b', 'e', 'r'}},
}};

// Delay of a computer's die by the draw 1..4.
constexpr std::array<int, 4> kStoppNach = {2000, 3080, 2195, 1590};

struct BauErgebnis {
    int urteil;
    const char* text;
};
// By the building die's face 1..6.
constexpr std::array<BauErgebnis, 6> kBauErgebnis = {{
    {1, "Alles klar, das Hotel wird gebaut."},
    {0, "Der Würfel ist auf rot, sie dürfen nicht bauen!"},
    {10, "Super, das Hotel ist gratis!"},
    {2, "Leider müssen sie das Hotel zum doppelten Preis bezahlen!"},
    {1, "Alles klar, das Hotel wird gebaut."},
    {1, "Alles klar, das Hotel wird gebaut."},
}};

// The building die has shown a face since it was started: only then may it stop.
bool bauWuerfelHatGesicht = false;
// A press of Fertig has handed the turn to a computer whose move has not ended.
bool computerZug = false;

int Zieh(int n) { return static_cast<int>(plat::Rnd() * n); }

void ZeigeAugen(Form1& f) { f.Picture8.setPicture(LadeResBild(200 + Augenzahl, "Wuerfel")); }

void Bewegungswuerfel(Form1& f) {
    f.Fertig.setEnabled(false);
    if (f.Timer1.enabled()) {
        f.Timer1.setEnabled(false);
        f.WüButton.setCaption("Würfeln");
        f.WüButton.setEnabled(false);
        const std::string n = std::to_string(Augenzahl);
        f.Label1.setCaption("Sie haben " + n + " gewürfelt, ihr Fahrzeug wurde um " + n +
                            " Felder weitergeschoben.");
        // The car procedure enables Fertig once the landing is handed over.
        if (!SpielerAuto.empty()) FahreAuto(SpielerAuto.back());
    } else {
        f.Timer1.setEnabled(true);
        f.WüButton.setCaption("Stopp");
        f.Label1.setCaption("Drücken Sie auf Stopp, um den Würfel zu stoppen");
        KiZug = 0;
    }
}

void Bauwuerfel(Form1& f) {
    if (f.Timer2.enabled()) {
        if (!bauWuerfelHatGesicht) return;
        f.Timer2.setEnabled(false);
        f.WüButton.setCaption("Würfeln");
        f.WüButton.setEnabled(false);
        WuerfelModus = "nichts";
        if (BauWurf < 1 || BauWurf > 6) {
            plat::MsgBox("Fehler in wübutton");
            plat::MsgBox("Programmfehler in Wübutton2");
            return;
        }
        const BauErgebnis& e = kBauErgebnis[BauWurf - 1];
        f.Label1.setCaption(e.text);
        SpielerBauWuerfel = e.urteil;
        SpielerBaut();
    } else {
        f.Trommel.command("close");
        f.Trommel.command("open");
        f.Trommel.command("play");
        bauWuerfelHatGesicht = false;
        f.Timer2.setEnabled(true);
        f.WüButton.setCaption("Stopp");
        f.Label1.setCaption("Drücken sie auf Stopp, um den Würfel zu stoppen");
    }
}

void WuerfelTick(Form1& f) {
    if (StoppGeplant == 0 && KiZug == 1 && !f.Timer4.enabled()) {
        plat::Randomize();
        const int k = 1 + Zieh(4);
        f.Timer4.setInterval(kStoppNach[k - 1]);
        f.Timer4.setEnabled(true);
        StoppGeplant = 1;
    }
    plat::Randomize();
    WurfRohwert = Zieh(6);
    Augenzahl = WurfRohwert == 0 ? 6 : WurfRohwert;
    ZeigeAugen(f);
    WurfRohwert = 1;
}

void BauwuerfelTick(Form1& f) {
    plat::Randomize();
    BauWurf = 1 + Zieh(6);
    f.Picture7.setPicture(LadeResBild(300 + BauWurf, "Wuerfel"));
    bauWuerfelHatGesicht = true;
}

void FertigKlick(Form1& f) {
    if (!f.Fertig.enabled()) return;
    ++AmZug;
    StoppGeplant = 0;
    f.Label1.setCaption("Der Computer würfelt und fährt.");
    f.Timer1.setEnabled(true);
    KiZug = 1;
    computerZug = true;
    f.Fertig.setEnabled(false);
    // After a move from the console a field's step can give Fertig back while
    // the human still has his throw; the round takes the die from him.
    f.WüButton.setEnabled(false);
}

// One computer's whole move, or the skip of those not in play.
void ComputerZug(Form1* f) {
    struct Ende {
        ~Ende() { computerZug = false; }
    } ende;
    f->Timer4.setEnabled(false);
    StoppGeplant = 0;
    f->Timer1.setEnabled(false);
    for (int k = AmZug; k >= 1 && k <= 3; ++k) {
        AmZug = k;
        if (!ComputerImSpiel(k)) continue;
        f->Label1.setCaption("Der Computer " + std::to_string(k) + " würfelt und fährt.");
        if (k > 1) {
            KiZug = 1;
            Augenzahl = 1 + Zieh(6);
            ZeigeAugen(*f);
        }
        FahreAuto(ComputerAuto(k));
        if (!BrettNochOffen(f)) return;
        break;
    }
    computerZug = false;
    FertigFreigeben();
    f->Timer4.setEnabled(false);
    for (int k = AmZug + 1; k <= 3; ++k)
        if (ComputerImSpiel(k)) return;
    f->Fertig.setEnabled(false);
    f->WüButton.setCaption("Würfeln");
    f->WüButton.setEnabled(true);
    AmZug = 0;
    ErsteRundeBeendet = true;
}

}  // namespace

char ComputerAuto(int nummer) {
    if (nummer < 1 || nummer > 3) return 0;
    for (const Tischordnung& t : kTischordnung)
        if (t.spielerAuto == SpielerAuto) return t.computer[nummer - 1];
    return 0;
}

bool ComputerImSpiel(int nummer) {
    const char b = ComputerAuto(nummer);
    return b && Auto(b).AutoSpieler == "c" + std::to_string(nummer);
}

bool ComputerZugLaeuft() { return computerZug; }

bool BauwuerfelArmiert() { return WuerfelModus == "s"; }

bool BewegungswuerfelLaeuft() {
    const Form1* f = plat::loaded<Form1>();
    return f && f->Timer1.enabled() && KiZug == 0;
}

bool FertigErlaubt() {
    const Form1* f = plat::loaded<Form1>();
    return f && OffenerRest() == 0 && !EingangArmiert() && !BauwuerfelArmiert() && !f->Timer1.enabled() &&
           !ComputerZugLaeuft() && !AutoFaehrt();
}

void FertigFreigeben() {
    if (Form1* f = plat::loaded<Form1>(); f && FertigErlaubt()) f->Fertig.setEnabled(true);
}

void verbindeWuerfel(Form1& f) {
    computerZug = false;  // a new board: no move of the last game runs on
    f.WüButton.onClick = [&f] {
        if (!f.WüButton.enabled()) return;
        if (WuerfelModus == "s") Bauwuerfel(f);
        else Bewegungswuerfel(f);
    };
    f.Fertig.onClick = [&f] { FertigKlick(f); };
    f.Timer1.onTimer = [&f] { WuerfelTick(f); };
    f.Timer2.onTimer = [&f] { BauwuerfelTick(f); };
    f.Timer4.onTimer = [&f] { ComputerZug(&f); };
}
