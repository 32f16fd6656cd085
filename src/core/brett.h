// Tables of the board: fields, entrance places and owner labels (the
// buildings are in core/katalog.h). Shared by the game and by the generator
// that draws the board, so the picture and the places line up. Twips inside the board picture at the
// 120-DPI design (12 twips to a pixel) unless a column says otherwise.
#pragma once

#include <array>
#include <string_view>

namespace brett {

// The hotels in the order of the game's catalogue.
enum Hotel { Boomerang, Fujijama, President, Etoile, Royal, Waikiki, TajMahal, Safari };
constexpr int kHotels = 8;
constexpr std::array<std::string_view, kHotels> kHotelName = {
    "Boomerang", "Fujijama", "President", "L'Étoile", "Royal", "Waikiki", "Taj Mahal", "Safari"};

struct Feld {
    int left120, top120;  // the car's place on the field, 120-DPI set
    int left96, top96;    // the same, 96-DPI set (inside the rescaled board)
    char art;             // 'g' money, 'b' build, 'e' free entrance, 'a' free building phase
    std::string_view seiten;  // plot letters of side 1 and side 2, "0" for none
};
// Row i is field i + 1.
constexpr std::array<Feld, 30> kFelder = {{
    {7930, 2520, 12420, 3810, 'b', "0,f"},  // 1
    {7920, 3000, 12420, 4665, 'g', "b,f"},  // 2
    {7560, 3480, 11820, 5535, 'b', "b,f"},  // 3
    {7080, 3840, 10950, 5925, 'g', "b,f"},  // 4
    {6480, 3840, 9930, 5910, 'b', "b,f"},  // 5
    {5760, 3600, 9000, 5655, 'e', "0,f"},  // 6
    {5040, 3600, 7905, 5550, 'b', "0,0"},  // 7
    {4560, 3840, 7035, 5865, 'g', "0,l"},  // 8
    {3960, 3600, 6000, 5685, 'g', "p,l"},  // 9
    {3360, 3240, 5235, 5055, 'e', "p,l"},  // 10
    {2880, 3000, 4335, 4605, 'g', "p,r"},  // 11
    {2280, 2760, 3360, 4350, 'b', "p,r"},  // 12
    {1560, 2760, 2400, 4215, 'g', "p,r"},  // 13
    {1080, 2400, 1800, 3720, 'b', "p,r"},  // 14
    {960, 1920, 1515, 2985, 'g', "p,r"},  // 15
    {1200, 1440, 1740, 2220, 'b', "w,r"},  // 16
    {1560, 1080, 2400, 1800, 'g', "w,r"},  // 17
    {2160, 1080, 3270, 1590, 'e', "w,r"},  // 18
    {2640, 1080, 4155, 1785, 'b', "w,r"},  // 19
    {3240, 1320, 4980, 1980, 'g', "w,r"},  // 20
    {3840, 1440, 5910, 2190, 'g', "t,l"},  // 21
    {4440, 1440, 6840, 2325, 'b', "t,l"},  // 22
    {4920, 1200, 7665, 1755, 'g', "t,l"},  // 23
    {4920, 720, 7710, 1050, 'a', "t,l"},  // 24
    {5040, 360, 7860, 525, 'b', "t,0"},  // 25
    {5640, 240, 8850, 375, 'b', "s,0"},  // 26
    {6240, 480, 9720, 660, 'b', "s,0"},  // 27
    {6360, 960, 9900, 1410, 'g', "s,l"},  // 28
    {6360, 1320, 10050, 2145, 'e', "s,l"},  // 29
    {6720, 1800, 10500, 2775, 'b', "s,0"},  // 30
}};

struct Rechteck { int left, top, width, height; };

struct Eingangsplatz {
    int nummer;              // 2..52
    std::string_view bild;   // the image control's name
    Hotel hotel;
    int feld;                // 1..30
    int seite;               // 1 or 2
    int gegenplatz;          // 0 for none
    Rechteck r;
};
// Index nummer - 2.
constexpr std::array<Eingangsplatz, 51> kEingangsplaetze = {{
    {2, "Image2", Royal, 15, 2, 26, {1240, 1940, 192, 396}},
    {3, "Image3", Royal, 16, 2, 25, {1260, 1560, 360, 396}},
    {4, "image4", Royal, 14, 2, 27, {1300, 2290, 384, 360}},
    {5, "Image5", Royal, 13, 2, 28, {1600, 2550, 492, 216}},
    {6, "Image6", Royal, 12, 2, 29, {2100, 2640, 732, 216}},
    {7, "Image7", Royal, 11, 2, 30, {2790, 2720, 720, 384}},
    {8, "Image8", Royal, 17, 2, 24, {1560, 1320, 504, 288}},
    {9, "Image9", Royal, 18, 2, 23, {2060, 1270, 492, 132}},
    {10, "Image10", Royal, 19, 2, 22, {2520, 1320, 576, 240}},
    {11, "Image11", Royal, 20, 2, 21, {3060, 1450, 624, 276}},
    {12, "Image12", Etoile, 21, 2, 20, {3600, 1600, 612, 252}},
    {13, "Image13", Etoile, 22, 2, 19, {4190, 1610, 888, 276}},
    {14, "Image14", Etoile, 23, 2, 18, {4980, 1110, 420, 576}},
    {15, "Image15", Etoile, 24, 2, 17, {5225, 720, 192, 408}},
    {16, "Image16", TajMahal, 25, 1, 0, {4848, 240, 624, 396}},
    {17, "Image17", TajMahal, 24, 1, 15, {4800, 620, 168, 480}},
    {18, "Image18", TajMahal, 23, 1, 14, {4716, 1080, 252, 324}},
    {19, "Image19", TajMahal, 22, 1, 13, {4320, 1340, 456, 192}},
    {20, "Image20", TajMahal, 21, 1, 12, {3720, 1280, 588, 240}},
    {21, "Image21", Waikiki, 20, 1, 11, {3190, 1110, 600, 264}},
    {22, "Image22", Waikiki, 19, 1, 10, {2680, 980, 564, 240}},
    {23, "Image23", Waikiki, 18, 1, 9, {2000, 960, 720, 156}},
    {24, "Image24", Waikiki, 17, 1, 8, {1320, 980, 708, 384}},
    {25, "Image25", Waikiki, 16, 1, 3, {840, 1320, 540, 588}},
    {26, "Image26", President, 15, 1, 2, {770, 1920, 240, 600}},
    {27, "Image27", President, 14, 1, 4, {860, 2470, 528, 516}},
    {28, "Image28", President, 13, 1, 5, {1320, 2880, 720, 288}},
    {29, "Image29", President, 12, 1, 6, {2040, 3020, 612, 204}},
    {30, "Image30", President, 11, 1, 7, {2640, 3090, 612, 360}},
    {31, "Image31", Etoile, 10, 2, 32, {3480, 3000, 600, 468}},
    {32, "Image32", President, 10, 1, 31, {3180, 3360, 504, 408}},
    {33, "Image33", President, 9, 1, 34, {3600, 3710, 768, 504}},
    {34, "Image34", Etoile, 9, 2, 33, {3980, 3420, 504, 348}},
    {35, "Image35", Etoile, 8, 2, 0, {4460, 3560, 468, 240}},
    {36, "Image36", Fujijama, 6, 2, 0, {5760, 3380, 636, 336}},
    {37, "Image37", Boomerang, 5, 1, 38, {6180, 4010, 792, 288}},
    {38, "Image38", Fujijama, 5, 2, 37, {6360, 3600, 552, 240}},
    {39, "Image39", Fujijama, 4, 2, 40, {6890, 3560, 564, 264}},
    {40, "Image40", Boomerang, 4, 1, 39, {6960, 3960, 780, 324}},
    {41, "Image41", Boomerang, 3, 1, 42, {7690, 3540, 588, 540}},
    {42, "Image42", Fujijama, 3, 2, 41, {7400, 3285, 432, 384}},
    {43, "Image43", Safari, 26, 1, 0, {5840, 250, 564, 180}},
    {44, "Image44", Safari, 27, 1, 0, {6300, 360, 432, 540}},
    {45, "Image45", Safari, 28, 1, 46, {6580, 870, 216, 480}},
    {46, "Image46", Etoile, 28, 2, 45, {6140, 860, 216, 480}},
    {47, "Image47", Etoile, 29, 2, 48, {6180, 1340, 384, 576}},
    {48, "Image48", Safari, 29, 1, 47, {6650, 1340, 252, 348}},
    {49, "Image49", Boomerang, 2, 1, 50, {8150, 2976, 312, 624}},
    {50, "Image50", Fujijama, 2, 2, 49, {7710, 2890, 276, 444}},
    {51, "Image51", Fujijama, 1, 2, 0, {7700, 2400, 264, 504}},
    {52, "Image52", Safari, 30, 1, 0, {6800, 1640, 348, 204}},
}};

struct BesitzerLabel {
    std::string_view name;
    Hotel hotel;
    Rechteck r;
    unsigned color;  // 0x00BBGGRR
};
constexpr std::array<BesitzerLabel, 8> kBesitzerLabels = {{
    {"Booml", Boomerang, {6240, 4560, 1332, 372}, 0x000000},
    {"Fujil", Fujijama, {5880, 3120, 1212, 252}, 0x000000},
    {"Presil", President, {2880, 3960, 1092, 372}, 0xFFFFFF},
    {"Etoill", Etoile, {5280, 1560, 1092, 372}, 0x400040},
    {"Royall", Royal, {1440, 2040, 972, 252}, 0xFFFFFF},
    {"Waikikil", Waikiki, {1920, 720, 1092, 252}, 0x000000},
    {"Tajl", TajMahal, {3600, 750, 972, 252}, 0xFFFFFF},
    {"Safaril", Safari, {6720, 480, 852, 372}, 0x000000},
}};

// Town hall and bank pictures on the board, and the cars' start places.
constexpr Rechteck kRathaus = {5544, 600, 468, 528};
constexpr Rechteck kBank = {5040, 4200, 1008, 756};
// The board picture itself, in twips of the window.
constexpr Rechteck kBrett = {120, 840, 8892, 5124};

}  // namespace brett
