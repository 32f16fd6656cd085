// The random generator: the original platform's sequence, reseeding, scripted draws.
#include <cstdint>
#include <set>

#include "platform/clock.h"
#include "platform/system.h"
#include "support/fixture.h"

namespace {

using RandomTest = LumboTest;

TEST_F(RandomTest, SequenceFromTheStartState) {
    plat::testing::restartRnd();
    // The generator's own formula, written out independently.
    std::uint32_t s = 0x50000;
    for (int i = 0; i < 1000; ++i) {
        s = std::uint32_t((std::uint64_t(s) * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu);
        ASSERT_EQ(plat::Rnd(), float(s) / 16777216.0f) << "draw " << i;
    }
    // The well-known first values.
    plat::testing::restartRnd();
    EXPECT_FLOAT_EQ(plat::Rnd(), 0.7055475f);
    EXPECT_FLOAT_EQ(plat::Rnd(), 0.5334240f);
    EXPECT_FLOAT_EQ(plat::Rnd(), 0.5795186f);
}

TEST_F(RandomTest, ValuesStayBelowOne) {
    for (int i = 0; i < 20000; ++i) {
        const float v = plat::Rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ASSERT_LT(int(v * 6) + 1, 7);
    }
}

TEST_F(RandomTest, ReseedingWithinOneTickNeverRepeatsADraw) {
    plat::testing::restartRnd();
    // The time of day does not move between these reseeds.
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        plat::Randomize();
        EXPECT_TRUE(seen.insert(plat::Rnd()).second) << "repeat at reseed " << i;
    }
}

TEST_F(RandomTest, ReseedingMixesTimeAndKeepsTheRest) {
    // The same time gives different draws from different states: the state is not replaced.
    plat::testing::restartRnd();
    plat::Randomize();
    const float fromStart = plat::Rnd();
    plat::testing::restartRnd();
    plat::Rnd();
    plat::Randomize();
    const float afterADraw = plat::Rnd();
    EXPECT_NE(fromStart, afterADraw);
    // A different time gives a different draw from the same state.
    plat::testing::restartRnd();
    plat::clock::advance(1500);
    plat::Randomize();
    EXPECT_NE(plat::Rnd(), fromStart);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndEveryDrawCounts) {
    plat::testing::scriptRnd({0.5f, 0.0f, 0.99f});
    EXPECT_EQ(plat::Rnd(), 0.5f);
    EXPECT_EQ(plat::Rnd(), 0.0f);
    EXPECT_EQ(plat::Rnd(), 0.99f);
    const float free = plat::Rnd();
    EXPECT_GE(free, 0.0f);
    EXPECT_LT(free, 1.0f);
    EXPECT_EQ(plat::testing::rndDraws(), 4);
    plat::testing::resetRndCount();
    EXPECT_EQ(plat::testing::rndDraws(), 0);
}

}  // namespace
