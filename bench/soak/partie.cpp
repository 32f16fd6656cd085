#include "partie.h"

#include <array>
#include <cctype>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "core/kern.h"
#include "core/zug.h"
#include "fields/dienste.h"
#include "frontend/bestenliste.h"
#include "frontend/gewinn.h"
#include "immer_fertig.h"
#include "mensch.h"
#include "orakel.h"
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

// The game's state is this game's until the end screens give way to the menu.
bool StandGilt() { return plat::loaded<Form1>() && !immer_fertig::fenster("Menu"); }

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
bool Fehlerkasten(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text.find("fehler") != std::string::npos || text.find("konnte nicht") != std::string::npos;
}

// The list of the best is full before the game, so that a win is entered
// into a full list (or falls off its end).
constexpr std::pair<const char*, int> kBeste[kBestenPlaetze] = {
    {"Alwine", 100000}, {"Bertold", 90000}, {"Cäcilie", 80000}, {"Dragomir", 70000}, {"Edeltraud", 60000},
    {"Fridolin", 50000}, {"Gunhild", 40000}, {"Hademar", 30000}, {"Irmelin", 20000}};

void BesteFuellen() {
    Programmpfad = plat::programFolder();
    for (const auto& [name, punkte] : kBeste) BestenlisteAktualisieren(name, punkte);
}

// After the win: the list holds the nine best of the old list and the new score.
std::string BesteGeprueft() {
    const std::string zeile = plat::the<Gewinn>().Label3.caption();
    const std::size_t i = zeile.rfind("   ");
    const long long punkte = i == std::string::npos ? -1 : std::strtoll(zeile.c_str() + i + 3, nullptr, 10);
    std::vector<std::pair<std::string, long long>> soll;
    bool drin = false;
    for (const auto& [name, p] : kBeste) {
        if (!drin && punkte > p) {
            soll.emplace_back(SpielerName, punkte);
            drin = true;
        }
        soll.emplace_back(name, p);
    }
    soll.resize(kBestenPlaetze);
    std::ostringstream ist;
    bool gleich = true;
    const std::vector<BestenEintrag> liste = BestenlisteAusDatei();
    for (std::size_t n = 0; n < std::max(liste.size(), soll.size()); ++n) {
        const bool da = n < liste.size();
        if (da) ist << " " << liste[n].name << ":" << liste[n].wert;
        gleich = gleich && da && n < soll.size() && liste[n].name == soll[n].first &&
                 std::strtoll(liste[n].wert.c_str(), nullptr, 10) == soll[n].second;
    }
    if (gleich) return {};
    return "after a win of " + std::to_string(punkte) + " points (\"" + zeile + "\") the list of the best reads" + ist.str();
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

// The self-checks' faults, planted once the human has thrown (the faulty
// bankruptcy is the human's own, at his first nights he can pay). True once
// planted.
bool Pflanzen(std::string_view pflanze, const Mensch& m, std::array<std::string, brett::kHotels>& besitzer) {
    if (pflanze == "uncharged") {
        // The first plot a computer buys costs it nothing and is booked nowhere.
        for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
            const std::string jetzt = Besitzer(h.hotel), vorher = std::exchange(besitzer[h.hotel], jetzt);
            int* geld = GeldVonCode(jetzt);
            if (!vorher.empty() || !geld) continue;
            *geld += h.kiGrundpreis;
            BankEingenommen -= h.kiGrundpreis;
            return true;
        }
        return false;
    }
    if (m.wuerfe() == 0) return false;
    if (pflanze == "unbooked") {
        GeldSpieler += 100;
        ++Scheine100;
    } else if (pflanze == "errorbox") {
        plat::MsgBox("Programmfehler in geldfeld: vom Soak gepflanzt");
    } else if (pflanze == "end" && !immer_fertig::fenster("geldfeld")) {
        // The money field's own error path: a car it does not know.
        const std::string auto_ = std::exchange(SpielerAuto, "autox");
        FeldDialogZeigen("g");
        SpielerAuto = auto_;
    } else {
        return false;
    }
    return true;
}

}  // namespace

Ergebnis Partie(std::uint64_t seed, int maxRunden, bool mitschreiben, std::string_view pflanze) {
    Ergebnis e;
    plat::testing::restartRnd();
    plat::testing::restartTimeOfDay();
    plat::clock::advance(plat::Millis(seed % kTag));
    const plat::Millis beginn = plat::now();
    Mensch mensch(seed);
    mensch.mitschreiben(mitschreiben);
    Orakel orakel;
    mensch.beobachten(orakel);
    if (pflanze == "bankrupt") mensch.pleitePflanzen();
    bool gepflanzt = false;
    e.aufstellung = mensch.aufstellung();
    auto ende = [&](std::string ausgang, std::string befund = {}) {
        e.ausgang = std::move(ausgang);
        if (!befund.empty()) e.befund = MitProtokoll(befund, mensch);
        e.runden = mensch.wuerfe();
        e.tausche = mensch.tausche();
        e.uhrMs = plat::now() - beginn;
        return e;
    };
    BesteFuellen();
    if (!mensch.anfangen()) return ende("nostart", "the board did not come from the new-game dialog");

    Kassenbuch kasse;
    kasse.beginnen();
    orakel.beginnen();
    Zaehler zaehler;
    const int gegner = GegnerUebrig;
    bool verloren = false, gewonnen = false;
    std::size_t kaesten = 0;
    plat::Millis letzterWurf = plat::now();
    int wuerfe = 0;
    std::array<std::string, brett::kHotels> besitzer;
    for (;;) {
        if (!SpielLaeuft() && immer_fertig::fenster("Menu")) break;
        mensch.schritt();
        ++e.schritte;
        if (!gepflanzt && SpielLaeuft()) gepflanzt = Pflanzen(pflanze, mensch, besitzer);
        const auto& boxen = plat::testing::messages();
        if (kaesten < boxen.size() && plat::testing::programEnded())
            return ende("programend", "the program ended during the game, after the box \"" + boxen.back() + "\"");
        for (; kaesten < boxen.size(); ++kaesten)
            if (Fehlerkasten(boxen[kaesten])) return ende("errorbox", "a message box: \"" + boxen[kaesten] + "\"");
        // Every DM is counted and every payment judged until the game is
        // reset, the step that opens an end screen included.
        if (StandGilt()) {
            if (const std::string fehler = kasse.pruefen(); !fehler.empty()) return ende("money", fehler);
            if (const Orakel::Befund b = orakel.pruefen(); !b.art.empty()) return ende(b.art, b.text);
            zaehler.zaehlen(e);
            e.pleiten = gegner - GegnerUebrig;
        }
        if (plat::Form* v = immer_fertig::fenster("Verloren")) {
            auto* zeile = dynamic_cast<plat::Label*>(v->find("Label1"));
            if (zeile && zeile->caption() == "Sie haben Verloren!") verloren = true;
        }
        if (!gewonnen && immer_fertig::fenster("Gewinn")) {
            gewonnen = true;
            if (const std::string fehler = BesteGeprueft(); !fehler.empty()) return ende("besten", fehler);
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
    if (!pflanze.empty() && !gepflanzt && !mensch.pleiteGepflanzt()) return ende("unplanted");
    if (gewonnen == verloren)
        return ende("noend", gewonnen ? "both the win and the loss screen" : "the game ended without an end screen");
    return ende(gewonnen ? "won" : "lost");
}

}  // namespace soak
