#include "orakel.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/kern.h"
#include "core/sprech.h"
#include "immer_fertig.h"
#include "platform/testing.h"

namespace soak {

using katalog::kGebaeude;
using katalog::kHotelTabelle;
using Stand = Orakel::Stand;

namespace {

constexpr long long kBankgeld = 2000;
constexpr int kBankfeld = 7;
constexpr int kMaxNaechte = 6;
// What the faces 1 to 6 of the human's building die ask of him, as a multiple
// of the price; -1 builds nothing.
constexpr std::array<int, 6> kBauFaktor = {1, -1, 0, 2, 1, 1};

std::string Name(int wer) { return wer == 0 ? "the human" : "computer " + std::to_string(wer); }
// The player an owner code names (the human's plots are "player1", his
// entrances "Spieler"); -1 for nobody.
int Wer(const std::string& code) {
    if (code == "player1" || code == "Spieler") return 0;
    if (code.size() == 2 && code[0] == 'c' && code[1] >= '1' && code[1] <= '3') return code[1] - '0';
    return -1;
}
std::string PlotCode(int wer) { return wer == 0 ? "player1" : "c" + std::to_string(wer); }
std::string EingangCode(int wer) { return wer == 0 ? "Spieler" : "c" + std::to_string(wer); }
std::string HotelName(int h) { return std::string(brett::kHotelName[h]); }

int Naechstes(const Stand& s, int h) {
    const katalog::HotelDaten& d = kHotelTabelle[h];
    for (int z = d.erstes; z < d.erstes + d.anzahl; ++z)
        if (!s.steht[z]) return z;
    return -1;
}
// The rate per night: that of the hotel's highest building standing.
int Rate(const Stand& s, int h) {
    const katalog::HotelDaten& d = kHotelTabelle[h];
    for (int z = d.erstes + d.anzahl - 1; z >= d.erstes; --z)
        if (s.steht[z]) return kGebaeude[z].nacht;
    return 0;
}
bool IstPark(int zeile) { return kGebaeude[zeile].stufe == katalog::Park; }
bool AmFeld(int h, int feld) {
    if (feld < 1 || feld > 30) return false;
    const std::string_view s = brett::kFelder[feld - 1].seiten;
    const char c = kHotelTabelle[h].buchstabe;
    return !s.empty() && (s.front() == c || s.back() == c);
}
char FeldArt(int feld) { return feld >= 1 && feld <= 30 ? brett::kFelder[feld - 1].art : 0; }

// The entrance of another player beside the field, where the mover stays.
struct Gast {
    int hotel = -1, wirt = -1, rate = 0;
};
Gast Fremd(const Stand& s, int feld, int mover) {
    for (const brett::Eingangsplatz& p : brett::kEingangsplaetze)
        if (p.feld == feld && s.belegt[p.nummer] && s.eingangVon[p.nummer] != EingangCode(mover))
            return {p.hotel, Wer(s.eingangVon[p.nummer]), Rate(s, p.hotel)};
    return {};
}
// The face a picture of the board's die shows, 1 to 6; 0 for none.
int Augen(const plat::Picture& bild) {
    static const std::array<plat::Picture, 6> gesichter = [] {
        std::array<plat::Picture, 6> g;
        for (int n = 0; n < 6; ++n) g[n] = LadeResBild(201 + n, "Wuerfel");
        return g;
    }();
    for (int n = 0; n < 6; ++n) {
        const plat::Picture& g = gesichter[n];
        bool gleich = bild.width() == g.width() && bild.height() == g.height();
        for (int y = 0; gleich && y < g.height(); ++y)
            for (int x = 0; gleich && x < g.width(); ++x)
                gleich = plat::testing::pixelAt(bild, x, y) == plat::testing::pixelAt(g, x, y);
        if (gleich) return n + 1;
    }
    return 0;
}

// A computer with one plot, President or L'Étoile, takes a free Boomerang,
// President or L'Étoile plot the forced way, at the forced price to nobody.
bool ZwangOhneVorbesitzer(const Stand& s, int k, int h) {
    int eigene = 0, gruppeA = 0;
    for (int n = 0; n < brett::kHotels; ++n)
        if (s.besitzer[n] == PlotCode(k)) {
            ++eigene;
            if (n == brett::President || n == brett::Etoile) ++gruppeA;
        }
    return eigene == 1 && gruppeA == 1 && (h == brett::Boomerang || h == brett::President || h == brett::Etoile);
}

Stand Aufnehmen() {
    Stand s;
    s.geld[0] = GeldSpieler;
    for (int k = 1; k <= 3; ++k) {
        s.geld[k] = GeldComputer(k);
        const char b = ComputerAuto(k);
        s.feld[k] = b ? Auto(b).Position : 0;
        s.dabei[k] = ComputerImSpiel(k);
    }
    if (!SpielerAuto.empty()) s.feld[0] = Auto(SpielerAuto.back()).Position;
    for (int h = 0; h < brett::kHotels; ++h) s.besitzer[h] = Besitzer(brett::Hotel(h));
    for (int z = 0; z < katalog::kAnzahlGebaeude; ++z) s.steht[z] = Steht(z);
    for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n) {
        s.belegt[n] = EingangBelegt[n];
        s.eingangVon[n] = EingangBesitzer[n];
    }
    if (plat::Form* v = immer_fertig::fenster("Verloren"))
        if (auto* zeile = dynamic_cast<plat::Label*>(v->find("Label1")))
            s.verloren = zeile->caption() == "Sie haben Verloren!";
    s.zugLaeuft = ComputerZugLaeuft();
    s.bauwuerfel = BauwuerfelArmiert();
    s.amZug = AmZug;
    s.rest = OffenerRest();
    s.bauWurf = BauWurf;
    s.kiBauWuerfel = KiBauWuerfel;
    if (Form1* f = plat::loaded<Form1>()) s.status = f->Label1.caption();
    if (Sprech* b = plat::loaded<Sprech>()) s.blase = b->Label1.caption();
    return s;
}

}  // namespace

