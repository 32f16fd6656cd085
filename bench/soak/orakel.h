// The soak's own account of every payment, from the catalogue and the rules,
// never from the game's counters: after every step of the human it works out
// what each player's cash must have become from what changed on the board
// (cars, plots, buildings, entrances, who is still in) and from what the
// screen showed the human, and says where a payment or a bankruptcy differs.
#pragma once

#include <array>
#include <string>

#include "core/brett.h"
#include "core/eingangsplaetze.h"
#include "core/katalog.h"

namespace soak {

// The human's actions that may move money, as he tells them before he acts.
enum class Handlung {
    Keine,
    Kaufen,        // a plot button of the money-field dialog (its caption)
    Schein,        // a note of that value towards the plot's price
    EingangKnopf,  // "Eingänge Kaufen" on the board
    EingangWahl,   // a hotel in the entrance dialog (its caption)
    Ablegen,       // the entrance token dropped on the board
    Wurf,          // the move die stopped: the car goes
    Anbauen,       // "Anbauen" in the build-field dialog (the card shown)
    Bauwurf,       // the building die stopped
    Bauphase,      // a hotel in the free building phase
};

// The number in a text after a prefix; -1 when the text does not hold it.
long long ZahlNach(const std::string& text, const std::string& vorn);

class Orakel {
public:
    struct Stand {
        std::array<long long, 4> geld{};  // the human, computers 1 to 3
        std::array<std::string, brett::kHotels> besitzer;
        std::array<bool, katalog::kAnzahlGebaeude> steht{};
        std::array<bool, brett::kLetzterPlatz + 1> belegt{};
        std::array<std::string, brett::kLetzterPlatz + 1> eingangVon;
        std::array<int, 4> feld{};     // where each player's car stands
        std::array<bool, 4> dabei{};   // the computers in play
        bool verloren = false;         // the human's loss screen
        bool zugLaeuft = false;        // a computer's move is under way
        bool bauwuerfel = false;       // the building die is armed (or spins)
        int amZug = 0, rest = 0, bauWurf = 0, kiBauWuerfel = 0;
        std::string status, blase;     // the status line and the assistant's bubble
    };
    struct Befund {
        std::string art;   // "" while all is well, else "payment" or "bankruptcy"
        std::string text;
    };

    // The board has just come up.
    void beginnen();
    void handlung(Handlung h, const std::string& was = {}, int wert = 0);
    // The nights the payment dialog asks of him, read off it before he pays.
    void naechte(int naechte, int betrag);
    // After each step of the human.
    Befund pruefen();

private:
    struct Pruefung;
    // The bank's money for a car's drive, counting the human's laps.
    long long fahrt(int wer, int von, int nach);
    void menschHandelt(Pruefung& p);
    void menschFaehrt(Pruefung& p);
    void menschBaut(Pruefung& p, int zeile, int faktor);
    void computerZieht(Pruefung& p);

    Stand vorher_;
    Handlung handlung_ = Handlung::Keine;
    std::string was_;
    int wert_ = 0;
    int naechte_ = 0, naechteBetrag_ = -1;  // -1: no nights asked in this step
    int runden_ = 0;                        // the human's laps, counted here
    std::array<bool, 4> bank_{};            // each car has been paid at the bank in this lap
    int offen_ = 0, offenAn_ = -1;          // the plot price still owed, and to whom (-1 the bank)
    bool kostenlos_ = false;                // the entrance dialog came from a free-entrance field
    std::array<bool, brett::kHotels> frei_{};  // the armed entrance of that hotel is free
    int bauHotel_ = -1;
};

}  // namespace soak
