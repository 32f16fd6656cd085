// One move of a car: sound, first-round rule, lap rules, squash, the drive
// field by field, and the landing for a computer or for the human.
#include "core/autos.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/assistent.h"
#include "core/form1.h"
#include "core/resbild.h"
#include "core/spielstand.h"
#include "core/zug.h"
#include "fields/dienste.h"
#include "opponents/ki.h"
#include "platform/system.h"

namespace {

// What differs between the cars.
struct AutoArt {
    char buchstabe;
    int ersteBildId;     // AUTO picture heading down; left, up, right follow
    bool rathausZuerst;  // the yellow car takes the town hall before the wrap
};
constexpr std::array<AutoArt, 4> kAutoArten = {{
    {'g', 125, true},
    {'e', 133, false},
    {'r', 137, false},
    {'b', 129, false},
}};

const AutoArt& Art(char b) {
    for (const AutoArt& a : kAutoArten)
        if (a.buchstabe == b) return a;
    return kAutoArten[0];
}

// Heading by the field just reached (row = field - 1): 0 down, 1 left, 2 up, 3 right.
constexpr std::array<int, 30> kRichtung = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                           2, 3, 3, 3, 3, 3, 3, 2, 2, 2, 3, 0, 0, 0, 3};

struct Quetschbar {
    int feld;
    const char* bild;
    int hoehe;  // squashed to, twips
};
constexpr std::array<Quetschbar, 4> kQuetschbar = {{
    {18, "royn1", 660},
    {19, "royn3", 560},
    {29, "fujih", 750},
    {30, "fujin2", 660},
}};

// Each car keeps what it squashed, so that two squashes that overlap are both
// undone by the car that made them. The record names the building, so that a
// squash left over from a game finds it again on the board of the next one.
struct Gequetscht {
    std::string name;
    int top = 0;
    double hoehe = 0;
};
std::array<Gequetscht, 4> gequetscht;  // by car, in the order of kAutoBuchstaben
std::string ueberfahrName;             // the building the squash timer shrinks

Gequetscht& GequetschtVon(char b) { return gequetscht[kAutoBuchstaben.find(b)]; }

constexpr int kSchritt = 5;  // twips per step of the drive

// The drive in progress: the fields from the start field to the target.
struct Fahrt {
    plat::Image* bild = nullptr;
    int ersteBildId = 0;
    int feld = 0, ziel = 0;
    bool legGewaehlt = false;
    int dx = 0, dy = 0;  // direction of the two legs towards the field
    bool aktiv = false;
};
Fahrt fahrt;
int fahrendeAutos = 0;  // car procedures that have not handed over their landing

// Counts one car procedure from its start until it hands over its landing.
class Unterwegs {
public:
    Unterwegs() { ++fahrendeAutos; }
    ~Unterwegs() { uebergeben(); }
    Unterwegs(const Unterwegs&) = delete;
    Unterwegs& operator=(const Unterwegs&) = delete;
    void uebergeben() {
        if (offen_) --fahrendeAutos;
        offen_ = false;
    }

private:
    bool offen_ = true;
};

bool HorizontalFertig(const plat::Image& b, double x) {
    return fahrt.dx > 0 ? b.left() >= x : b.left() <= x;
}
bool VertikalFertig(const plat::Image& b, double y) {
    return fahrt.dy > 0 ? b.top() >= y : b.top() <= y;
}

bool IstComputer(const std::string& code) {
    return code == "c1" || code == "c2" || code == "c3";
}

void StarteQuetschen(Form1& f, char b, AutoVerweise& a, int ziel) {
    for (const Quetschbar& q : kQuetschbar) {
        if (q.feld != ziel) continue;
        plat::Image* bild = f.gebaeudeBild(q.bild);
        if (!bild || !bild->visible()) return;
        UeberfahrBild = bild;
        UeberfahrTop = static_cast<int>(std::lround(bild->top()));
        UeberfahrHoehe = q.hoehe;
        ueberfahrName = q.bild;
        GequetschtVon(b) = {q.bild, UeberfahrTop, bild->height()};
        a.Ueberfahren = true;
        return;
    }
}