long long ZahlNach(const std::string& text, const std::string& vorn) {
    const std::size_t i = text.find(vorn);
    if (i == std::string::npos) return -1;
    const char* anfang = text.c_str() + i + vorn.size();
    char* ende = nullptr;
    const long long v = std::strtoll(anfang, &ende, 10);
    return ende == anfang ? -1 : v;
}

// What one step should have done: the change of each player's cash, and which
// changes on the board a payment or a rule explains.
struct Orakel::Pruefung {
    Pruefung(const Stand& vorher, const Stand& nachher) : a(vorher), b(nachher) {}
    const Stand& a;  // before the step
    const Stand& b;  // after it
    std::array<long long, 4> soll{};
    std::array<std::string, 4> warum;
    std::array<bool, 4> erledigt{};  // a cash settled on its own (a computer's move, a bankruptcy)
    std::array<bool, brett::kHotels> plot{};
    std::array<bool, katalog::kAnzahlGebaeude> bau{};
    std::array<bool, brett::kLetzterPlatz + 1> platz{};
    long long faellig = -1, kasse = 0;  // a sum the human owed in this step, and his cash then
    Befund befund;

    // A sum due from the human: true when he pays it, false when he goes
    // bankrupt instead (rightly or not, which the bankruptcy check judges).
    bool faellt(long long geld, long long summe) {
        faellig = summe;
        kasse = geld;
        return geld >= summe && !b.verloren;
    }

    void buche(int wer, long long betrag, const std::string& wofuer) {
        if (wer < 0 || betrag == 0) return;
        soll[wer] += betrag;
        warum[wer] += (betrag > 0 ? " +" : " ") + std::to_string(betrag) + " " + wofuer + ";";
    }
    void melden(const std::string& art, const std::string& text) {
        if (befund.art.empty()) befund.art = art;
        befund.text += text + " ";
    }
    long long delta(int wer) const { return b.geld[wer] - a.geld[wer]; }
};

void Orakel::beginnen() {
    *this = Orakel{};
    vorher_ = Aufnehmen();
}

