// What the computers' decisions share inside this folder: the mover and its
// working cash, the draws, and raising a building.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/kern.h"

// The computer whose move runs, as AktSpieler names it. Only "1", "2" and "3"
// name a computer: for anything else (the human's "s", a console move) the
// decisions do nothing at all.
class KiSpieler {
public:
    KiSpieler();
    explicit operator bool() const { return nummer_ != 0; }
    int nummer() const { return nummer_; }
    const std::string& code() const { return code_; }  // "c1" .. "c3"
    bool mein(brett::Hotel h) const { return Besitzer(h) == code_; }
    // Another player's plot: neither free nor the mover's own.
    bool fremd(brett::Hotel h) const { return !Besitzer(h).empty() && !mein(h); }
    int eigene() const;  // how many plots the mover owns

    // The working cash KiGeld: loaded from the mover's cash, written back at the end.
    void geldLaden() const { KiGeld = GeldComputer(nummer_); }
    void geldZurueck() const {
        if (nochDa()) GeldComputer(nummer_) = KiGeld;
    }
    // The game the decision began in still runs: the assistant's waits let
    // events run, and the game may have ended meanwhile.
    bool nochDa() const { return plat::loaded<Form1>() == brett_; }
    // The mover pays the bank out of KiGeld.
    static void zahltBank(int betrag) {
        KiGeld -= betrag;
        BankEingenommen += betrag;
    }

private:
    int nummer_ = 0;
    std::string code_;
    Form1* brett_ = nullptr;
};

// The hotels in the order the computers walk them when they choose a
// building or an entrance.
constexpr std::array<brett::Hotel, brett::kHotels> kKiReihenfolge = {
    brett::Boomerang, brett::President, brett::Etoile, brett::Waikiki,
    brett::Royal, brett::Fujijama, brett::TajMahal, brett::Safari};

// Catalogue rows of a hotel's main building and leisure park.
constexpr int HauptZeile(brett::Hotel h) { return katalog::kHotelTabelle[h].erstes; }
constexpr int ParkZeile(brett::Hotel h) {
    return katalog::kHotelTabelle[h].erstes + katalog::kHotelTabelle[h].anzahl - 1;
}

// ---- the draws: each first mixes the time of day into the generator ----
// A face 0 .. n - 1, each equally likely.
int KiFlaeche(int n);
// The yes/no draws by code, answered in ZufallJa: 2 says yes four times in
// five, 3 once in six, 0 once in eight. Any other code draws nothing. Returns 0.
int KiZufall(int code);
// The coin toss "kibaufeld": 0 or 1. Any other text draws nothing and gives 0.
int KiZufall(std::string_view code);
// The computer's building die: 1 normal price, 2 double price, 3 no building, 4 free.
int KiBauwuerfel();

// ---- buildings ----
// The building step of the mover on the building with that code: die,
// payment, the building raised and announced, or bankruptcy on a double
// price it cannot pay. Writes KiGeld back.
void KiBauen(const std::string& code);
// Raises the building of that catalogue row on the board (without enabling
// Fertig), marks it built and has the assistant say the text.
void KiErrichten(int zeile, const std::string& text);

// ---- plots ----
// Shows the plot of the hotel announced by that name as the computer's on
// the board and says so on the status line; an unknown name changes nothing.
void KiGrundstueckMeldung(const std::string& spieler, const std::string& name);