void QuetschenRueckgaengig(Form1& f, char b, AutoVerweise& a) {
    if (!a.Ueberfahren) return;
    a.Ueberfahren = false;
    const Gequetscht& g = GequetschtVon(b);
    plat::Image* bild = g.name.empty() ? nullptr : f.gebaeudeBild(g.name);
    if (!bild) return;
    if (g.name == ueberfahrName) {
        f.überfahR.setEnabled(false);
        UeberfahrBild = bild;
    }
    bild->setHeight(g.hoehe);
    bild->setTop(g.top);
}

void FelderHotels(int ziel) {
    FeldHotels = Spielfeld[ziel - 1].FeldSeiten;
    FeldHotel1.clear();
    FeldHotel2.clear();
    if (FeldHotels.empty()) return;
    switch (FeldHotels.front()) {
    case 'b': FeldHotel1 = "Boomerang"; break;
    case 'p': FeldHotel1 = "President"; break;
    case 'w': FeldHotel1 = "Waikiki"; break;
    case 't': FeldHotel1 = "Taj"; break;
    case 's': FeldHotel1 = "Safari"; break;
    }
    switch (FeldHotels.back()) {
    case 'f': FeldHotel2 = "Fujijama"; break;
    case 'l': FeldHotel2 = "Etoile"; break;
    case 'r': FeldHotel2 = "Royal"; break;
    }
}

// The computer's landing. Returns early once the computer is bankrupt or the
// game has ended.
void ComputerLandet(Form1* f, const std::string& buchstabe, AutoVerweise& a, int ziel) {
    const std::string code = a.AutoSpieler;
    auto weiter = [&] { return BrettNochOffen(f) && a.AutoSpieler == code; };
    KiMieteZahlen(buchstabe);
    if (!weiter()) return;
    KiEingangSetzen(false, buchstabe);
    if (!weiter()) return;
    FelderHotels(ziel);
    const std::string& art = a.FeldArt;
    if (art == "g") KiGrundstueckKaufen();
    else if (art == "b") kibaufeld();
    else if (art == "a") KiBauphase();
    else if (art == "e") KiEingangSetzen(true, buchstabe);
}

void SpielerLandet(Form1* f, const std::string& buchstabe, const AutoVerweise& a, Unterwegs& unterwegs) {
    BezahlenFertig = false;
    SpielerMietePruefen(buchstabe);
    plat::DoEvents();
    while (!BezahlenFertig && BrettNochOffen(f))
        plat::waitUntil([f] { return BezahlenFertig || !BrettNochOffen(f); }, 60000);
    if (!BrettNochOffen(f) || Verlierer == "Spieler") return;
    // The field has its say now: from here on the turn may be ended.
    unterwegs.uebergeben();
    FertigFreigeben();
    if (a.FeldArt == "e") EingangKostenlos = true;
    FeldDialogZeigen(a.FeldArt);
}

}  // namespace

bool BrettNochOffen(const Form1* f) {
    return f && plat::loaded<Form1>() == f;
}

void FahrtBeginnen(char buchstabe, int von, int bis) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    const AutoArt& art = Art(buchstabe);
    fahrt = Fahrt{&f->auto_(art.buchstabe), art.ersteBildId, von, bis, false, 0, 0, true};
}

bool FahrSchritt() {
    if (!fahrt.aktiv || !fahrt.bild) return true;
    plat::Image& b = *fahrt.bild;
    for (int n = 0; n < kFahrSchritteProBild; ++n) {
        const SpielfeldZeile& z = Spielfeld[fahrt.feld - 1];
        const double x = z.links, y = z.oben;
        if (!fahrt.legGewaehlt) {
            fahrt.dx = b.left() < x ? kSchritt : -kSchritt;
            fahrt.dy = b.top() < y ? kSchritt : -kSchritt;
            fahrt.legGewaehlt = true;
        }
        if (!HorizontalFertig(b, x)) {
            b.setLeft(b.left() + fahrt.dx);
            continue;
        }
        if (!VertikalFertig(b, y)) {
            b.setTop(b.top() + fahrt.dy);
            continue;
        }
        // Arrived at the field: turn to its heading.
        b.setPicture(LadeResBild(fahrt.ersteBildId + kRichtung[fahrt.feld - 1], "Auto"));
        b.refresh();
        fahrt.legGewaehlt = false;
        if (fahrt.feld >= fahrt.ziel) {
            fahrt.aktiv = false;
            return true;
        }
        ++fahrt.feld;
    }
    return false;
}