void Orakel::handlung(Handlung h, const std::string& was, int wert) {
    handlung_ = h;
    was_ = was;
    wert_ = wert;
    // The board's button opens the dialog for a paid entrance, unless a
    // computer's move holds it.
    if (h == Handlung::EingangKnopf && !ComputerZugLaeuft()) kostenlos_ = false;
    if (h == Handlung::EingangWahl)
        for (int n = 0; n < brett::kHotels; ++n)
            if (was == kHotelTabelle[n].name) frei_[n] = kostenlos_;
}

void Orakel::naechte(int naechte, int betrag) {
    naechte_ = naechte;
    naechteBetrag_ = betrag;
}

long long Orakel::fahrt(int wer, int von, int nach) {
    if (nach < von) {
        bank_[wer] = false;
        if (wer == 0) ++runden_;
    }
    if (bank_[wer] || nach < kBankfeld) return 0;
    bank_[wer] = true;
    return runden_ >= 1 ? kBankgeld : 0;
}

void Orakel::menschFaehrt(Pruefung& p) {
    const int feld = p.b.feld[0];
    const long long bank = fahrt(0, p.a.feld[0], feld);
    p.buche(0, bank, "at the bank");
    const Gast g = Fremd(p.a, feld, 0);
    if (g.hotel < 0) {
        if (naechteBetrag_ >= 0)
            p.melden("payment", "the human was asked " + std::to_string(naechteBetrag_) + " DM of nights at field " +
                                    std::to_string(feld) + ", where no entrance of another player stands.");
    } else if (naechteBetrag_ < 0) {
        p.melden("payment", "the human stopped at the " + HotelName(g.hotel) + " entrance of " + Name(g.wirt) +
                                " at field " + std::to_string(feld) + " and was asked no nights.");
    } else {
        const long long preis = naechte_ * static_cast<long long>(g.rate);
        if (naechte_ < 1 || naechte_ > kMaxNaechte || naechteBetrag_ != preis)
            p.melden("payment", "the payment dialog asks " + std::to_string(naechteBetrag_) + " DM for " +
                                    std::to_string(naechte_) + " nights in the " + HotelName(g.hotel) + " at " +
                                    std::to_string(g.rate) + " DM a night.");
        if (p.faellt(p.a.geld[0] + bank, preis)) {
            p.buche(0, -preis, std::to_string(naechte_) + " nights in the " + HotelName(g.hotel));
            p.buche(g.wirt, preis, "nights of the human");
        }
    }
    if (!p.b.verloren) kostenlos_ = FeldArt(feld) == 'e';
}

void Orakel::menschBaut(Pruefung& p, int zeile, int faktor) {
    if (zeile < 0 || faktor < 0) return;
    const long long preis = faktor * static_cast<long long>(kGebaeude[zeile].preis);
    const std::string was = std::string(kGebaeude[zeile].code) + (faktor == 2 ? " at the double price" : "");
    if (!p.faellt(p.a.geld[0], preis)) return;
    p.bau[zeile] = p.b.steht[zeile];
    if (!p.b.steht[zeile])
        p.melden("payment", "the human could pay " + std::to_string(preis) + " DM for " + was + " and it was not built.");
    p.buche(0, -preis, was);
    if (preis > 0 && p.b.status.rfind("Es wurde " + std::to_string(preis) + "DM ", 0) != 0)
        p.melden("payment", "the status line says \"" + p.b.status + "\" for a charge of " + std::to_string(preis) +
                                " DM for " + was + ".");
}

