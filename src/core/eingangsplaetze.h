// Lookups on the board's table of entrance places: a place by its number, the
// place across the road, the places of each hotel in the order the human's
// placement offers them, and the rule where an entrance may go. Pure data,
// shared by every rule that places or pays at an entrance.
#pragma once

#include <array>
#include <span>

#include "core/brett.h"

namespace brett {

constexpr int kErsterPlatz = 2, kLetzterPlatz = 52;

// The place's row, or nullptr outside 2..52.
constexpr const Eingangsplatz* Platz(int n) {
    return n >= kErsterPlatz && n <= kLetzterPlatz ? &kEingangsplaetze[n - kErsterPlatz] : nullptr;
}
// The place across the road, 0 for none.
constexpr int Gegenplatz(int n) {
    const Eingangsplatz* p = Platz(n);
    return p ? p->gegenplatz : 0;
}

struct Angebot {
    Hotel hotel;
    int anzahl;
    std::array<int, 10> plaetze;
};
// In the order of brett::Hotel.
constexpr std::array<Angebot, kHotels> kAngebote = {{
    {Boomerang, 4, {49, 41, 40, 37}},
    {Fujijama, 6, {36, 38, 39, 42, 50, 51}},
    {President, 7, {33, 32, 30, 29, 28, 27, 26}},
    {Etoile, 9, {47, 46, 15, 14, 13, 12, 31, 34, 35}},
    {Royal, 10, {11, 10, 9, 8, 3, 2, 4, 5, 6, 7}},
    {Waikiki, 5, {21, 22, 23, 24, 25}},
    {TajMahal, 5, {16, 17, 18, 19, 20}},
    {Safari, 5, {48, 45, 44, 43, 52}},
}};
// The hotel's places, in the order they are offered.
constexpr std::span<const int> PlaetzeVon(Hotel h) {
    const Angebot& a = kAngebote[h];
    return {a.plaetze.data(), static_cast<std::size_t>(a.anzahl)};
}

// Flags by place number 2..52 (what stands where).
using ProPlatz = std::array<bool, kLetzterPlatz + 1>;
// An entrance may go on place n: nothing stands on it nor across the road.
constexpr bool Platzierbar(int n, const ProPlatz& belegt) {
    if (!Platz(n) || belegt[n]) return false;
    const int o = Gegenplatz(n);
    return o == 0 || !belegt[o];
}
// Some place of the hotel takes an entrance.
constexpr bool HatFreienPlatz(Hotel h, const ProPlatz& belegt) {
    for (int n : PlaetzeVon(h))
        if (Platzierbar(n, belegt)) return true;
    return false;
}

// The table holds together: places in number order, each opposite pair
// mutual and at one field across the road, and each hotel offered exactly
// its own places.
constexpr bool PlaetzeStimmig() {
    for (int i = 0; i < int(kEingangsplaetze.size()); ++i) {
        const Eingangsplatz& p = kEingangsplaetze[i];
        if (p.nummer != i + kErsterPlatz) return false;
        if (p.gegenplatz == 0) continue;
        const Eingangsplatz* o = Platz(p.gegenplatz);
        if (!o || o->gegenplatz != p.nummer || o->feld != p.feld || o->seite == p.seite) return false;
    }
    int gesamt = 0;
    for (int h = 0; h < kHotels; ++h) {
        if (kAngebote[h].hotel != h) return false;
        for (int n : PlaetzeVon(Hotel(h))) {
            const Eingangsplatz* p = Platz(n);
            if (!p || p->hotel != h) return false;
            ++gesamt;
        }
    }
    return gesamt == int(kEingangsplaetze.size());
}
static_assert(PlaetzeStimmig(), "entrance places and offers disagree");

}  // namespace brett
