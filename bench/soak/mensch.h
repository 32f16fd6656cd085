// A human who plays at random through the game's windows: he starts a game in
// the new-game dialog, throws when he likes, buys, builds, drags entrances
// onto the board, pays his notes, changes money, looks at his cards, now and
// then asks to quit and says "Nein", and ends his turns. His temper is drawn
// from the seed, so every seed plays one game, the same each time.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "orakel.h"
#include "platform/ui.h"

namespace soak {

class Mensch {
public:
    explicit Mensch(std::uint64_t seed);

    // From the start of the program to the board: the intro, the menu and
    // the new-game dialog. False when the board did not come.
    bool anfangen();
    // One action of his, or a short wait when there is nothing for him to do.
    void schritt();

    int wuerfe() const { return wuerfe_; }
    int tausche() const { return tausche_; }  // exchanges asked for
    // What he did last, oldest first.
    const std::deque<std::string>& protokoll() const { return protokoll_; }
    // What the game was set up with.
    std::string aufstellung() const;
    // Every action also goes to stderr as it is done.
    void mitschreiben(bool an) { mitschreiben_ = an; }
    // He tells the oracle what he does before he does it.
    void beobachten(Orakel& o) { orakel_ = &o; }
    // The soak's self-check: at the first nights he can pay, the game
    // declares him bankrupt instead. True once that has been done.
    void pleitePflanzen() { pleitePflanzen_ = true; }
    bool pleiteGepflanzt() const { return pleiteGepflanzt_; }

private:
    bool zieh(double p);
    int zahl(int n);  // 0 .. n - 1
    void denken();    // the clock moves on a little between two actions
    void merke(std::string was);
    bool klick(plat::Control& c, const std::string& was, Handlung h = Handlung::Keine, const std::string& text = {},
               int wert = 0);
    void naechteZahlen();

    bool antworten();
    bool endfenster();
    bool kartenfenster();
    bool tauschfenster();
    bool felddialog();
    bool platzieren();
    bool scheineZahlen();
    bool wuerfel();
    bool nebenbei();

    std::mt19937_64 zufall_;
    // The payment dialog opens while his car's landing waits: he answers it
    // from a timer of his own, which runs while he plays.
    plat::Timer zahler_{"soak zahlt", 150, true};
    Orakel* orakel_ = nullptr;
    bool pleitePflanzen_ = false, pleiteGepflanzt_ = false;
    struct Temperament {
        double kaufen, bauen, eingang, tauschen, karten, beenden;
        bool vorsichtig;  // buys and builds only with money to spare
        bool stark;       // a strong seat
    } t_{};
    int gegner_ = 0, schwierigkeit_ = 0, farbe_ = 0, dpi_ = 96;
    int wuerfe_ = 0, tausche_ = 0;
    std::map<std::string, int> versuche_;  // actions on the dialog open now
    std::set<std::string> gezogen_;        // what he thought of at this point of his turn
    int zugpunkt_ = -1;
    std::deque<std::string> protokoll_;
    bool mitschreiben_ = false;
};

}  // namespace soak