void Orakel::menschHandelt(Pruefung& p) {
    const Stand& a = p.a;
    const Stand& b = p.b;
    switch (handlung_) {
    case Handlung::Kaufen: {
        for (int h = 0; h < brett::kHotels; ++h) {
            if (was_.rfind(std::string(kHotelTabelle[h].name) + " ", 0) != 0) continue;
            const bool zwang = was_.ends_with("Zwangskaufen");
            const katalog::HotelDaten& d = kHotelTabelle[h];
            const int preis = zwang ? d.zwangspreis : d.grundpreis;
            if (a.geld[0] < preis) break;
            p.plot[h] = b.besitzer[h] == "player1";
            if (!p.plot[h]) {
                p.melden("payment", "the human could pay " + std::to_string(preis) + " DM for \"" + was_ +
                                        "\" and did not get the plot.");
                break;
            }
            offen_ = preis;
            offenAn_ = zwang ? Wer(a.besitzer[h]) : -1;
            if (b.status.find(" " + std::to_string(preis) + " DM bezahlen.") == std::string::npos)
                p.melden("payment", "\"" + was_ + "\" costs " + std::to_string(preis) + " DM; the status line says \"" +
                                        b.status + "\".");
        }
        break;
    }
    case Handlung::Schein:
        if (p.delta(0) == -wert_) {
            if (wert_ > offen_)
                p.melden("payment", "a note of " + std::to_string(wert_) + " DM was taken while " +
                                        std::to_string(offen_) + " DM were owed.");
            offen_ -= std::min(offen_, wert_);
            p.buche(0, -wert_, "a note");
            p.buche(offenAn_, wert_, "a note of the human's forced purchase");
        }
        break;
    case Handlung::Ablegen:
        for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n) {
            if (a.belegt[n] || !b.belegt[n] || b.eingangVon[n] != "Spieler") continue;
            p.platz[n] = true;
            const int h = brett::Platz(n)->hotel;
            if (!frei_[h]) p.buche(0, -kHotelTabelle[h].eingangspreis, "an entrance of the " + HotelName(h));
            break;
        }
        break;
    case Handlung::Wurf:
        menschFaehrt(p);
        break;
    case Handlung::Anbauen:
        bauHotel_ = -1;
        if (const katalog::HotelDaten* h = katalog::HotelVonKarte(was_)) {
            bauHotel_ = h->hotel;
            const int z = Naechstes(a, bauHotel_);
            if (z >= 0 && IstPark(z)) menschBaut(p, z, 1);
        }
        break;
    case Handlung::Bauwurf:
        // A die stopped before its first face spins on.
        if (b.bauwuerfel) break;
        if (b.bauWurf < 1 || b.bauWurf > 6) {
            p.melden("payment", "the building die stopped on no face (" + std::to_string(b.bauWurf) + ").");
        } else if (bauHotel_ >= 0) {
            menschBaut(p, Naechstes(a, bauHotel_), kBauFaktor[b.bauWurf - 1]);
        }
        break;
    case Handlung::Bauphase:
        for (int h = 0; h < brett::kHotels; ++h) {
            const int z = Naechstes(a, h);
            if (a.besitzer[h] == "player1" && z >= 0 && b.steht[z]) p.bau[z] = true;
        }
        break;
    default:
        break;
    }
}

