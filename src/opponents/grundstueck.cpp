// A computer on a money field buys the free plot beside it or takes another
// owner's unbuilt plot by forced sale, by the rule table for the number of
// plots it owns. At most one plot changes hands per call.
#include <array>
#include <span>
#include <utility>

#include "fields/dienste.h"
#include "opponents/intern.h"

namespace {

using namespace brett;

enum Gruppe { A, B, C };
constexpr Gruppe GruppeVon(Hotel h) {
    if (h == President || h == Etoile) return A;
    if (h == Safari || h == TajMahal) return C;
    return B;
}
int& Anzahl(int gruppe) { return gruppe == A ? AnzGrpA : gruppe == B ? AnzGrpB : AnzGrpC; }

// Money classes: cash up to bis is the class; above the last row, 5. Below
// class 2 a computer buys nothing.
struct GeldGrenze {
    int bis, stufe;
};
constexpr std::array<GeldGrenze, 4> kGeldStufen = {{{0, 0}, {700, 1}, {2150, 2}, {5000, 3}}};
constexpr int kMindestStufe = 2;

int Stufe(int geld) {
    for (const GeldGrenze& g : kGeldStufen)
        if (geld <= g.bis) return g.stufe;
    return 5;
}

// The name the status line announces after a new and after a forced purchase.
struct Namen {
    std::string_view neu, zwang;
};
constexpr std::array<Namen, kHotels> kNamen = {{
    {"Boomerang", "Boomerang"}, {"Fujijama", "Fujijama"}, {"President", "President"},
    {"Étoile", "Etoile"}, {"Royal", "Royal"}, {"Waikiki", "Waikiki"},
    {"Taj Mahal", "Taj"}, {"Safari", "Safari"},
}};

enum class Ende { Weiter, Stopp, Gekauft };
enum class Kauf { Keiner, Neu, Zwang };

// What a row does in one state of the plot: its checks in order (a failed
// cash check or draw stops the decision, a failed three-in-five draw goes on
// with the next row), then the purchase, or without one the row's end.
struct Zweig {
    int geld = 0;   // cash at least this
    int zieh = -1;  // KiZufall with this code says yes
    bool dreiAusFuenf = false;
    Kauf kauf = Kauf::Keiner;
    Ende sonst = Ende::Weiter;
    std::string_view name = {};  // announced in place of the hotel's name
};
constexpr Zweig kWeiter{};
constexpr Zweig kStopp{.sonst = Ende::Stopp};
constexpr Zweig kNeu{.kauf = Kauf::Neu};
constexpr Zweig kZwang{.kauf = Kauf::Zwang};

struct Bedingung {
    enum Art { Keine, NichtMein, Weniger, Mindestens } art = Keine;
    int was = 0;  // the hotel, or the group whose count is compared
    int n = 0;
};
constexpr Bedingung NichtMein(Hotel h) { return {Bedingung::NichtMein, h}; }
constexpr Bedingung Weniger(Gruppe g, int n) { return {Bedingung::Weniger, g, n}; }
constexpr Bedingung Mindestens(Gruppe g, int n) { return {Bedingung::Mindestens, g, n}; }

// A row applies when the field has the hotel's plot and every condition
// holds. Its checks come first (failing: stop), then the branch of the
// plot's state: free; another owner's with no main building; the mover's own
// with no main building; any plot whose main building stands.
struct Regel {
    Hotel hotel;
    std::array<Bedingung, 4> bedingungen;
    int geld;
    int zieh;
    Zweig frei, fremd, eigen = kWeiter, gebaut = kWeiter;
};
constexpr int kOhne = -1;

// The computer owns no plot.
constexpr std::array<Regel, 8> kT0 = {{
    {Boomerang, {NichtMein(Fujijama)}, 600, kOhne, kNeu, kZwang},
    {President, {NichtMein(Royal)}, 4500, kOhne, {.dreiAusFuenf = true, .kauf = Kauf::Neu}, kZwang},
    {Etoile, {}, 3900, kOhne, kNeu, {.kauf = Kauf::Zwang, .name = "Étoile"}},
    {Waikiki, {NichtMein(Royal)}, 2500, kOhne, {.zieh = 2, .kauf = Kauf::Neu}, kZwang},
    {Royal, {NichtMein(Waikiki)}, 2500, kOhne, {.zieh = 2, .kauf = Kauf::Neu}, kZwang},
    {Fujijama, {NichtMein(Boomerang)}, 1000, kOhne, {.zieh = 2, .kauf = Kauf::Neu}, kZwang},
    {Safari, {}, 2000, 3, kNeu, {.zieh = 2, .kauf = Kauf::Zwang}, {.zieh = 2}},
    {TajMahal, {}, 1500, 3, kNeu, {.zieh = 2, .kauf = Kauf::Zwang}, {.zieh = 2, .sonst = Ende::Stopp}, kStopp},
}};

// The computer owns one plot. Boomerang, President and L'Étoile are bought
// new only while it owns no plot of group A; with one, a free plot of these
// goes the forced way, paid to nobody.
constexpr std::array<Regel, 11> kT1 = {{
    {Boomerang, {NichtMein(Fujijama), Weniger(A, 1)}, 1000, kOhne, kNeu, kZwang},
    {Boomerang, {NichtMein(Fujijama), Mindestens(A, 1)}, 1000, kOhne, kZwang, kZwang},
    {President, {NichtMein(Royal), Weniger(A, 1)}, 5000, kOhne, {.dreiAusFuenf = true, .kauf = Kauf::Neu}, kZwang},
    {President, {NichtMein(Royal), Mindestens(A, 1)}, 5000, kOhne, kZwang, kZwang},
    {Etoile, {NichtMein(TajMahal), Weniger(A, 1)}, 3000, kOhne, kNeu, kZwang},
    {Etoile, {NichtMein(TajMahal), Mindestens(A, 1)}, 3000, kOhne, kZwang, kZwang},
    {Waikiki, {NichtMein(Royal), Weniger(B, 2), NichtMein(Waikiki)}, 0, kOhne,
     {.geld = 5000, .kauf = Kauf::Neu}, {.zieh = 2, .kauf = Kauf::Zwang}},
    {Royal, {NichtMein(President), NichtMein(Waikiki), Weniger(B, 2), NichtMein(Royal)}, 0, kOhne,
     {.geld = 5000, .kauf = Kauf::Neu}, {.zieh = 2, .kauf = Kauf::Zwang}},
    {Fujijama, {NichtMein(Boomerang), Weniger(B, 2), NichtMein(Fujijama)}, 0, kOhne,
     {.geld = 1000, .kauf = Kauf::Neu}, {.zieh = 2, .kauf = Kauf::Zwang}},
    {Safari, {Weniger(C, 1)}, 4000, kOhne, kNeu, {.zieh = 2, .kauf = Kauf::Zwang}, {.zieh = 2}},
    {TajMahal, {NichtMein(Etoile), Weniger(C, 1)}, 3000, kOhne, kNeu, {.zieh = 2, .kauf = Kauf::Zwang},
     {.zieh = 2, .sonst = Ende::Stopp}, kStopp},
}};

// The computer owns two plots and the human has completed more than four
// laps: free plots only.
constexpr std::array<Regel, 6> kT2 = {{
    {Boomerang, {NichtMein(Fujijama), Weniger(A, 3)}, 1100, kOhne, kNeu, kStopp, kStopp, kStopp},
    {President, {NichtMein(Royal), Weniger(A, 3)}, 6000, kOhne, kNeu, kStopp, kStopp, kStopp},
    {Etoile, {NichtMein(TajMahal), Weniger(A, 3)}, 5500, kOhne, kNeu, kStopp, kStopp, kStopp},
    {Waikiki, {NichtMein(Royal), Weniger(B, 4)}, 5000, kOhne, {.zieh = 0, .kauf = Kauf::Neu}, kStopp, kStopp, kStopp},
    {Royal, {NichtMein(President), NichtMein(Waikiki), Weniger(B, 4)}, 4000, kOhne,
     {.zieh = 0, .kauf = Kauf::Neu}, kStopp, kStopp, kStopp},
    {Fujijama, {NichtMein(Boomerang), Weniger(B, 4)}, 3000, kOhne, {.zieh = 0, .kauf = Kauf::Neu}, kStopp, kStopp, kStopp},
}};
constexpr int kT2AbRunden = 5;  // laps of the human

std::span<const Regel> Tabelle(int grundstuecke) {
    if (grundstuecke == 0) return kT0;
    if (grundstuecke == 1) return kT1;
    if (grundstuecke == 2 && SpielerRunden >= kT2AbRunden) return kT2;
    return {};
}

bool AmFeld(Hotel h) {
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    return (d.seite == 1 ? FeldHotel1 : FeldHotel2) == d.feldname;
}

bool Gilt(const Regel& r, const KiSpieler& ki) {
    if (!AmFeld(r.hotel)) return false;
    for (const Bedingung& b : r.bedingungen) {
        switch (b.art) {
        case Bedingung::Keine: break;
        case Bedingung::NichtMein: if (ki.mein(Hotel(b.was))) return false; break;
        case Bedingung::Weniger: if (Anzahl(b.was) >= b.n) return false; break;
        case Bedingung::Mindestens: if (Anzahl(b.was) < b.n) return false; break;
        }
    }
    return true;
}

// The three-in-five draw: yes for the faces 0, 1 and 4.
bool DreiAusFuenf() {
    const int f = KiFlaeche(5);
    return f == 0 || f == 1 || f == 4;
}

// Buys the row's plot; false when the game ended during the forced sale.
bool Kaufen(const KiSpieler& ki, Hotel h, Kauf kauf, std::string_view name) {
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    if (kauf == Kauf::Neu) {
        ki.zahltBank(d.kiGrundpreis);
    } else {
        const std::string alterBesitzer = Besitzer(h);
        Zwangsverkauf(d.zwangspreis, alterBesitzer, std::string(d.verkauf));
        if (!ki.nochDa()) return false;
    }
    Besitzer(h) = ki.code();
    if (name.empty()) name = kauf == Kauf::Neu ? kNamen[h].neu : kNamen[h].zwang;
    KiGrundstueckMeldung(AktSpieler, std::string(name));
    KiGekauft = 1;
    return true;
}

Ende Folgen(const Zweig& z, const KiSpieler& ki, Hotel h) {
    if (z.geld && KiGeld < z.geld) return Ende::Stopp;
    if (z.zieh != kOhne) {
        KiZufall(z.zieh);
        if (!ZufallJa) return Ende::Stopp;
    }
    if (z.dreiAusFuenf && !DreiAusFuenf()) return Ende::Weiter;
    if (z.kauf == Kauf::Keiner) return z.sonst;
    return Kaufen(ki, h, z.kauf, z.name) ? Ende::Gekauft : Ende::Stopp;
}

Ende Anwenden(const Regel& r, const KiSpieler& ki) {
    if (KiGeld < r.geld) return Ende::Stopp;
    if (r.zieh != kOhne) {
        KiZufall(r.zieh);
        if (!ZufallJa) return Ende::Stopp;
    }
    const bool ohneHaupt = !Steht(HauptZeile(r.hotel));
    if (Besitzer(r.hotel).empty()) return Folgen(r.frei, ki, r.hotel);
    if (ohneHaupt && !ki.mein(r.hotel)) return Folgen(r.fremd, ki, r.hotel);
    if (ohneHaupt) return Folgen(r.eigen, ki, r.hotel);
    return Folgen(r.gebaut, ki, r.hotel);
}

}  // namespace

