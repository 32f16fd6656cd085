/*
 * Tests BankAuszahlung, which marks the car named by its letter as having passed the bank and pays
 * whoever AktSpieler names, but only once the human has finished a lap.
 */
#include <gtest/gtest.h>

#include "core/assistent.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "core/sprech.h"
#include "fields/dienste.h"
#include "platform/system.h"
#include "support/spiel_fixture.h"

namespace {

class BankTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        plat::the<Form1>().show();
        GeldC1 = GeldC2 = GeldC3 = 12000;
    }
};

TEST_F(BankTest, NobodyIsPaidInTheHumansFirstLapButTheCarIsMarked) {
    // SpielerRunden is still 0 here, and that holds back the computers' money too, not just the
    // human's.
    for (const char* spieler : {"s", "1", "3"}) {
        AktSpieler = spieler;
        BankPassiertB = false;
        BankAuszahlung("b");
        EXPECT_TRUE(BankPassiertB);
    }
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_EQ(GeldC3, 12000);
}

TEST_F(BankTest, FromTheSecondLapTheMoverGetsTwoThousand) {
    SpielerRunden = 1;
    AktSpieler = "2";
    // Car and payee are independent: the letter marks car e, while AktSpieler "2" sends the 2000
    // to GeldC2.
    BankAuszahlung("e");
    EXPECT_TRUE(BankPassiertE);
    EXPECT_EQ(GeldC2, 14000);
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_EQ(GeldSpieler, 12000);

    AktSpieler = "s";
    BankAuszahlung("r");
    EXPECT_TRUE(BankPassiertR);
    EXPECT_EQ(GeldSpieler, 14000);
    // Paid as two notes of 1000 on top of the five in a fresh purse.
    EXPECT_EQ(Scheine1000, 7);
    EXPECT_EQ(plat::the<Form1>().Kasse.lastCommand(), "play");
    ASSERT_TRUE(plat::isLoaded<Sprech>());
    EXPECT_EQ(plat::the<Sprech>().Label1.caption(), "Sie bekommen 2000 Mark!");
}

TEST_F(BankTest, AnUnknownLetterMarksNoCar) {
    SpielerRunden = 1;
    AktSpieler = "1";
    BankAuszahlung("x");
    EXPECT_FALSE(BankPassiertG || BankPassiertE || BankPassiertR || BankPassiertB);
    // The bad letter costs only the mark; the payment still follows AktSpieler.
    EXPECT_EQ(GeldC1, 14000);
}

}  // namespace
