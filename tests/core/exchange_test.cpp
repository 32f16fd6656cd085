/*
 * Tests the money exchange window from the board: it is opened by a click, two lists choose the
 * note to give and the notes to get, and Command1 carries the exchange out. What counts is the
 * number of notes of each value, since an exchange must leave the total of 12000 alone. The other
 * tests follow the ways the window can refuse or close, including a click made while a car is
 * driving.
 */
#include <gtest/gtest.h>

#include "core/exchange.h"
#include "spiel.h"

namespace {

using plat::testing::click;

class ExchangeTest : public SpielTest {
protected:
    // The returned reference is valid only while the window is loaded, so tests that close it open
    // it anew for the next step.
    Exchange& oeffnen() {
        brett().show();
        click(brett().SSCommand2);
        return plat::the<Exchange>();
    }
    // A value that is not in a list leaves that list's selection as it was; right after opening,
    // that means nothing is chosen.
    static void waehle(Exchange& e, const std::string& gib, const std::string& bekomme) {
        for (int i = 0; i < e.Combo1.listCount(); ++i)
            if (e.Combo1.list(i) == gib) e.Combo1.setListIndex(i);
        for (int i = 0; i < e.Combo2.listCount(); ++i)
            if (e.Combo2.list(i) == bekomme) e.Combo2.setListIndex(i);
    }
    // The order, from 50 up to 5000, is the one used by the expected arrays below.
    static std::array<int, 5> noten() { return {Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000}; }
};

TEST_F(ExchangeTest, TheWindowSlidesOutOfTheExchangePicture) {
    Exchange& e = oeffnen();
    EXPECT_TRUE(e.isShown());
    EXPECT_TRUE(e.topmost());
    EXPECT_FALSE(brett().Picture2.visible());
    EXPECT_EQ(e.left(), 3600);
    EXPECT_EQ(e.top(), 2760);
    EXPECT_EQ(e.Combo1.listIndex(), -1);
    // The board stays usable meanwhile.
    EXPECT_TRUE(plat::testing::clickable(brett().WüButton));
}

TEST_F(ExchangeTest, EachAllowedPairChangesOneNote) {
    struct Fall {
        const char* gib;
        const char* bekomme;
        std::array<int, 5> nachher;  // from 2, 4, 3, 5, 1
    };
    // One note is given and its full value comes back: 500 for 50s takes one from 3 and adds ten
    // to 2, giving 12 and 2.
    const Fall faelle[] = {
        {"100", "50", {4, 3, 3, 5, 1}},   {"500", "50", {12, 4, 2, 5, 1}},
        {"500", "100", {2, 9, 2, 5, 1}},  {"1000", "500", {2, 4, 5, 4, 1}},
        {"1000", "100", {2, 14, 3, 4, 1}}, {"5000", "500", {2, 4, 13, 5, 0}},
        {"5000", "1000", {2, 4, 3, 10, 0}},
    };
    for (const Fall& fall : faelle) {
        // Unloading the board brings the notes back to 2, 4, 3, 5, 1. Otherwise the second case
        // would start from the first one's 4, 3, 3, 5, 1.
        plat::unload<Form1>();
        plat::DoEvents();
        Exchange& e = oeffnen();
        waehle(e, fall.gib, fall.bekomme);
        click(e.Command1);
        EXPECT_EQ(noten(), fall.nachher) << fall.gib << " " << fall.bekomme;
        EXPECT_EQ(GeldSpieler, 12000);
        EXPECT_FALSE(plat::isLoaded<Exchange>());
        EXPECT_TRUE(brett().Picture2.visible());
    }
    // This reads the board after the last case, 5000 into 1000s, where 5 + 5 = 10; it depends on
    // that case staying last.
    EXPECT_EQ(brett().k1000.caption(), "10 Scheine");
}

TEST_F(ExchangeTest, APairNotAllowedIsRefusedAndTheWindowStays) {
    for (auto [gib, bekomme] : {std::pair{"1000", "50"}, std::pair{"5000", "100"}, std::pair{"100", "500"}}) {
        Exchange& e = oeffnen();
        waehle(e, gib, bekomme);
        click(e.Command1);
        EXPECT_EQ(assistentSagte(), "Sorry, hab nicht so viel Kleingeld!     ");
        // Stops here if the window has closed, because e would then refer to a destroyed object.
        ASSERT_TRUE(plat::isLoaded<Exchange>());
        EXPECT_EQ(e.Combo1.list(e.Combo1.listIndex()), gib);
        EXPECT_EQ(noten(), (std::array{2, 4, 3, 5, 1}));
        // Removes the assistant and its bubble so that the next case reads a new refusal and not
        // this one.
        plat::unload<Sprech>();
        plat::unload<Assistent>();
        plat::DoEvents();
    }
}

TEST_F(ExchangeTest, AMissingNoteIsToldAndTheWindowCloses) {
    Scheine100 = 0;
    // Four notes of 100 are gone, so the total drops by 400 to stay equal to the notes in hand.
    GeldSpieler -= 400;
    Exchange& e = oeffnen();
    waehle(e, "100", "50");
    click(e.Command1);
    ASSERT_EQ(plat::testing::messages().size(), 1u);
    EXPECT_EQ(plat::testing::messages()[0], "Du hast gar kein 100 Dm Schein!");
    EXPECT_EQ(Scheine50, 2);
    EXPECT_FALSE(plat::isLoaded<Exchange>());
}

TEST_F(ExchangeTest, TheWindowClosesWithoutExchangingEveryOtherWay) {
    {
        Exchange& e = oeffnen();
        waehle(e, "500", "");
        click(e.Command1);  // only the note to give chosen
        EXPECT_FALSE(plat::isLoaded<Exchange>());
    }
    {
        Exchange& e = oeffnen();
        click(e.Command2);
        EXPECT_FALSE(plat::isLoaded<Exchange>());
    }
    oeffnen();
    click(brett().Picture1);
    EXPECT_FALSE(plat::isLoaded<Exchange>());
    EXPECT_TRUE(brett().Picture2.visible());

    // The end of a game takes it along.
    oeffnen();
    plat::unload<Form1>();
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Exchange>());
    // Neither closing the window nor ending the game may have touched a note.
    EXPECT_EQ(noten(), (std::array{2, 4, 3, 5, 1}));
}

// "Abbrechen" clicked while the car drives (its sound and its way take no
// input) closes the window as soon as the car is there: the click is not lost.
TEST_F(ExchangeTest, AbbrechenClickedDuringTheDriveClosesTheWindowAfterIt) {
    plat::stage::show();
    Exchange& e = oeffnen();
    click(brett().WüButton);
    plat::clock::advance(150);
    bool waehrendDerFahrt = false;
    // The second click on the button returns only after the drive, so the click on "Abbrechen" has
    // to come from a timer that fires inside it.
    plat::Timer mitten("mitten", 50, true);
    mitten.onTimer = [&] {
        // Switched off first, so that the click is made just once however long the drive lasts.
        mitten.setEnabled(false);
        plat::testing::userClick(e.Command2);
        waehrendDerFahrt = plat::isLoaded<Exchange>();
    };
    click(brett().WüButton);  // Stopp: the car drives inside this click
    // Fails if the window closed in the middle of the drive, and also if the timer never fired, so
    // the later check cannot pass without a click.
    EXPECT_TRUE(waehrendDerFahrt);
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Exchange>());
    EXPECT_TRUE(brett().Picture2.visible());
}

}  // namespace
