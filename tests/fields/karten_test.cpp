/*
 * Drives the card window on the simulated clock: timers slide its picture and three controls in,
 * two arrows page through the cards, and closing slides everything out before a delayed unload.
 * Opening it again before that unload reuses the same window and calls the unload off. The tests
 * count ticks of 16 ms, so they depend on the step widths as well as on the end positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "felder.h"

namespace {

using plat::testing::click;

class KartenTest : public FelderTest {
protected:
    static Karten& k() { return plat::the<Karten>(); }
    // Ticks until the timer stops by itself.
    static int ticksBis(plat::Timer& t) {
        int n = 0;
        // The limit of 500 ticks ends the wait for a timer that never stops; one that is already
        // off gives 0.
        while (t.enabled() && n < 500) {
            plat::clock::advance(16);
            ++n;
        }
        return n;
    }
    static bool eingefahren() {
        return std::lround(k().picture1.top()) == 120 && std::lround(k().Image1.left()) == 390 &&
               std::lround(k().Image2.left()) == 8350 && std::lround(k().Image3.top()) == 5575;
    }
};

TEST_F(KartenTest, SlidesInShowsFujijamaFirstAndCyclesBothWays) {
    click(brett().Command2);
    ASSERT_TRUE(plat::isLoaded<Karten>());
    EXPECT_TRUE(k().isShown());
    EXPECT_EQ(k().KartenNummer, 118);
    EXPECT_FALSE(k().picture1.picture().isNull());
    // The picture starts at -4080 and moves 300 a tick: 4200 / 300 = 14 ticks to reach 120.
    EXPECT_EQ(ticksBis(k().Timer1), 14);
    ticksBis(k().Timer2);
    EXPECT_TRUE(eingefahren()) << k().picture1.top() << " " << k().Image1.left() << " " << k().Image2.left() << " " << k().Image3.top();
    EXPECT_EQ(k().MMControl1.lastCommand(), "play");

    click(k().Image1);
    EXPECT_EQ(k().KartenNummer, 117);
    EXPECT_EQ(k().MMControl2.lastCommand(), "play");
    click(k().Image1);
    // The numbers run from 117 to 124 and wrap at both ends.
    EXPECT_EQ(k().KartenNummer, 124);
    click(k().Image2);
    EXPECT_EQ(k().KartenNummer, 117);
    for (int i = 0; i < 8; ++i) click(k().Image2);
    EXPECT_EQ(k().KartenNummer, 117) << "eight steps go round once";

    plat::testing::mouseMove(k().Image2);
    EXPECT_EQ(k().Image2.borderStyle(), 1);
    plat::testing::mouseMove(k().picture1);
    EXPECT_EQ(k().Image2.borderStyle(), 0);
}

TEST_F(KartenTest, ClosingSlidesOutAndUnloadsTwoSecondsLater) {
    KartenZeigen();
    ticksBis(k().Timer1);
    click(k().Image3);
    EXPECT_EQ(k().MMControl1.lastCommand(), "open");
    plat::clock::advance(16);
    EXPECT_EQ(k().MMControl1.lastCommand(), "play");
    // One of the 73 ticks has already run in the advance above.
    EXPECT_EQ(ticksBis(k().Timer7), 73 - 1);
    EXPECT_NEAR(k().picture1.top(), -6180, 0.5);
    EXPECT_NEAR(k().Image1.left(), -960, 0.5);
    EXPECT_NEAR(k().Image2.left(), 12000, 0.5);
    EXPECT_NEAR(k().Image3.top(), 8045, 0.5);
    // 73 ticks are 1168 ms; this brings the time since the click to 1984 ms, one tick before the
    // unload.
    plat::clock::advance(2000 - 73 * 16 - 16);
    EXPECT_TRUE(plat::isLoaded<Karten>());
    plat::clock::advance(40);
    EXPECT_FALSE(plat::isLoaded<Karten>());
}

// Closed during the slide-in, and reopened while it closes: never a
// half-moved or vanished window.
TEST_F(KartenTest, CloseDuringTheSlideInAndReopenWhileItCloses) {
    KartenZeigen();
    // Five of the fourteen ticks, so the picture is still on its way.
    plat::clock::advance(16 * 5);
    const double oben = k().picture1.top();
    click(k().Image3);
    // A slide-in timer left running would pull against the slide-out.
    for (plat::Timer* t : {&k().Timer1, &k().Timer2, &k().Timer3, &k().Timer4}) EXPECT_FALSE(t->enabled());
    plat::clock::advance(16);
    EXPECT_NEAR(k().picture1.top(), oben - 300, 0.5) << "out from where it stood";
    // Only 516 ms after the click, so the window is still loaded and its unload pending.
    plat::clock::advance(500);

    Karten* vorher = &k();
    KartenZeigen();
    EXPECT_EQ(&k(), vorher);
    EXPECT_EQ(k().KartenNummer, 118);
    // The slide-in begins again from its starting place, not from where the slide-out had got to.
    EXPECT_NEAR(k().picture1.top(), -4080, 0.5);
    // Runs well past the 2000 ms at which the first close would have unloaded the window.
    plat::clock::advance(3000);
    ASSERT_TRUE(plat::isLoaded<Karten>()) << "the pending unload was called off";
    EXPECT_TRUE(k().isShown());
    EXPECT_TRUE(eingefahren());
    click(k().Image3);
    plat::clock::advance(2100);
    EXPECT_FALSE(plat::isLoaded<Karten>());
    // A new opening after the close loads afresh.
    KartenZeigen();
    EXPECT_EQ(k().KartenNummer, 118);
}

}  // namespace
