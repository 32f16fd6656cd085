#include <gtest/gtest.h>

#include "core/autos.h"
#include "ki_spiel.h"

namespace {

using namespace brett;
using namespace zug;

using KiAblaufTest = KiTest;

// Console moves of the human's car reach the computers' procedures with
// AktSpieler "s": they must not create money or owner codes like "cs".
TEST_F(KiAblaufTest, NothingHappensUnlessAComputerMoves) {
    Besitzer(Safari) = "c1";
    bauen(Safari, 1);
    for (char b : kAutoBuchstaben) Auto(b).EingangDieseRunde.fill(false);
    for (const char* wer : {"s", "", "0", "4", "c1", "1 "}) {
        SCOPED_TRACE(wer);
        AktSpieler = wer;
        KiGeld = 4711;
        ziehe(std::vector<float>(20, 0.7f));
        for (int feld : {26, 2, 9}) {
            amFeld(feld);
            KiGrundstueckKaufen();
        }
        kibaufeld();
        KiBauen("safn1");
        KiBauphase();
        KiEingangSetzen(false, "g");
        KiEingangSetzen(true, "g");
        KiEingangSetzen(false, "");
        EXPECT_EQ(gezogen(), 0);
        EXPECT_EQ(KiGeld, 4711);
        EXPECT_EQ(GeldC1 + GeldC2 + GeldC3, 36000);
        for (int h = 0; h < kHotels; ++h) EXPECT_EQ(Besitzer(Hotel(h)), h == Safari ? "c1" : "");
        EXPECT_EQ(stehen(Safari), 1);
        for (int n = 2; n <= brett::kLetzterPlatz; ++n) EXPECT_FALSE(EingangBelegt[n]);
    }
}

// The landing of a computer's car runs its decisions in turn.
TEST_F(KiAblaufTest, AComputersMoveActsOnItsField) {
    ErsteRundeBeendet = true;
    // The yellow car of computer 1: a money field, a build field, the free
    // building phase, a free-entrance field.
    StandG = 1;
    Augenzahl = 1;
    FahreAuto('g');
    ASSERT_EQ(PositionG, 2);
    EXPECT_EQ(Besitzer(Boomerang), "c1");
    EXPECT_EQ(GeldC1, 11500);
    EXPECT_EQ(status(), "Der Computer 1 hat das Grundstück von Boomerang erworben.");
    EXPECT_TRUE(brett().besitzerLabel[Boomerang]->visible());

    Augenzahl = 1;
    ziehe({kNormal});
    FahreAuto('g');
    ASSERT_EQ(PositionG, 3);
    EXPECT_EQ(GebautBoom, "true");
    EXPECT_EQ(GeldC1, 9700);
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Der Computer 1 kauft ein neues Gebäude."; }));

    ausreden();
    StandG = 23;
    Augenzahl = 1;
    FahreAuto('g');
    ASSERT_EQ(PositionG, 24);
    EXPECT_EQ(GebautBoomp, "true");
    EXPECT_EQ(GeldC1, 9700);
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Der Computer bekommt eine Bauphase gratis!"; }));

    // Past the town hall the paid entrance follows the move, and the field gives a free one.
    StandG = 28;
    Augenzahl = 1;
    FahreAuto('g');
    ASSERT_EQ(PositionG, 29);
    EXPECT_TRUE(EingangBelegt[49] && EingangBelegt[41]);
    EXPECT_EQ(EingangBesitzer[49], "c1");
    EXPECT_EQ(GeldC1, 9600);
    EXPECT_EQ(KiEingangAnzahl[Boomerang], 2);
    EXPECT_FALSE(brett().Fertig.enabled());
}

}  // namespace