void UeberfahrSchritt(Form1& f) {
    plat::Image* bild = UeberfahrBild;
    if (!bild || ueberfahrName.empty() || f.gebaeudeBild(ueberfahrName) != bild) {
        f.überfahR.setEnabled(false);
        return;
    }
    bild->setStretch(true);
    bild->setHeight(bild->height() - 15);
    bild->setTop(bild->top() + 15);
    if (bild->height() <= UeberfahrHoehe) f.überfahR.setEnabled(false);
}

bool AutoFaehrt() { return fahrendeAutos > 0; }

void FahreAuto(char buchstabe) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    Unterwegs unterwegs;
    const AutoArt& art = Art(buchstabe);
    const std::string letter(1, art.buchstabe);
    AutoVerweise a = Auto(art.buchstabe);

    f->MMControl3.command("open");
    f->MMControl3.setWait(true);
    f->MMControl3.command("play");
    if (!BrettNochOffen(f)) return;
    f->MMControl3.command("close");

    if (!ErsteRundeBeendet) Augenzahl -= 1;
    a.Position = a.Stand + Augenzahl;

    auto rathaus = [&] {
        if (a.RathausPassiert || a.Position < 26) return;
        a.EingangDieseRunde.fill(false);
        a.RathausPassiert = true;
        if (AktSpieler != "s") return;
        AssistentSagt("Sie dürfen Eingänge kaufen.", 0);
        EingangGekauft.fill(false);
        EingangKnopfSetzen(true);
    };
    auto umlauf = [&] {
        if (a.Position < 31) return;
        a.Position -= 30;
        a.Stand = 1;
        a.BankPassiert = false;
        a.RathausPassiert = false;
        if (AktSpieler == "s") ++SpielerRunden;
    };
    for (;;) {
        AktSpieler = IstComputer(a.AutoSpieler) ? a.AutoSpieler.substr(1) : "s";
        if (art.rathausZuerst) {
            rathaus();
            umlauf();
        } else {
            umlauf();
            rathaus();
        }
        if (!BrettNochOffen(f)) return;
        if (!a.BankPassiert && a.Position >= 7) {
            BankAuszahlung(letter);
            if (!BrettNochOffen(f)) return;
        }
        bool besetzt = false;
        for (char anderer : kAutoBuchstaben)
            if (anderer != art.buchstabe && Auto(anderer).Position == a.Position) besetzt = true;
        if (!besetzt) break;
        ++a.Position;
    }
    // Only a console move can leave the board; it lands on the ring all the same.
    if (a.Position < 1 || a.Position > 30) a.Position = ((a.Position - 1) % 30 + 30) % 30 + 1;
    if (a.Stand < 1 || a.Stand > a.Position) a.Stand = a.Position;
    const int ziel = a.Position;

    QuetschenRueckgaengig(*f, art.buchstabe, a);
    StarteQuetschen(*f, art.buchstabe, a, ziel);

    FahrtBeginnen(art.buchstabe, a.Stand, ziel);
    while (!FahrSchritt()) {
        plat::waitBlocked(kFahrBildMs);
        if (!BrettNochOffen(f)) {
            fahrt.aktiv = false;
            return;
        }
    }
    // The building gives way once the car stands in front of it.
    if (a.Ueberfahren) f->überfahR.setEnabled(true);

    a.FeldArt = Spielfeld[ziel - 1].FeldArt;
    if (KiZug == 1) ComputerLandet(f, letter, a, ziel);
    else SpielerLandet(f, letter, a, unterwegs);
    // A game that ended during the landing has been reset: leave its state alone.
    if (!BrettNochOffen(f)) return;
    a.Stand = a.Position;
}

void FahreAutog() { FahreAuto('g'); }
void FahreAutoe() { FahreAuto('e'); }
void FahreAutor() { FahreAuto('r'); }
void FahreAutob() { FahreAuto('b'); }

void verbindeAutos(Form1& f) {
    f.überfahR.onTimer = [&f] { UeberfahrSchritt(f); };
}
