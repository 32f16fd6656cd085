// A computer places at most one entrance per call for one of its hotels with
// a main building, at the first free place of the hotel's preference list.
#include <array>

#include "fields/dienste.h"
#include "opponents/intern.h"

namespace {

using namespace brett;

// A paid placement needs this much cash (entrances cost at most 250 DM).
constexpr int kMindestGeld = 2000;
// A free placement walks the hotels at most this often.
constexpr int kGratisDurchgaenge = 8;

// Per hotel, the highest count of its entrances at which it is still tried.
constexpr std::array<int, kHotels> kHoechstens = [] {
    std::array<int, kHotels> n{};
    n[Boomerang] = 4, n[President] = 7, n[Etoile] = 9, n[Waikiki] = 5;
    n[Royal] = 11, n[Fujijama] = 6, n[TajMahal] = 5, n[Safari] = 5;
    return n;
}();

constexpr int kImmer = -1;
// The preference lists: a hotel's first list whose neighbour's plot belongs
// to another player is used, else its list marked kImmer. Places end at 0.
struct Liste {
    Hotel hotel;
    int wennFremd;  // the hotel whose plot selects the list, or kImmer
    std::array<int, 10> plaetze;
};
constexpr std::array<Liste, 15> kListen = {{
    {Boomerang, kImmer, {49, 41, 40, 37}},
    {President, Etoile, {33, 32, 28, 26, 29, 27, 30}},
    {President, Royal, {28, 26, 29, 27, 30, 33, 32}},
    {President, kImmer, {30, 28, 33, 26, 27, 32, 29}},
    {Etoile, President, {31, 34, 12, 13, 14, 15, 46, 47, 35}},
    {Etoile, TajMahal, {12, 13, 14, 15, 34, 46, 47, 31, 35}},
    {Etoile, Safari, {46, 47, 31, 12, 13, 14, 15, 34, 35}},
    {Etoile, kImmer, {31, 15, 34, 12, 47, 13, 14, 46, 35}},
    {Waikiki, kImmer, {25, 22, 24, 21, 23}},
    {Royal, President, {6, 2, 7, 11, 8, 5, 3, 4, 9, 10}},
    {Royal, Waikiki, {3, 8, 10, 5, 11, 9, 6, 2, 7, 4}},
    {Royal, kImmer, {3, 2, 7, 11, 6, 8, 5, 4, 9, 10}},
    {Fujijama, kImmer, {42, 50, 38, 39, 36, 51}},
    {TajMahal, kImmer, {17, 20, 19, 18, 16}},
    {Safari, kImmer, {45, 48, 44, 43, 52}},
}};

// Every list holds each place of its hotel once and nothing else, and each
// hotel's last list is used when no other is.
constexpr bool ListenStimmen() {
    for (std::size_t i = 0; i < kListen.size(); ++i) {
        const Liste& l = kListen[i];
        const bool letzte = i + 1 == kListen.size() || kListen[i + 1].hotel != l.hotel;
        if (letzte != (l.wennFremd == kImmer)) return false;
        int laenge = 0;
        for (int n : l.plaetze) laenge += n != 0;
        if (laenge != int(PlaetzeVon(l.hotel).size())) return false;
        for (int n : PlaetzeVon(l.hotel)) {
            int mal = 0;
            for (int m : l.plaetze) mal += m == n;
            if (mal != 1) return false;
        }
    }
    return true;
}
static_assert(ListenStimmen(), "a preference list misses or repeats a place");

const Liste& ListeFuer(const KiSpieler& ki, Hotel h) {
    for (const Liste& l : kListen)
        if (l.hotel == h && (l.wennFremd == kImmer || ki.fremd(Hotel(l.wennFremd)))) return l;
    return kListen.front();  // not reached: each hotel ends in a kImmer list
}

// One walk over the mover's hotels; the hotel chosen, or -1.
int Waehle(const KiSpieler& ki, const ProHotel& runde) {
    int rest = ki.eigene();
    for (Hotel h : kKiReihenfolge) {
        if (!ki.mein(h)) continue;
        --rest;
        const bool moeglich = !runde[h] && KiEingangAnzahl[h] <= kHoechstens[h] && !EingangVoll[h] &&
                              Steht(HauptZeile(h));
        if (!moeglich) continue;
        // The last own hotel is taken without a draw; any other two times in three.
        if (rest < 1 || KiFlaeche(3) < 2) return h;
    }
    return -1;
}

// The entrance on the first free place of the hotel's list; false when none is free.
bool Setzen(const KiSpieler& ki, Hotel h, bool gratis) {
    for (int n : ListeFuer(ki, h).plaetze) {
        if (n == 0) break;
        if (!Platzierbar(n, EingangBelegt)) continue;
        EingangBelegt[n] = true;
        EingangBesitzer[n] = ki.code();
        ++KiEingangAnzahl[h];
        EingaengeAuffrischen(false);
        if (!gratis) ki.zahltBank(katalog::kHotelTabelle[h].eingangspreis);
        return true;
    }
    return false;
}

}  // namespace

void KiEingangSetzen(bool gratis, const std::string& farbe) {
    const KiSpieler ki;
    if (!ki) return;
    ki.geldLaden();
    if (!gratis && KiGeld < kMindestGeld) return;
    // The car's flags: one per hotel that has had its paid entrance this lap.
    const bool mitAuto = farbe.size() == 1 && kAutoBuchstaben.find(farbe[0]) != std::string_view::npos;
    ProHotel runde{};
    if (mitAuto) runde = Auto(farbe[0]).EingangDieseRunde;
    bool alle = true;
    for (bool b : runde) alle = alle && b;
    if (!gratis && alle) return;
    const ProHotel vorher = runde;
    if (gratis) runde.fill(false);

    for (int durchgang = 1; ki.eigene() > 0; ++durchgang) {
        const int h = Waehle(ki, runde);
        if (h < 0) {
            if (gratis && durchgang < kGratisDurchgaenge) continue;
            break;
        }
        runde[h] = true;
        if (Setzen(ki, Hotel(h), gratis)) break;
        // Full for good: the hotel is not tried again, and another may still get one.
        EingangVoll[h] = true;
    }

    if (gratis) runde = vorher;
    if (mitAuto) Auto(farbe[0]).EingangDieseRunde = runde;
    ki.geldZurueck();
}
