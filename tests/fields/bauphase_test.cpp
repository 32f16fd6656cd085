/*
 * Checks the dialog that gives the human one free building. It shows a button for each hotel
 * owned, and a click builds that hotel's next missing building, starts its growth through BauBild
 * and closes the dialog. Cash and notes must stay as they were throughout. Buildings follow the
 * order main building, side buildings, park.
 */
#include <gtest/gtest.h>

#include "felder.h"

namespace {

using plat::testing::click;

class BauphaseTest : public FelderTest {
protected:
    static Bauphase& oeffnen() {
        FeldDialogZeigen("a");
        return plat::the<Bauphase>();
    }
    static plat::SSCommand& knopf(Bauphase& d, const char* name) {
        // Buttons are found by caption. When none matches, the failure is recorded and the first
        // button returned, so the test can go on.
        for (plat::SSCommand* k : d.knoepfe)
            if (k->caption() == name) return *k;
        ADD_FAILURE() << name;
        return *d.knoepfe[0];
    }
};

TEST_F(BauphaseTest, GivesExactlyTheNextBuildingAndMovesNoMoney) {
    besitzt(brett::Boomerang, 1);
    besitzt(brett::Etoile, 2);
    besitzt(brett::Royal, 3);
    bauen(brett::Etoile, 3);
    bauen(brett::Royal, 5);
    Bauphase& d = oeffnen();
    EXPECT_EQ(d.Label1.caption(), "Sie haben eine Bauphase kostenloß gewonnen!");
    EXPECT_FALSE(brett().enabled());
    int sichtbar = 0;
    for (plat::SSCommand* k : d.knoepfe) sichtbar += k->visible();
    EXPECT_EQ(sichtbar, 3);
    EXPECT_FALSE(knopf(d, "Royal").enabled()) << "complete: shown but not to be chosen";
    EXPECT_TRUE(knopf(d, "L'Étoile").enabled());

    brett().Fertig.setEnabled(false);
    click(knopf(d, "L'Étoile"));
    // Three buildings stood, so the fourth is next: side building 3, whose picture is checked
    // below.
    EXPECT_EQ(gebaut(brett::Etoile), "tttt--");
    EXPECT_EQ(BauBild, brett().gebaeudeBild("letn3"));
    EXPECT_TRUE(brett().BauTimer.enabled());
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_FALSE(plat::isLoaded<Bauphase>());
    EXPECT_TRUE(brett().enabled());
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_EQ(Scheine5000, 1);

    // Boomerang has no side buildings: its main building, then its park.
    click(knopf(oeffnen(), "Boomerang"));
    click(knopf(oeffnen(), "Boomerang"));
    EXPECT_EQ(gebaut(brett::Boomerang), "tt");
    EXPECT_FALSE(knopf(oeffnen(), "Boomerang").enabled());
    // A copy of all flags, so that a change at any hotel would show, not just at Boomerang.
    const auto vorher = GebautFlag;
    click(plat::the<Bauphase>().Command1);
    EXPECT_EQ(GebautFlag, vorher) << "Abbrechen builds nothing";
    EXPECT_EQ(GeldSpieler, 12000);
}

TEST_F(BauphaseTest, WithoutAHotelOnlyAbbrechenActs) {
    Bauphase& d = oeffnen();
    for (plat::SSCommand* k : d.knoepfe) EXPECT_FALSE(k->visible()) << k->name();
    EXPECT_TRUE(plat::testing::clickable(d.Command1));
    click(d.Command1);
    EXPECT_FALSE(plat::isLoaded<Bauphase>());
    EXPECT_TRUE(brett().enabled());
}

}  // namespace
