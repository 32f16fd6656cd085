// One whole game of the soak, from the intro to the menu after the end
// screens, with the money counted and every payment judged after every step
// of the human.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace soak {

// A fault the soak plants in the game to prove that it finds that kind of
// fault, and the finding it must then end with.
struct Pflanze {
    std::string_view name;    // on the command line
    std::string_view befund;  // the game's outcome when it is found
    std::string_view was;     // for the report
};
inline constexpr Pflanze kPflanzen[] = {
    {"unbooked", "money", "a payment nobody booked"},
    {"uncharged", "payment", "a computer's plot neither charged nor booked"},
    {"bankrupt", "bankruptcy", "a bankruptcy at nights he can pay"},
    {"errorbox", "errorbox", "an error box"},
    {"end", "programend", "the program's end through its error path"},
};

struct Ergebnis {
    std::string ausgang;  // "won", "lost", "unplanted" (a self-check's fault found no
                          // place), or the finding: "hang", "money", "payment",
                          // "bankruptcy", "errorbox", "programend", "besten",
                          // "nostart", "noend"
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
// goes to stderr. With a fault planted (one of kPflanzen, else none) the
// game ends well only when the soak finds it.
Ergebnis Partie(std::uint64_t seed, int maxRunden, bool mitschreiben = false, std::string_view pflanze = {});

}  // namespace soak
