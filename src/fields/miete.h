// Nights at entrances, for the human payer and the computer payer alike: the
// places tested when a car stops, the hotel text of each place, and the rate
// per night by the hotel's highest building.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/kern.h"

namespace miete {

// What a stay writes into BesuchtesHotel, by hotel (L'Étoile is "Étoile").
constexpr std::array<std::string_view, brett::kHotels> kHoteltext = {
    "Boomerang", "Fujijama", "President", "Étoile", "Royal", "Waikiki", "Taj Mahal", "Safari"};

// Besuchsreihenfolge: the places tested at each field (row = field - 1), in
// the order they are tested; 0 for none.
constexpr std::array<std::array<int, 2>, 30> Besuchsreihenfolge = {{
    {51, 0}, {50, 49}, {42, 41}, {40, 39}, {37, 38}, {36, 0}, {0, 0}, {35, 0}, {34, 33}, {31, 32},
    {30, 7}, {29, 6}, {28, 5}, {27, 4}, {26, 2}, {25, 3}, {24, 8}, {23, 9}, {22, 10}, {21, 11},
    {20, 12}, {19, 13}, {18, 14}, {17, 15}, {16, 0}, {43, 0}, {44, 0}, {45, 46}, {48, 47}, {52, 0},
}};

// Every place is tested exactly once, at the field it lies at.
constexpr bool Stimmig() {
    std::array<int, 53> gesehen{};
    for (int feld = 1; feld <= 30; ++feld)
        for (int p : Besuchsreihenfolge[feld - 1]) {
            if (p == 0) continue;
            if (p < 2 || p > 52 || brett::kEingangsplaetze[p - 2].feld != feld) return false;
            ++gesehen[p];
        }
    for (int p = 2; p <= 52; ++p)
        if (gesehen[p] != 1) return false;
    return true;
}
static_assert(Stimmig(), "the walk and the entrance places disagree");

// The hotel a hotel text names, or -1.
constexpr int HotelVonText(std::string_view text) {
    for (int h = 0; h < brett::kHotels; ++h)
        if (kHoteltext[h] == text) return h;
    return -1;
}

// Uebernachtungspreis: the rate per night of the hotel that text names, set by
// its highest building that stands; 0 when none stands.
int Uebernachtungspreis(std::string_view hoteltext);
// The id of the hotel's property card among the BESITZKARTEN pictures, or 0.
int Karte(std::string_view hoteltext);

// The field of the car with that letter ("g", "e", "r", "b"), or nullptr.
int* PositionVon(const std::string& farbe);

// Walks the places beside the field: each entrance found there sets
// BesuchtesHotel and Gastgeber; the walk stops at the first whose owner
// `fremd` accepts, and says whether there was one.
bool FremderEingang(int feld, const std::function<bool(const std::string& gastgeber)>& fremd);

}  // namespace miete