void Orakel::computerZieht(Pruefung& p) {
    const Stand& a = p.a;
    const Stand& b = p.b;
    int k = 0;
    for (int n = std::max(1, a.amZug); n <= 3 && !k; ++n)
        if (a.dabei[n]) k = n;
    if (!k) return;
    const std::string ck = PlotCode(k);
    const int feld = b.feld[k];
    const char art = FeldArt(feld);
    const bool pleite = !b.dabei[k];
    const long long bank = fahrt(k, a.feld[k], feld);
    std::ostringstream wie;
    wie << "bank " << bank;

    long long grund = 0, bau = 0;
    for (int h = 0; h < brett::kHotels; ++h) {
        if (a.besitzer[h] == b.besitzer[h]) continue;
        if (pleite) {
            p.plot[h] = a.besitzer[h] == ck && b.besitzer[h].empty();
            continue;
        }
        if (b.besitzer[h] != ck || art != 'g' || !AmFeld(h, feld) || grund) continue;
        p.plot[h] = true;
        const katalog::HotelDaten& d = kHotelTabelle[h];
        const int von = Wer(a.besitzer[h]);
        grund = von >= 0 || ZwangOhneVorbesitzer(a, k, h) ? d.zwangspreis : d.kiGrundpreis;
        p.buche(von, grund, "the forced sale of the " + HotelName(h) + " plot");
        wie << ", plot " << HotelName(h) << ' ' << grund;
    }
    int gebaut = 0;
    bool doppelt = false;
    for (int z = 0; z < katalog::kAnzahlGebaeude; ++z) {
        if (a.steht[z] == b.steht[z]) continue;
        const int h = kGebaeude[z].hotel;
        if (pleite) {
            p.bau[z] = a.besitzer[h] == ck && !b.steht[z];
            continue;
        }
        if (!b.steht[z] || b.besitzer[h] != ck || Naechstes(a, h) != z || gebaut++) continue;
        p.bau[z] = true;
        const int w = b.kiBauWuerfel;
        if (art == 'a' || (art == 'b' && !IstPark(z) && w == 4)) bau = 0;
        else if (art == 'b' && (IstPark(z) || w == 1 || w == 2)) {
            doppelt = w == 2 && !IstPark(z);
            bau = (doppelt ? 2 : 1) * kGebaeude[z].kiPreis;
        }
        else p.bau[z] = false;  // no rule raises it here
        wie << ", " << kGebaeude[z].code << ' ' << bau;
    }
    std::vector<long long> eingaenge;
    for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n) {
        if (a.belegt[n] == b.belegt[n]) continue;
        const int h = brett::Platz(n)->hotel;
        if (pleite) {
            p.platz[n] = a.besitzer[h] == ck && !b.belegt[n];
            continue;
        }
        if (!b.belegt[n] || b.eingangVon[n] != ck || b.besitzer[h] != ck) continue;
        p.platz[n] = true;
        eingaenge.push_back(kHotelTabelle[h].eingangspreis);
        wie << ", entrance " << n << ' ' << eingaenge.back();
    }

    // The nights at another player's entrance, as many as the board's die shows.
    const Gast g = Fremd(a, feld, k);
    long long miete = 0;
    if (g.hotel >= 0) {
        const Form1* f = plat::loaded<Form1>();
        const int augen = f ? Augen(f->Picture8.picture()) : 0;
        if (!augen)
            p.melden("payment", "computer " + std::to_string(k) + " stopped at the " + HotelName(g.hotel) +
                                    " entrance of " + Name(g.wirt) + " and the die shows no nights.");
        miete = augen * static_cast<long long>(g.rate);
        wie << ", " << augen << " nights " << miete;
    }
    p.erledigt[k] = true;
    if (pleite) {
        const long long kasse = b.geld[k];
        const long long x = ZahlNach(b.blase, "Er konnte nicht eimal die Summe von ");
        // Out at the nights, the host gets nothing; else at the double price of a building.
        const bool anNaechten = g.hotel >= 0 && kasse < miete;
        bool grundDa = anNaechten && (x < 0 || x == miete);
        if (!anNaechten) {
            p.buche(g.wirt, miete, "nights of computer " + std::to_string(k));
            for (int h = 0; h < brett::kHotels && art == 'b' && b.kiBauWuerfel == 2 && !grundDa; ++h) {
                const int z = Naechstes(a, h);
                if (a.besitzer[h] != ck || z < 0 || IstPark(z)) continue;
                const long long zweifach = 2LL * kGebaeude[z].kiPreis;
                grundDa = (x < 0 || x == zweifach) && kasse <= zweifach;
            }
        }
        if (!grundDa)
            p.melden("bankruptcy", "computer " + std::to_string(k) + " went bankrupt at field " + std::to_string(feld) +
                                       " holding " + std::to_string(kasse) + " DM (" + wie.str() + "); the bubble says \"" +
                                       b.blase + "\".");
        return;
    }
    p.buche(g.wirt, miete, "nights of computer " + std::to_string(k));
    // Entrances bought at the bank come before the nights: the cash then lay
    // at most the bank's money above what it was.
    if (g.hotel >= 0 && a.geld[k] + bank < miete)
        p.melden("bankruptcy", "computer " + std::to_string(k) + " could not pay " + std::to_string(miete) +
                                   " DM of nights holding at most " + std::to_string(a.geld[k] + bank) +
                                   " DM and plays on.");
    if (doppelt && b.geld[k] <= 0)
        p.melden("bankruptcy", "computer " + std::to_string(k) + " paid the double price of " + std::to_string(bau) +
                                   " DM holding no more than that and plays on.");
    // A free-entrance field gives one of the new entrances for nothing.
    long long summe = 0;
    for (long long e : eingaenge) summe += e;
    const long long fest = bank - grund - bau - miete;
    bool passt = p.delta(k) == fest - summe;
    if (art == 'e')
        for (long long e : eingaenge) passt = passt || p.delta(k) == fest - summe + e;
    if (!passt)
        p.melden("payment", "computer " + std::to_string(k) + "'s cash went from " + std::to_string(a.geld[k]) + " to " +
                                std::to_string(b.geld[k]) + " DM in its move to field " + std::to_string(feld) +
                                " (kind " + std::string(1, art ? art : '?') + "); the rules say " + wie.str() + ".");
}

