#include "partie.h"

#include <array>
#include <sstream>

#include "core/kern.h"
#include "core/zug.h"
#include "fields/dienste.h"
#include "immer_fertig.h"
#include "mensch.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace soak {

namespace {

constexpr plat::Millis kTag = 24LL * 60 * 60 * 1000;
// No throw of the human for so long on the clock: the game stands still.
constexpr plat::Millis kStillstand = 30LL * 60 * 1000;

bool SpielLaeuft() {
    const plat::Form* menu = immer_fertig::fenster("Menu");
    const Form1* b = plat::loaded<Form1>();
    return !menu && b && b->isShown();
}

// Every player's cash, accounted for: what the players in the game hold
// equals the start money, plus what the bank paid out, less what was paid to
// it and what left with a bankrupt computer. Every other payment moves money
// between players. The human's notes add up to his cash.
class Kassenbuch {
public:
    void beginnen() {
        start_ = GeldSpieler;
        for (int k = 1; k <= 3; ++k) {
            imSpiel_[k] = ComputerImSpiel(k);
            if (imSpiel_[k]) start_ += GeldComputer(k);
        }
        aus0_ = BankAusgezahlt;
        ein0_ = BankEingenommen;
        raus_ = 0;
    }

    // "" while every DM is where it should be.
    std::string pruefen() {
        std::ostringstream f;
        long long summe = GeldSpieler;
        for (int k = 1; k <= 3; ++k) {
            if (imSpiel_[k] && !ComputerImSpiel(k)) {
                imSpiel_[k] = false;
                war_[k] = true;
                draussen_[k] = GeldComputer(k);
                raus_ += draussen_[k];
            }
            if (imSpiel_[k]) summe += GeldComputer(k);
            else if (war_[k] && GeldComputer(k) != draussen_[k])
                f << "computer " << k << " left the game with " << draussen_[k] << " DM and now holds "
                  << GeldComputer(k) << " DM. ";
        }
        const long long soll = start_ + (BankAusgezahlt - aus0_) - (BankEingenommen - ein0_) - raus_;
        if (summe != soll)
            f << "the players hold " << summe << " DM, the book says " << soll << " (start " << start_
              << ", bank paid out " << BankAusgezahlt - aus0_ << ", paid to the bank " << BankEingenommen - ein0_
              << ", left with bankrupt computers " << raus_ << "): " << (summe > soll ? "created " : "lost ")
              << (summe > soll ? summe - soll : soll - summe) << " DM. ";
        const long long scheine = 50LL * Scheine50 + 100LL * Scheine100 + 500LL * Scheine500 + 1000LL * Scheine1000 +
                                  5000LL * Scheine5000;
        if (scheine != GeldSpieler || Scheine50 < 0 || Scheine100 < 0 || Scheine500 < 0 || Scheine1000 < 0 ||
            Scheine5000 < 0)
            f << "the human's notes (" << Scheine50 << "x50 " << Scheine100 << "x100 " << Scheine500 << "x500 "
              << Scheine1000 << "x1000 " << Scheine5000 << "x5000) make " << scheine << " DM, his cash is "
              << GeldSpieler << ". ";
        return f.str();
    }

private:
    long long start_ = 0, aus0_ = 0, ein0_ = 0, raus_ = 0;
    std::array<bool, 4> imSpiel_{}, war_{};
    std::array<long long, 4> draussen_{};
};

// A message box that tells of a fault of the program.
bool Fehlerkasten(const std::string& text) {
    return text.find("Fehler") != std::string::npos || text.find("konnte nicht") != std::string::npos;
}

std::string Lage() {
    std::ostringstream o;
    o << "open:";
    for (plat::Form* f : plat::loadedForms())
        if (f->isShown()) o << ' ' << f->name();
    if (Form1* b = plat::loaded<Form1>())
        o << "; status \"" << b->Label1.caption() << "\"; die " << b->WüButton.caption()
          << (b->WüButton.enabled() ? " on" : " off") << ", Fertig " << (b->Fertig.enabled() ? "on" : "off")
          << (b->enabled() ? "" : ", board disabled");
    o << "; AmZug " << AmZug << ", AktSpieler \"" << AktSpieler << "\", WuerfelModus \"" << WuerfelModus
      << "\", rest to pay " << OffenerRest() << ", entrance armed " << EingangArmiert() << ", computers "
      << GegnerUebrig << "; cash " << GeldSpieler << " / " << GeldC1 << " / " << GeldC2 << " / " << GeldC3;
    return o.str();
}

// Counts what rises from one step to the next.
class Zaehler {
public:
    void zaehlen(Ergebnis& e) {
        std::array<int, 6> jetzt{};
        for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
            const std::string& b = Besitzer(h.hotel);
            if (b.empty()) continue;
            const int wer = b == "player1" ? 0 : 1;
            ++jetzt[wer];
            for (int z = h.erstes; z < h.erstes + h.anzahl; ++z) jetzt[2 + wer] += Steht(z);
        }
        for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n)
            if (EingangBelegt[n]) ++jetzt[EingangBesitzer[n] == "Spieler" ? 4 : 5];
        int* ziel[6] = {&e.grundstuecke[0], &e.grundstuecke[1], &e.gebaeude[0],
                        &e.gebaeude[1],     &e.eingaenge[0],    &e.eingaenge[1]};
        for (int i = 0; i < 6; ++i) {
            if (jetzt[i] > vorher_[i]) *ziel[i] += jetzt[i] - vorher_[i];
            vorher_[i] = jetzt[i];
        }
    }

