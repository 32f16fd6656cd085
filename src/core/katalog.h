// The catalogue of hotels and buildings: one row per hotel, one row per
// building, with the human's prices and the nightly rates. Shared by the game
// and by the generator that draws the property cards, so the price on a card
// is the price charged. Rectangles are twips inside the board picture at the
// 120-DPI design.
#pragma once

#include <array>
#include <string_view>

#include "core/brett.h"

namespace katalog {

// Stages of a hotel, lowest first; every builder raises them in this order.
enum Stufe { Haupt, Neben1, Neben2, Neben3, Neben4, Park };

struct Gebaeude {
    std::string_view code;  // Gebaeudecode, compared exactly
    std::string_view bild;  // the board image; its built flag is Gebaut + the name capitalised
    brett::Hotel hotel;
    Stufe stufe;
    brett::Rechteck r;
    int preis;  // the human's normal price in DM; double price is twice this
    int nacht;  // rate per night while this is the hotel's highest building
    // A computer's building: it pays kiPreis (twice on a double throw) only
    // with at least kiMindest, and tries the building from kiSchwelle on.
    int kiMindest, kiPreis, kiSchwelle;
};
constexpr int kAnzahlGebaeude = 36;
// By hotel in catalogue order, each hotel's stages lowest first.
constexpr std::array<Gebaeude, kAnzahlGebaeude> kGebaeude = {{
    {"bo1", "Boom", brett::Boomerang, Haupt, {7560, 3548, 1260, 1404}, 1800, 400, 1950, 1800, 2800},
    {"bop", "Boomp", brett::Boomerang, Park, {6600, 4320, 900, 336}, 250, 600, 1000, 250, 1150},
    {"fujih", "fujih", brett::Fujijama, Haupt, {6360, 1340, 672, 1800}, 2200, 100, 2250, 2200, 3200},
    {"fujin1", "fujin1", brett::Fujijama, Neben1, {6000, 1800, 528, 1236}, 1400, 200, 1500, 1400, 2400},
    {"fujin2", "fujin2", brett::Fujijama, Neben2, {6910, 1490, 456, 1512}, 1400, 200, 1500, 1400, 2300},
    {"fujip", "fujip", brett::Fujijama, Park, {6600, 3120, 900, 336}, 500, 400, 1000, 500, 1900},
    {"presih", "presih", brett::President, Haupt, {-60, 2640, 1092, 2328}, 5000, 200, 5200, 5000, 7000},
    {"presi1", "presi1", brett::President, Neben1, {792, 3216, 840, 1716}, 3000, 400, 3200, 3000, 5000},
    {"presi2", "presi2", brett::President, Neben2, {1476, 3420, 840, 1716}, 2500, 600, 2350, 2250, 3500},
    {"presi3", "presi3", brett::President, Neben3, {2040, 3480, 840, 1716}, 1750, 800, 2200, 1750, 3000},
    {"presip", "Presip", brett::President, Park, {2880, 4320, 900, 336}, 5000, 1100, 8000, 5000, 9300},
    {"leth", "leth", brett::Etoile, Haupt, {3984, 2460, 852, 864}, 3300, 150, 3500, 3300, 5500},
    {"letn1", "letn1", brett::Etoile, Neben1, {3718, 2160, 408, 888}, 2000, 300, 2350, 2200, 4000},
    {"letn2", "letn2", brett::Etoile, Neben2, {3886, 1920, 576, 648}, 1800, 300, 2000, 1800, 3000},
    {"letn3", "letn3", brett::Etoile, Neben3, {4810, 2260, 576, 900}, 1800, 300, 2000, 1800, 3000},
    {"letn4", "letn4", brett::Etoile, Neben4, {4920, 1920, 480, 504}, 1800, 450, 2000, 1800, 2900},
    {"letp", "letp", brett::Etoile, Park, {4320, 2040, 900, 336}, 4000, 750, 6000, 4000, 7000},
    {"royh", "royh", brett::Royal, Haupt, {2400, 1680, 552, 564}, 3600, 150, 3800, 3600, 5123},
    {"royn1", "royn1", brett::Royal, Neben1, {1956, 960, 624, 1080}, 2000, 300, 2750, 2600, 3888},
    {"royn2", "royn2", brett::Royal, Neben2, {2916, 1300, 600, 1116}, 1800, 300, 2000, 1800, 3101},
    {"royn3", "royn3", brett::Royal, Neben3, {2544, 960, 576, 1020}, 1800, 450, 2000, 1800, 3100},
    {"royp", "Royp", brett::Royal, Park, {2160, 2160, 900, 336}, 3000, 600, 5000, 3000, 5500},
    {"kikih", "kikih", brett::Waikiki, Haupt, {2580, 220, 564, 396}, 3500, 200, 3700, 3500, 5500},
    {"kikin1", "kikin1", brett::Waikiki, Neben1, {1080, 600, 564, 396}, 2500, 350, 2650, 2500, 4200},
    {"kikin2", "kikin2", brett::Waikiki, Neben2, {1320, 420, 564, 396}, 2500, 500, 2650, 2500, 4200},
    {"kikin3", "kikin3", brett::Waikiki, Neben3, {1680, 240, 564, 396}, 1750, 500, 1800, 1750, 3000},
    {"kikin4", "kikin4", brett::Waikiki, Neben4, {2160, 120, 564, 396}, 1750, 650, 1800, 1750, 3000},
    {"kikip", "kikip", brett::Waikiki, Park, {2280, 480, 900, 336}, 2500, 1000, 4000, 2500, 4000},
    {"tajh", "tajh", brett::TajMahal, Haupt, {3980, 0, 396, 696}, 2400, 100, 2400, 2400, 3999},
    {"tajn1", "tajn1", brett::TajMahal, Neben1, {3720, 120, 312, 624}, 1000, 100, 1000, 1000, 3000},
    {"tajn2", "tajn2", brett::TajMahal, Neben2, {4350, 120, 300, 612}, 500, 200, 500, 500, 2000},
    {"tajp", "tajp", brett::TajMahal, Park, {3840, 960, 900, 336}, 1000, 300, 500, 500, 2500},
    {"safh", "safh", brett::Safari, Haupt, {7480, 490, 504, 540}, 2600, 100, 2600, 2600, 4000},
    {"safn1", "safn1", brett::Safari, Neben1, {7400, 240, 468, 516}, 1200, 100, 1200, 1200, 2777},
    {"safn2", "safn2", brett::Safari, Neben2, {6900, 48, 756, 480}, 1200, 250, 1200, 1200, 2600},
    {"safp", "safp", brett::Safari, Park, {6780, 960, 900, 336}, 2000, 500, 500, 500, 3500},
}};

struct HotelDaten {
    brett::Hotel hotel;
    std::string_view name;        // display name, as the dialogs' captions begin
    std::string_view kartentext;  // Kartentext: what the card list holds
    std::string_view schluessel;  // EingangSchluessel of the entrance placement
    std::string_view feldname;    // FeldHotel1 / FeldHotel2 beside a field
    std::string_view verkauf;     // key of a forced sale to a computer
    char buchstabe;               // letter in a field's sides code
    int seite;                    // side of the road: 1 left letter, 2 right letter
    int grundpreis, zwangspreis;  // the human's plot prices (Grundstueckspreis)
    int eingangspreis;            // Eingangspreis of one entrance
    int karte;                    // id of the property card (BESITZKARTEN)
    int erstes, anzahl;           // its buildings: rows erstes .. erstes + anzahl - 1 of kGebaeude
    int kiGrundpreis;             // a computer's price of the free plot; its forced price is zwangspreis
};
// In the order of brett::Hotel.
constexpr std::array<HotelDaten, brett::kHotels> kHotelTabelle = {{
    {brett::Boomerang, "Boomerang", "Boomrang", "boom", "Boomerang", "Boomrang", 'b', 1, 500, 250, 100, 124, 0, 2, 500},
    {brett::Fujijama, "Fujijama", "Fujijama", "fuji", "Fujijama", "Fujijama", 'f', 2, 1000, 500, 100, 118, 2, 4, 1000},
    {brett::President, "President", "President", "presi", "President", "President", 'p', 1, 3500, 1750, 250, 120, 6, 5, 3500},
    {brett::Etoile, "L'Étoile", "Etoile", "leth", "Etoile", "Etoile", 'l', 2, 3000, 1500, 250, 119, 11, 6, 3000},
    {brett::Royal, "Royal", "Royal", "roy", "Royal", "Royal", 'r', 2, 2500, 1250, 200, 121, 17, 5, 2500},
    {brett::Waikiki, "Waikiki", "Waikiki", "wai", "Waikiki", "Waikiki", 'w', 1, 2500, 1250, 200, 123, 22, 6, 2500},
    {brett::TajMahal, "Taj Mahal", "Taj Mahal", "taj", "Taj", "Taj", 't', 1, 1500, 750, 100, 117, 28, 4, 1500},
    {brett::Safari, "Safari", "Safari", "saf", "Safari", "Safari", 's', 1, 2500, 1000, 150, 122, 32, 4, 2000},
}};

// The row of a building by its board image name, or -1.
constexpr int Zeile(std::string_view bild) {
    for (int i = 0; i < kAnzahlGebaeude; ++i)
        if (kGebaeude[i].bild == bild) return i;
    return -1;
}
// The row of a building by its code, or -1.
constexpr int ZeileVonCode(std::string_view code) {
    for (int i = 0; i < kAnzahlGebaeude; ++i)
        if (kGebaeude[i].code == code) return i;
    return -1;
}
// The hotel row by its card text, display name or letter; nullptr for none.
constexpr const HotelDaten* HotelVonKarte(std::string_view kartentext) {
    for (const HotelDaten& h : kHotelTabelle)
        if (h.kartentext == kartentext) return &h;
    return nullptr;
}
constexpr const HotelDaten* HotelVonName(std::string_view name) {
    for (const HotelDaten& h : kHotelTabelle)
        if (h.name == name) return &h;
    return nullptr;
}
constexpr const HotelDaten* HotelVonBuchstabe(char b) {
    for (const HotelDaten& h : kHotelTabelle)
        if (h.buchstabe == b) return &h;
    return nullptr;
}

// The tables agree with each other: each hotel's rows are its own, in stage
// order, main building first and park last; a computer tries a building only
// with the cash it needs, and force-buys at half its price.
constexpr bool Stimmig() {
    int zeile = 0;
    for (int n = 0; n < brett::kHotels; ++n) {
        const HotelDaten& h = kHotelTabelle[n];
        if (h.hotel != n || h.erstes != zeile || h.anzahl < 2) return false;
        for (int i = 0; i < h.anzahl; ++i) {
            const Gebaeude& g = kGebaeude[h.erstes + i];
            if (g.hotel != h.hotel) return false;
            if (i > 0 && g.stufe <= kGebaeude[h.erstes + i - 1].stufe) return false;
            if (g.kiSchwelle < g.kiMindest || g.kiMindest < g.kiPreis) return false;
        }
        if (2 * h.zwangspreis != h.kiGrundpreis) return false;
        if (kGebaeude[h.erstes].stufe != Haupt || kGebaeude[h.erstes + h.anzahl - 1].stufe != Park) return false;
        zeile += h.anzahl;
    }
    return zeile == kAnzahlGebaeude;
}
static_assert(Stimmig(), "hotel and building rows disagree");

}  // namespace katalog
