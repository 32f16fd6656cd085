// The hidden console. It keeps no state of its own: each word writes the
// game's values or calls the bankruptcy or a car procedure.
#include "core/konsole.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/autos.h"
#include "core/form1.h"
#include "core/geld.h"
#include "core/spielstand.h"
#include "core/zug.h"
#include "fields/dienste.h"
#include "platform/system.h"

namespace {

enum class Befehl { Bankrott, Kasse, GratisBauen, Fahren };

struct Wort {
    std::string_view text;
    Befehl befehl;
    char autoBuchstabe = 0;    // the car a move drives
    bool alsComputer = false;  // the move runs as a computer's
};

// Compared exactly, in this order; nothing is trimmed.
constexpr std::array<Wort, 11> kWoerter = {{
    {"quabex", Befehl::Bankrott},
    {"dorwum", Befehl::Kasse},
    {"tanko frusel", Befehl::GratisBauen},
    {"xaqg", Befehl::Fahren, 'g'},
    {"xaqb", Befehl::Fahren, 'b'},
    {"xaqe", Befehl::Fahren, 'e'},
    {"xaqr", Befehl::Fahren, 'r'},
    {"xaqg QW", Befehl::Fahren, 'g', true},
    {"xaqb QW", Befehl::Fahren, 'b', true},
    {"xaqe QW", Befehl::Fahren, 'e', true},
    {"xaqr QW", Befehl::Fahren, 'r', true},
}};

// The highest target before the wrap that one wrap brings back onto the ring.
constexpr int kHoechstesZiel = 60;

bool offen = false;  // the console runs (its boxes and moves wait)

// A step the turn waits for, which a move by hand would overwrite, or a move
// under way that another would cut into.
bool SchrittOffen() {
    return OffenerRest() > 0 || EingangArmiert() || BauwuerfelArmiert() || ComputerZugLaeuft() || AutoFaehrt();
}

// The human, or a computer whose car is still in play.
bool KannBankrottGehen(const std::string& wer) {
    if (wer == "Spieler") return true;
    return wer.size() == 1 && wer[0] >= '1' && wer[0] <= '3' && ComputerImSpiel(wer[0] - '0');
}

// The typed number of fields, when it is a whole number (digits only) and the
// car's target after the first-round cut stays within what one wrap carries.
std::optional<int> Felder(const std::string& text, char buchstabe) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int n = 0;
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, n);
    if (fehler != std::errc() || rest != ende || n > kHoechstesZiel) return std::nullopt;
    const int ziel = Auto(buchstabe).Stand + n - (ErsteRundeBeendet ? 0 : 1);
    if (ziel < 1 || ziel > kHoechstesZiel) return std::nullopt;
    return n;
}

void Fahren(Form1& f, const Wort& w) {
    if (SchrittOffen()) return;
    const std::string text = plat::InputBox("Anzahl", "Cheaten");
    if (!BrettNochOffen(&f) || SchrittOffen()) return;
    const std::optional<int> n = Felder(text, w.autoBuchstabe);
    if (!n) return;
    Augenzahl = *n;
    if (w.alsComputer) {
        StoppGeplant = 1;
        KiZug = 1;
    }
    // While the car drives neither button may start another move. Afterwards
    // each gets back its state, but Fertig only where no throw, payment,
    // placement or building die holds it now.
    const bool fertig = f.Fertig.enabled();
    const bool wuerfel = f.WüButton.enabled();
    f.Fertig.setEnabled(false);
    f.WüButton.setEnabled(false);
    FahreAuto(w.autoBuchstabe);
    if (!BrettNochOffen(&f)) return;
    f.WüButton.setEnabled(wuerfel || BauwuerfelArmiert());
    f.Fertig.setEnabled(fertig && !f.WüButton.enabled() && FertigErlaubt());
}

void Ausfuehren(Form1& f, const Wort& w) {
    switch (w.befehl) {
    case Befehl::Bankrott: {
        const std::string wer = plat::InputBox("Wer");
        if (BrettNochOffen(&f) && !ComputerZugLaeuft() && KannBankrottGehen(wer)) SpielerBankrott(wer, 0);
        break;
    }
    case Befehl::Kasse:
        plat::MsgBox("C1:" + std::to_string(GeldC1) + " C2:" + std::to_string(GeldC2) + " C3:" +
                     std::to_string(GeldC3));
        break;
    case Befehl::GratisBauen:
        BauenKostenlos = true;
        break;
    case Befehl::Fahren:
        Fahren(f, w);
        break;
    }
}

void Konsole(Form1& f, int knopf) {
    // Inside a computer's move the console is silent: it shares that move's state.
    if (knopf != plat::RightButton || offen || ComputerZugLaeuft()) return;
    offen = true;
    struct Zu {
        ~Zu() { offen = false; }
    } zu;
    const std::string text = plat::InputBox(" ", " ");
    if (!BrettNochOffen(&f)) return;
    for (const Wort& w : kWoerter)
        if (w.text == text) {
            Ausfuehren(f, w);
            return;
        }
}

}  // namespace

void verbindeKonsole(Form1& f) {
    f.Label1.onMouseDown.add([&f](int knopf, int, double, double) { Konsole(f, knopf); });
}
