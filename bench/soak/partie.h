// One whole game of the soak, from the intro to the menu after the end
// screens, with the money counted after every step of the human.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

struct Ergebnis {
    std::string ausgang;  // "won", "lost", or the finding: "hang", "money",
                          // "errorbox", "nostart", "noend"
    int runden = 0;       // the human's throws
    long long schritte = 0;
    long long uhrMs = 0;  // on the virtual clock
    std::string aufstellung;
    // What happened, for the human ([0]) and the computers ([1]): plots
    // bought, buildings raised, entrances placed; and computers bankrupt.
    int grundstuecke[2]{}, gebaeude[2]{}, eingaenge[2]{};
    int pleiten = 0, tausche = 0;
    std::string befund;   // what was wrong, with the human's last actions
};

// Plays the game of this seed; a game that has not ended after maxRunden
// throws of the human hangs. With mitschreiben every action of the human
// goes to stderr. With unverbucht the bank pays the human a note after his
// first throw without booking it, which the book must find: the soak's proof
// that it counts.
Ergebnis Partie(std::uint64_t seed, int maxRunden, bool mitschreiben = false, bool unverbucht = false);

}  // namespace soak
