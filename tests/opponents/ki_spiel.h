// A game on the board in which computer 1 (the yellow car) decides: the
// plots, buildings and entrances are set up by hand, the draws scripted.
#pragma once

#include <string>
#include <vector>

#include "core/spiel.h"
#include "fields/dienste.h"
#include "opponents/intern.h"
#include "opponents/ki.h"

class KiTest : public SpielTest {
protected:
    void SetUp() override {
        SpielTest::SetUp();
        AktSpieler = "1";
        KiZug = 1;
    }
    // The plots beside field n, as the car procedure names them.
    static void amFeld(int n) {
        const std::string& seiten = Spielfeld[n - 1].FeldSeiten;
        FeldHotel1.clear();
        FeldHotel2.clear();
        for (char b : {seiten.front(), seiten.back()})
            if (const katalog::HotelDaten* h = katalog::HotelVonBuchstabe(b))
                (h->seite == 1 ? FeldHotel1 : FeldHotel2) = std::string(h->feldname);
    }
    // The lowest n buildings of the hotel stand.
    static void bauen(brett::Hotel h, int n) {
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        for (int z = d.erstes; z < d.erstes + d.anzahl; ++z) GebautFlag[z] = z < d.erstes + n ? "true" : "";
    }
    // How many buildings of the hotel stand.
    static int stehen(brett::Hotel h) {
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        int n = 0;
        for (int z = d.erstes; z < d.erstes + d.anzahl; ++z) n += GebautFlag[z] == "true";
        return n;
    }
    // Scripts the draws and counts afresh.
    static void ziehe(const std::vector<float>& r) {
        plat::testing::resetRndCount();
        plat::testing::scriptRnd(r);
    }
    static int gezogen() { return plat::testing::rndDraws(); }
    static std::string status() { return brett().Label1.caption(); }
    // Lets the assistant finish whatever he says.
    static void ausreden() { laufen([] { return plat::the<Assistent>().frei(); }, 60000); }
};

// Scripted draws and the answers they give.
namespace zug {
constexpr float kNein = 0.0f;      // no from the draws 2, 3 and 0; the toss says 0
constexpr float kJa2 = 0.5f;       // face 2 of five
constexpr float kJa3 = 0.7f;       // face 5 of six
constexpr float kJa0 = 0.55f;      // face 5 of eight
constexpr float kDreiJa = 0.0f;    // the three-in-five draw: face 0
constexpr float kDreiNein = 0.5f;  // face 2
constexpr float kEins = 0.6f;      // the toss says 1
// The building die.
constexpr float kNormal = 0.0f, kKeins = 0.4f, kDoppelt = 0.7f, kGratis = 0.9f;
// The draw between the mover's hotels for an entrance.
constexpr float kNehmen = 0.0f, kLassen = 0.9f;
}  // namespace zug
