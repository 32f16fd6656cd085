/*
 * Scripted random numbers pin down which face of each draw means what, and a long unscripted run
 * then checks the odds. Numeric codes answer through the global ZufallJa and return 0, whereas
 * "kibaufeld" returns the toss itself and KiBauwuerfel its result. Scripted values are used up in
 * order, so a script must line up with the draws that follow it.
 */
#include <gtest/gtest.h>

#include <array>

#include "opponents/intern.h"
#include "platform/clock.h"
#include "support/fixture.h"

namespace {

using KiZufallTest = LumboTest;

// Faces by scripted draws: the whole part of r x n decides.
TEST_F(KiZufallTest, EachDrawByItsFaces) {
    struct Fall {
        int code;
        float r;
        bool ja;
    };
    // Values sit just beside the face limits: for code 3, 0.66 x 6 = 3.96 is a no, 0.67 x 6 = 4.02
    // a yes and 0.84 x 6 = 5.04 a no again.
    const Fall faelle[] = {
        {2, 0.0f, false}, {2, 0.2f, true}, {2, 0.99f, true},
        {3, 0.66f, false}, {3, 0.67f, true}, {3, 0.83f, true}, {3, 0.84f, false},
        {0, 0.49f, false}, {0, 0.5f, true}, {0, 0.62f, true}, {0, 0.63f, false},
    };
    for (const Fall& f : faelle) {
        // Preset to the opposite answer, so a draw that fails to write ZufallJa is caught.
        ZufallJa = !f.ja;
        plat::testing::scriptRnd({f.r});
        EXPECT_EQ(KiZufall(f.code), 0);
        EXPECT_EQ(ZufallJa, f.ja) << f.code << " " << f.r;
    }
    const std::array<int, 6> bauwurf = {1, 1, 3, 1, 2, 4};
    for (int face = 0; face < 6; ++face) {
        plat::testing::scriptRnd({(face + 0.5f) / 6});
        EXPECT_EQ(KiBauwuerfel(), bauwurf[face]) << face;
    }
    plat::testing::scriptRnd({0.49f, 0.5f});
    EXPECT_EQ(KiZufall("kibaufeld"), 0);
    EXPECT_EQ(KiZufall("kibaufeld"), 1);
}

TEST_F(KiZufallTest, TheTossLeavesTheAnswerAndOtherCodesDrawNothing) {
    plat::testing::scriptRnd({0.5f, 0.0f});
    KiZufall(2);
    ASSERT_TRUE(ZufallJa);
    KiZufall("kibaufeld");
    EXPECT_TRUE(ZufallJa);
    plat::testing::resetRndCount();
    for (int code : {1, 4, -1}) EXPECT_EQ(KiZufall(code), 0);
    for (const char* code : {"", "Kibaufeld", "2"}) EXPECT_EQ(KiZufall(code), 0);
    EXPECT_TRUE(ZufallJa);
    EXPECT_EQ(plat::testing::rndDraws(), 0);
}

TEST_F(KiZufallTest, TheOddsOverManyDraws) {
    constexpr int kN = 6000;
    int ja2 = 0, ja3 = 0, ja0 = 0, muenze = 0;
    std::array<int, 5> bau{};
    for (int i = 0; i < kN; ++i) {
        plat::clock::advance(7);
        KiZufall(2);
        ja2 += ZufallJa;
        KiZufall(3);
        ja3 += ZufallJa;
        KiZufall(0);
        ja0 += ZufallJa;
        muenze += KiZufall("kibaufeld");
        ++bau[KiBauwuerfel()];
    }
    // With 6000 draws the standard deviation is at most about 0.0065, so 0.03 leaves ample room
    // for chance.
    EXPECT_NEAR(ja2 / double(kN), 0.8, 0.03);
    EXPECT_NEAR(ja3 / double(kN), 1 / 6.0, 0.03);
    EXPECT_NEAR(ja0 / double(kN), 0.125, 0.03);
    EXPECT_NEAR(muenze / double(kN), 0.5, 0.03);
    EXPECT_NEAR(bau[1] / double(kN), 0.5, 0.03);
    for (int u : {2, 3, 4}) EXPECT_NEAR(bau[u] / double(kN), 1 / 6.0, 0.03) << u;
}

}  // namespace
