/*
 * Drives the dialog that offers the plots beside a field, and the payment after it, through clicks
 * and the globals they change. A test sets the owners, opens the dialog on a field and clicks a
 * plot's button; the purchase records the new owner, files a card in the first empty slot and
 * leaves the price in RestBetrag. The dialog then closes, and notes clicked on the board settle
 * the price. Zwangskauf decides who receives them: the former owner when it is set, otherwise the
 * bank.
 */
#include <gtest/gtest.h>

#include "felder.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

class GeldfeldTest : public FelderTest {
protected:
    static geldfeld& dialog() { return plat::the<geldfeld>(); }
    // The human's car stands on the field; its dialog opens as on a landing.
    static geldfeld& oeffnen(int feld) {
        // The position must be set before the dialog opens, because the offers depend on the field
        // and the call does not pass it.
        PositionR = feld;
        FeldDialogZeigen("g");
        return dialog();
    }
    // Pays with notes of these values, as the player clicks them.
    static void zahlen(const std::vector<int>& scheine) {
        for (int wert : scheine) {
            // A value that matches none of the five notes clicks nothing, so the debt stays as it
            // was and only time passes.
            for (int i = 0; i < 5; ++i)
                if (kNotenwerte[i] == wert) click(*brett().notenBox[i]);
            plat::clock::advance(400);  // the paid note rises before the next
        }
    }
};

TEST_F(GeldfeldTest, LandingBuysAFreePlotAndPaysItNoteByNote) {
    wuerfeln(0.34f);  // a 2, one field less in the first round: field 2, "b,f"
    ASSERT_EQ(PositionR, 2);
    ASSERT_TRUE(plat::isLoaded<geldfeld>());
    geldfeld& d = dialog();
    EXPECT_TRUE(d.isShown());
    EXPECT_EQ(d.SSCommand1.caption(), "Boomerang Kaufen");
    EXPECT_EQ(d.SSCommand2.caption(), "Fujijama Kaufen");
    EXPECT_FALSE(brett().enabled()) << "the dialog holds the board";
    EXPECT_FALSE(Zwangskauf);

    click(d.SSCommand2);
    EXPECT_EQ(d.MMControl1.lastCommand(), "close") << "the click sound has played";
    EXPECT_FALSE(plat::isLoaded<geldfeld>());
    EXPECT_TRUE(brett().enabled());
    EXPECT_EQ(BesitzerFuji, "player1");
    EXPECT_EQ(Besitzkarte1, "Fujijama");
    EXPECT_EQ(label(brett::Fujijama).caption(), "Anna");
    EXPECT_TRUE(label(brett::Fujijama).visible());
    EXPECT_EQ(status(), "Sie müssen jetzt noch 1000 DM bezahlen.");
    EXPECT_EQ(RestBetrag, "1000");
    EXPECT_FALSE(brett().Fertig.enabled()) << "held until the price is paid";
    EXPECT_EQ(KaufFertig, 1);

    click(*brett().notenBox[2]);  // 500
    EXPECT_EQ(status(), "Sie müssen noch 500 DM Bezahlen!");
    plat::clock::advance(16);
    EXPECT_TRUE(brett().p500.visible());
    EXPECT_LT(brett().p500.top(), 0) << "the note rises";
    EXPECT_FALSE(brett().Fertig.enabled());
    plat::clock::advance(400);
    // 4 x 100 + 2 x 50 covers the 500 still open after the first note, so the purse ends at 12000
    // - 1000 = 11000.
    zahlen({100, 100, 100, 100, 50, 50});
    EXPECT_EQ(status(), "Alles klar!");
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_EQ(GeldSpieler, 11000);
    EXPECT_EQ(GeldC1 + GeldC2 + GeldC3, 36000) << "the bank took the notes";
}