Orakel::Befund Orakel::pruefen() {
    const Stand b = Aufnehmen();
    Pruefung p(vorher_, b);
    menschHandelt(p);
    if (vorher_.zugLaeuft && !b.zugLaeuft) computerZieht(p);

    // The human out exactly when he could not pay what was due.
    if (b.verloren && !vorher_.verloren) {
        const long long x = ZahlNach(b.blase, "Sie konnten nicht einmal die Summe von ");
        if (p.faellig < 0)
            p.melden("bankruptcy", "the human went bankrupt with nothing due; the bubble says \"" + b.blase + "\".");
        else if (p.kasse >= p.faellig)
            p.melden("bankruptcy", "the human went bankrupt holding " + std::to_string(p.kasse) + " DM with " +
                                       std::to_string(p.faellig) + " DM due.");
        else if (x != p.faellig)
            p.melden("bankruptcy", "the human went bankrupt with " + std::to_string(p.faellig) +
                                       " DM due; the bubble says \"" + b.blase + "\".");
    } else if (!b.verloren && p.faellig >= 0 && p.kasse < p.faellig) {
        p.melden("bankruptcy", "the human could not pay " + std::to_string(p.faellig) + " DM holding " +
                                   std::to_string(p.kasse) + " DM and plays on.");
    }
    for (int w = 0; w < 4; ++w)
        if (!p.erledigt[w] && p.delta(w) != p.soll[w])
            p.melden("payment", Name(w) + "'s cash went from " + std::to_string(vorher_.geld[w]) + " to " +
                                    std::to_string(b.geld[w]) + " DM; the rules say" +
                                    (p.warum[w].empty() ? std::string(" no change;") : p.warum[w]));
    if (b.rest != offen_)
        p.melden("payment", "the screen asks for " + std::to_string(b.rest) + " DM of the plot; " +
                                std::to_string(offen_) + " DM are owed.");
    for (int h = 0; h < brett::kHotels; ++h)
        if (vorher_.besitzer[h] != b.besitzer[h] && !p.plot[h])
            p.melden("payment", "the " + HotelName(h) + " plot went from \"" + vorher_.besitzer[h] + "\" to \"" +
                                    b.besitzer[h] + "\" with no purchase the rules know.");
    for (int z = 0; z < katalog::kAnzahlGebaeude; ++z)
        if (vorher_.steht[z] != b.steht[z] && !p.bau[z])
            p.melden("payment", std::string(kGebaeude[z].code) + (b.steht[z] ? " was raised" : " went") +
                                    " with no payment the rules know.");
    for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n)
        if (vorher_.belegt[n] != b.belegt[n] && !p.platz[n])
            p.melden("payment", "the entrance at place " + std::to_string(n) + (b.belegt[n] ? " came" : " went") +
                                    " with no payment the rules know.");

    vorher_ = b;
    handlung_ = Handlung::Keine;
    naechteBetrag_ = -1;
    return p.befund;
}

}  // namespace soak
