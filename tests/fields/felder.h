// A game on the board with the field dialogs at hand: the human drives the
// red car against three computers.
#pragma once

#include <string>
#include <vector>

#include "core/spiel.h"
#include "fields/baufeld.h"
#include "fields/bauphase.h"
#include "fields/dienste.h"
#include "fields/eingang.h"
#include "fields/geldfeld.h"
#include "fields/karten.h"
#include "frontend/verloren.h"

class FelderTest : public SpielTest {
protected:
    using SpielTest::SetUp;
    // The human throws the move die with the face the draw r gives (0.34: a 2,
    // 0.5: a 3), so that from the start his car reaches field 2 or field 3.
    static void wuerfeln(float r) {
        plat::testing::scriptRnd({r});
        plat::testing::click(brett().WüButton);
        plat::clock::advance(100);
        plat::testing::click(brett().WüButton);
    }
    // Throws the armed building die until it stops on the draw r.
    static void bauwuerfeln(float r) {
        ASSERT_EQ(WuerfelModus, "s");
        plat::testing::click(brett().WüButton);
        plat::testing::scriptRnd({r});
        plat::clock::advance(100);
        plat::testing::click(brett().WüButton);
    }
    static void besitzt(brett::Hotel h, int karte) {
        Besitzer(h) = "player1";
        Besitzkarte(karte) = std::string(katalog::kHotelTabelle[h].kartentext);
    }
    static std::string status() { return brett().Label1.caption(); }
    static plat::Label& label(brett::Hotel h) { return *brett().besitzerLabel[h]; }
    // The building flags of a hotel, main building first, as "tt.." ("t" stands).
    static std::string gebaut(brett::Hotel h) {
        std::string s;
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        for (int z = d.erstes; z < d.erstes + d.anzahl; ++z) s += GebautFlag[z] == "true" ? 't' : '-';
        return s;
    }
    static void bauen(brett::Hotel h, int stehen) {
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        for (int z = d.erstes; z < d.erstes + stehen; ++z) GebautFlag[z] = "true";
    }
    // An entrance of that owner ("Spieler", "c1" ..) on a place.
    static void eingang(int platz, const char* besitzer) {
        EingangBelegt[platz] = true;
        EingangBesitzer[platz] = besitzer;
    }
    // The loss screen: open and shown, its loser line, its laugh button, "Weiter".
    static bool verlorenOffen() { return plat::loaded<Verloren>() && plat::the<Verloren>().isShown(); }
    static std::string verlorenZeile() { return plat::the<Verloren>().Label1.caption(); }
    static bool auslachenSichtbar() { return plat::the<Verloren>().SSCommand1.visible(); }
    static void verlorenWeiter() { plat::testing::click(plat::the<Verloren>().SSCommand3); }
};