TEST_F(GeldfeldTest, ForcedPurchasePaysTheComputerItsPrice) {
    // An unbuilt plot of a computer is offered by force, here for 250 instead of the price of a
    // free plot.
    BesitzerBoom = "c1";
    geldfeld& d = oeffnen(2);
    EXPECT_EQ(d.SSCommand1.caption(), "Boomerang Zwangskaufen");
    EXPECT_EQ(d.SSCommand2.caption(), "Fujijama Kaufen");
    EXPECT_TRUE(Zwangskauf);
    click(d.SSCommand1);
    EXPECT_EQ(status(), "Sie haben dem Computer 1 das Hotel weggenommen. Sie müssen ihm nur 250 DM bezahlen.");
    EXPECT_EQ(BesitzerBoom, "player1");
    // BesitzerBoom already names the human, so the former owner is kept apart in AlterBesitzer.
    EXPECT_EQ(AlterBesitzer, "c1");
    EXPECT_EQ(Besitzkarte1, "Boomrang");
    EXPECT_EQ(label(brett::Boomerang).caption(), "Anna");
    zahlen({100, 100, 50});
    EXPECT_EQ(GeldC1, 12250);
    EXPECT_EQ(status(), "Alles klar!");

    // The other plot of the field beside a forced offer is a plain purchase.
    BesitzerFuji.clear();
    // Boomerang makes this a forced offer again, so opening the dialog sets Zwangskauf; buying
    // Fujijama has to take it back, or computer 2 would receive the 1000.
    BesitzerBoom = "c2";
    // A building on the plot would rule out the forced offer.
    GebautBoom.clear();
    click(oeffnen(2).SSCommand2);
    EXPECT_FALSE(Zwangskauf) << "the notes go to the bank";
    EXPECT_EQ(status(), "Sie müssen jetzt noch 1000 DM bezahlen.");
    zahlen({1000});
    EXPECT_EQ(GeldC2, 12000);
    // The first slot still holds the card from the forced purchase above.
    EXPECT_EQ(Besitzkarte2, "Fujijama");
}

TEST_F(GeldfeldTest, OffersFollowTheSidesOfTheField) {
    struct Fall {
        int feld;
        const char* eins;  // "" when the button is hidden
        const char* zwei;
    };
    const Fall faelle[] = {
        {8, "", "L'Étoile Kaufen"},  {11, "President Kaufen", "Royal Kaufen"},
        {20, "Waikiki Kaufen", "Royal Kaufen"}, {21, "Taj Mahal Kaufen", "L'Étoile Kaufen"},
        {26, "Safari Kaufen", ""},   {7, "", ""},
    };
    // The dialog opens even on field 7, which has no plot to offer; both buttons are then hidden.
    for (const Fall& f : faelle) {
        geldfeld& d = oeffnen(f.feld);
        // The first character decides: an empty caption in the table stands for a hidden button.
        EXPECT_EQ(d.SSCommand1.visible(), *f.eins != 0) << f.feld;
        EXPECT_EQ(d.SSCommand2.visible(), *f.zwei != 0) << f.feld;
        if (*f.eins) { EXPECT_EQ(d.SSCommand1.caption(), f.eins) << f.feld; }
        if (*f.zwei) { EXPECT_EQ(d.SSCommand2.caption(), f.zwei) << f.feld; }
        // Leaving without a purchase keeps the plots free for the rows that follow.
        click(d.SSCommand3);
        EXPECT_FALSE(plat::isLoaded<geldfeld>());
    }
}

// The human pays 2500 DM for a free Safari plot and 1000 DM by force; the
// forced purchase of Taj Mahal files its card as "Taj Mahal".
TEST_F(GeldfeldTest, PricesAndCardsOfTheHumansPlots) {
    struct Fall {
        int feld;
        brett::Hotel hotel;
        const char* besitzer;
        int preis;
        const char* karte;
    };
    // An empty owner means a free plot at the full price, a computer's name a forced purchase:
    // Safari costs 2500 or 1000.
    const Fall faelle[] = {
        {26, brett::Safari, "", 2500, "Safari"},     {26, brett::Safari, "c3", 1000, "Safari"},
        {21, brett::TajMahal, "c2", 750, "Taj Mahal"}, {9, brett::President, "", 3500, "President"},
        {8, brett::Etoile, "c1", 1500, "Etoile"},
    };
    for (const Fall& f : faelle) {
        // The row before left its plot and its card with the human. Without clearing both, the
        // plot would no longer be for sale and the next card would not land in slot 1.
        for (int h = 0; h < brett::kHotels; ++h) Besitzer(brett::Hotel(h)).clear();
        for (int k = 1; k <= 8; ++k) Besitzkarte(k).clear();
        GeldSpieler = 20000;
        Besitzer(f.hotel) = f.besitzer;
        geldfeld& d = oeffnen(f.feld);
        // The side of the field on which the hotel lies picks the button, 1 for the first and
        // anything else for the second.
        plat::SSCommand& k = katalog::kHotelTabelle[f.hotel].seite == 1 ? d.SSCommand1 : d.SSCommand2;
        click(k);
        // No note has been paid yet, so RestBetrag still holds the whole price, as text.
        EXPECT_EQ(RestBetrag, std::to_string(f.preis)) << f.karte;
        EXPECT_EQ(Besitzkarte1, f.karte);
        EXPECT_EQ(Zwangskauf, *f.besitzer != 0) << f.karte;
    }
}