void KiGrundstueckKaufen() {
    const KiSpieler ki;
    if (!ki) return;
    AnzGrpA = AnzGrpB = AnzGrpC = 0;
    KiGekauft = 0;
    ki.geldLaden();
    GeldStufe = Stufe(KiGeld);
    if (GeldStufe < kMindestStufe) return;
    for (int h = 0; h < kHotels; ++h)
        if (ki.mein(Hotel(h))) ++Anzahl(GruppeVon(Hotel(h)));
    KiGrundstuecke = AnzGrpA + AnzGrpB + AnzGrpC;
    for (const Regel& r : Tabelle(KiGrundstuecke)) {
        if (!Gilt(r, ki)) continue;
        if (KiGekauft == 1) break;
        const Ende e = Anwenden(r, ki);
        if (!ki.nochDa()) return;
        if (e == Ende::Stopp) break;
    }
    ki.geldZurueck();
}

void KiGrundstueckMeldung(const std::string& spieler, const std::string& name) {
    static constexpr std::pair<std::string_view, Hotel> kLabels[] = {
        {"Boomerang", Boomerang}, {"President", President}, {"Royal", Royal},
        {"Étoile", Etoile}, {"Etoile", Etoile}, {"Taj Mahal", TajMahal}, {"Taj", TajMahal},
        {"Safari", Safari}, {"Fujijama", Fujijama}, {"Waikiki", Waikiki},
    };
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    for (const auto& [n, h] : kLabels) {
        if (n != name) continue;
        f->besitzerLabel[h]->setVisible(true);
        f->besitzerLabel[h]->setCaption("Computer " + spieler);
        f->Label1.setCaption("Der Computer " + spieler + " hat das Grundstück von " + name + " erworben.");
    }
}