private:
    std::array<int, 6> vorher_{};
};

std::string MitProtokoll(const std::string& befund, const Mensch& m) {
    std::string s = befund + "\n  " + Lage() + "\n  the human's last actions:";
    for (const std::string& z : m.protokoll()) s += "\n    " + z;
    return s;
}

}  // namespace

Ergebnis Partie(std::uint64_t seed, int maxRunden, bool mitschreiben, bool unverbucht) {
    Ergebnis e;
    plat::testing::restartRnd();
    plat::testing::restartTimeOfDay();
    plat::clock::advance(plat::Millis(seed % kTag));
    const plat::Millis beginn = plat::now();
    Mensch mensch(seed);
    mensch.mitschreiben(mitschreiben);
    e.aufstellung = mensch.aufstellung();
    auto ende = [&](std::string ausgang, std::string befund = {}) {
        e.ausgang = std::move(ausgang);
        if (!befund.empty()) e.befund = MitProtokoll(befund, mensch);
        e.runden = mensch.wuerfe();
        e.tausche = mensch.tausche();
        e.uhrMs = plat::now() - beginn;
        return e;
    };
    if (!mensch.anfangen()) return ende("nostart", "the board did not come from the new-game dialog");

    Kassenbuch kasse;
    kasse.beginnen();
    Zaehler zaehler;
    const int gegner = GegnerUebrig;
    bool verloren = false, gewonnen = false;
    std::size_t kaesten = 0;
    plat::Millis letzterWurf = plat::now();
    int wuerfe = 0;
    for (;;) {
        if (!SpielLaeuft() && immer_fertig::fenster("Menu")) break;
        mensch.schritt();
        ++e.schritte;
        if (unverbucht && mensch.wuerfe() > 0 && SpielLaeuft()) {
            unverbucht = false;
            GeldSpieler += 100;
            ++Scheine100;
        }
        const auto& boxen = plat::testing::messages();
        for (; kaesten < boxen.size(); ++kaesten)
            if (Fehlerkasten(boxen[kaesten])) return ende("errorbox", "a message box: \"" + boxen[kaesten] + "\"");
        if (plat::Form* v = immer_fertig::fenster("Verloren")) {
            auto* zeile = dynamic_cast<plat::Label*>(v->find("Label1"));
            if (zeile && zeile->caption() == "Sie haben Verloren!") verloren = true;
        }
        if (immer_fertig::fenster("Gewinn")) gewonnen = true;
        // Until the human is out or the game is reset, every DM is counted.
        if (SpielLaeuft() && !verloren && !gewonnen) {
            const std::string fehler = kasse.pruefen();
            if (!fehler.empty()) return ende("money", fehler);
            zaehler.zaehlen(e);
            e.pleiten = gegner - GegnerUebrig;
        }
        if (mensch.wuerfe() != wuerfe) {
            wuerfe = mensch.wuerfe();
            letzterWurf = plat::now();
        }
        if (wuerfe > maxRunden)
            return ende("hang", "no end after " + std::to_string(maxRunden) + " turns of the human");
        if (plat::now() - letzterWurf > kStillstand)
            return ende("hang", "nothing moved on for " + std::to_string(kStillstand / 60000) + " minutes on the clock");
    }
    if (gewonnen == verloren)
        return ende("noend", gewonnen ? "both the win and the loss screen" : "the game ended without an end screen");
    return ende(gewonnen ? "won" : "lost");
}

}  // namespace soak