TEST_F(GeldfeldTest, TooLittleCashChangesNothingAndInsults) {
    const char* const texte[] = {
        "Sie Idiot! Sie haben nicht mal genug Geld für dieses Hotel!",
        "Sie können wohl nicht richtig zählen! Sie können sich dieses Hotel nicht leisten!",
        "Dummdödel! Sie können sich so einen Luxus-Schuppen gar nicht leisten!",
        "Schon mal was von Mathe gehört? Sie haben nicht genug Geld!",
    };
    BesitzerBoom = "c1";
    geldfeld& d = oeffnen(2);
    // Neither purchase would write these two values, so a write that comes too early shows up
    // below.
    RestBetrag = "0";
    AlterBesitzer = "c3";
    // One mark short of Fujijama's 1000, though enough for the forced 250.
    GeldSpieler = 999;
    for (int n = 0; n < 4; ++n) {
        // The draws 0.1, 0.35, 0.6 and 0.85 fall into one quarter of the range each and so select
        // the four texts in turn.
        plat::testing::scriptRnd({0.25f * n + 0.1f});
        click(d.SSCommand2);
        EXPECT_EQ(status(), texte[n]);
    }
    GeldSpieler = 249;
    click(d.SSCommand1);
    EXPECT_TRUE(plat::isLoaded<geldfeld>()) << "the dialog stays open";
    EXPECT_EQ(BesitzerFuji, "");
    EXPECT_EQ(BesitzerBoom, "c1");
    EXPECT_EQ(Besitzkarte1, "");
    EXPECT_EQ(RestBetrag, "0") << "nothing is written before the cash test";
    EXPECT_EQ(AlterBesitzer, "c3");
    EXPECT_TRUE(Zwangskauf);
    EXPECT_EQ(KaufFertig, 0);
    GeldSpieler = 250;  // exactly the price is enough
    click(d.SSCommand1);
    EXPECT_EQ(BesitzerBoom, "player1");
}

TEST_F(GeldfeldTest, DisabledPlotsGiveTheHintOnRelease) {
    BesitzerBoom = "c2";
    // The building protects computer 2 from the forced purchase, so the button shows the plain
    // caption and is disabled.
    GebautBoom = "true";
    BesitzerFuji = "player1";
    geldfeld& d = oeffnen(2);
    EXPECT_EQ(d.SSCommand1.caption(), "Boomerang Kaufen");
    EXPECT_EQ(d.SSCommand2.caption(), "Fujijama Kaufen");
    EXPECT_FALSE(d.SSCommand1.enabled() || d.SSCommand2.enabled());
    EXPECT_FALSE(Zwangskauf);
    // The release goes to the form itself, at a point inside the first button's area, whose corner
    // is at 120, 1200.
    plat::testing::mouseUp(d, 120 + 900, 1200 + 100);
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Sie können das Grundstück nicht kaufen, da es schon gekauft wurde!"; }));
    // The assistant has to finish and its text be cleared, or the old hint would pass for a new
    // one.
    laufen([] { return plat::the<Assistent>().frei(); });
    plat::the<Sprech>().Label1.setCaption("");
    plat::testing::mouseUp(d, 120, 1200 + 100);  // on the edge: not strictly inside
    plat::testing::mouseUp(d, 2000, 800);
    // Leaves time for a late hint to appear before its absence is checked.
    plat::clock::advance(2000);
    EXPECT_EQ(assistentSagte(), "");
    click(d.SSCommand3);
    EXPECT_TRUE(brett().enabled());
    EXPECT_EQ(GeldSpieler, 12000);
}

TEST_F(GeldfeldTest, CardsFillTheSlotsInOrderAndCloseUpAfterASale) {
    GeldSpieler = 30000;
    click(oeffnen(2).SSCommand1);
    click(oeffnen(9).SSCommand1);
    click(oeffnen(9).SSCommand2);
    EXPECT_EQ(Besitzkarte1 + "," + Besitzkarte2 + "," + Besitzkarte3, "Boomrang,President,Etoile");
    // The forced sale of slot 1 moves the later cards up.
    Besitzkarte1 = Besitzkarte2;
    // The cards move from front to back, as each assignment overwrites a slot whose card has
    // already been copied.
    Besitzkarte2 = Besitzkarte3;
    Besitzkarte3.clear();
    // Two cards are left, so the next one belongs in slot 3, not slot 4.
    click(oeffnen(21).SSCommand1);
    EXPECT_EQ(Besitzkarte3, "Taj Mahal");
}

TEST_F(GeldfeldTest, ClosedWithTheBoardAtTheEndOfAGame) {
    oeffnen(2);
    // Unloading the board has to take the open dialog with it; the events still waiting are then
    // run with both gone.
    plat::unload<Form1>();
    EXPECT_FALSE(plat::isLoaded<geldfeld>());
    plat::DoEvents();
}

}  // namespace
