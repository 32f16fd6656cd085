#include <gtest/gtest.h>

#include <array>

#include "core/form1.h"
#include "core/geld.h"
#include "core/spielstand.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/fixture.h"

namespace {

using Noten = std::array<int, 5>;  // counts of 50, 100, 500, 1000, 5000

void Setze(const Noten& n) {
    Scheine50 = n[0];
    Scheine100 = n[1];
    Scheine500 = n[2];
    Scheine1000 = n[3];
    Scheine5000 = n[4];
    GeldSpieler = 50 * n[0] + 100 * n[1] + 500 * n[2] + 1000 * n[3] + 5000 * n[4];
}
Noten Jetzt() { return {Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000}; }
int Summe() { return 50 * Scheine50 + 100 * Scheine100 + 500 * Scheine500 + 1000 * Scheine1000 + 5000 * Scheine5000; }

class GeldTest : public LumboTest {
protected:
    void TearDown() override {
        plat::unload<Form1>();
        plat::DoEvents();
        SpielZuruecksetzen();
        LumboTest::TearDown();
    }
    static Form1& Brett() {
        Form1& f = plat::the<Form1>();
        f.show();
        return f;
    }
    // A note-by-note payment as the money-field dialog starts it.
    Form1& Zahlung(const std::string& betrag, bool zwang = false, const std::string& alter = "") {
        Form1& f = Brett();
        RestBetrag = betrag;
        Zwangskauf = zwang;
        AlterBesitzer = alter;
        f.Fertig.setEnabled(false);
        for (auto* b : f.notenBox) b->setEnabled(true);
        return f;
    }
};

TEST_F(GeldTest, ReceivingSplitsIntoTheLargestNotesAndKeepsTheRest) {
    Form1& f = plat::the<Form1>();
    Setze({0, 0, 0, 0, 0});
    int betrag = 2075;
    GeldBuchen(betrag, true);
    EXPECT_EQ(betrag, 25);
    EXPECT_EQ(Jetzt(), (Noten{1, 0, 0, 2, 0}));
    EXPECT_EQ(GeldSpieler, 2050);
    EXPECT_EQ(f.Geldlabel.caption(), "2050");
    EXPECT_EQ(f.k1000.caption(), "2 Scheine");
    EXPECT_EQ(f.k50.caption(), "1 Schein");
    EXPECT_EQ(f.k100.caption(), "0 Scheine");

    f.Kasse.command("close");
    betrag = 49;
    GeldBuchen(betrag, true);
    EXPECT_EQ(betrag, 49);
    EXPECT_EQ(GeldSpieler, 2050);
    EXPECT_EQ(f.Kasse.lastCommand(), "play");
}

struct Zahlfall {
    Noten vorher;
    int betrag;
    Noten nachher;
};

TEST_F(GeldTest, PayingMakesChangeDownTheLadder) {
    const Zahlfall faelle[] = {
        {{0, 0, 0, 0, 1}, 1800, {0, 2, 0, 3, 0}},  // 5000 -> 1000s, 1000 -> 500s, 500 -> 100s
        {{0, 0, 1, 0, 1}, 500, {0, 0, 0, 5, 0}},   // the 5000 is broken although a 500 is held
        {{0, 0, 3, 0, 0}, 150, {1, 3, 2, 0, 0}},
        {{2, 4, 3, 5, 1}, 12000, {0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 1}, 150, {1, 8, 0, 4, 0}},   // nothing on the ladder fits: 5000 broken further
        {{0, 0, 0, 1, 0}, 50, {9, 0, 1, 0, 0}},
        {{4, 0, 0, 0, 1}, 200, {0, 0, 0, 0, 1}},   // the 50s pay before the 5000 is touched
    };
    for (const Zahlfall& z : faelle) {
        Setze(z.vorher);
        const int vorher = GeldSpieler;
        int betrag = z.betrag;
        GeldBuchen(betrag, false);
        EXPECT_EQ(betrag, 0) << z.betrag;
        EXPECT_EQ(Jetzt(), z.nachher) << z.betrag;
        EXPECT_EQ(GeldSpieler, vorher - z.betrag) << z.betrag;
    }
}

TEST_F(GeldTest, PayingEndsForEveryHoldingAndEveryAmountUpToTheCash) {
    for (int n0 = 0; n0 <= 1; ++n0)
        for (int n1 = 0; n1 <= 2; ++n1)
            for (int n2 = 0; n2 <= 1; ++n2)
                for (int n3 = 0; n3 <= 2; ++n3)
                    for (int n4 = 0; n4 <= 2; ++n4) {
                        const Noten start{n0, n1, n2, n3, n4};
                        Setze(start);
                        const int cash = GeldSpieler;
                        for (int amount = 50; amount <= cash; amount += 50) {
                            Setze(start);
                            int betrag = amount + 30;  // a rest below 50 stays unpaid
                            GeldBuchen(betrag, false);
                            ASSERT_EQ(betrag, 30) << amount;
                            ASSERT_EQ(GeldSpieler, cash - amount);
                            ASSERT_EQ(Summe(), GeldSpieler);
                            for (int c : Jetzt()) ASSERT_GE(c, 0);
                        }
                    }
    // More than the cash: pays what there is and stops.
    Setze({0, 0, 1, 0, 0});
    int betrag = 1000;
    GeldBuchen(betrag, false);
    EXPECT_EQ(betrag, 500);
    EXPECT_EQ(GeldSpieler, 0);
}

TEST_F(GeldTest, ANoteClickedRisesAndLowersTheRest) {
    Form1& f = Zahlung("3500");
    plat::testing::click(f.g1000);
    EXPECT_EQ(GeldSpieler, 11000);
    EXPECT_EQ(Scheine1000, 4);
    EXPECT_EQ(RestBetrag, "2500");
    EXPECT_EQ(BezahlterSchein, "1000");
    EXPECT_EQ(f.Label1.caption(), "Sie müssen noch 2500 DM Bezahlen!");
    EXPECT_EQ(f.MMControl2.lastCommand(), "close");
    EXPECT_FALSE(f.Fertig.enabled());
    EXPECT_TRUE(f.g1000.enabled());
    EXPECT_TRUE(f.Timer3.enabled());

    for (int tick = 1; tick < 18; ++tick) plat::clock::advance(16);
    EXPECT_TRUE(f.p1000.visible());
    EXPECT_EQ(f.p1000.top(), -1700);
    EXPECT_TRUE(f.Timer3.enabled());
    plat::clock::advance(16);  // the 18th tick
    EXPECT_FALSE(f.Timer3.enabled());
    EXPECT_FALSE(f.p1000.visible());
    EXPECT_EQ(f.p1000.top(), 0);

    // A click while a note rises puts that one back and hands over its own;
    // so does the count button, and the rising note itself.
    plat::testing::click(f.g1000);
    plat::clock::advance(16);
    plat::testing::click(f.k500);
    EXPECT_FALSE(f.p1000.visible());
    EXPECT_EQ(f.p1000.top(), 0);
    EXPECT_EQ(RestBetrag, "1000");
    plat::clock::advance(16);
    EXPECT_EQ(f.p500.top(), -100);
    plat::testing::click(f.p500);
    EXPECT_EQ(RestBetrag, "500");
    EXPECT_EQ(Scheine500, 1);
}

// A player's quick clicks at the note, 0.3 s apart: on the rising note or
// on its box, as a double click or not, each hands over a note.
TEST_F(GeldTest, EveryQuickClickOnANoteCounts) {
    plat::stage::show();
    Form1& f = Zahlung("700");
    Setze({0, 8, 0, 0, 0});
    const plat::Millis start = plat::now();
    for (int k = 0; k < 7; ++k) {
        plat::clock::advance(std::max<plat::Millis>(0, start + 300 * k - plat::now()));
        plat::testing::userClick(f.g100);
        EXPECT_EQ(RestBetrag, std::to_string(600 - 100 * k)) << "click " << k + 1;
    }
    EXPECT_EQ(Scheine100, 1);
    EXPECT_EQ(GeldSpieler, 100);
    EXPECT_EQ(f.Label1.caption(), "Alles klar!");
    plat::clock::advance(18 * 16);
    for (auto* p : f.notenKopie) EXPECT_TRUE(!p->visible() && p->top() == 0) << p->name();
    EXPECT_FALSE(f.Timer3.enabled());
}

TEST_F(GeldTest, ANoteLargerThanTheRestIsRefusedAndItsBoxDisabled) {
    Form1& f = Zahlung("250");
    Setze({0, 0, 2, 0, 0});
    f.MMControl2.command("open");
    plat::testing::click(f.g500);
    EXPECT_EQ(f.MMControl2.lastCommand(), "close");  // the click sounds all the same
    EXPECT_EQ(GeldSpieler, 1000);
    EXPECT_EQ(RestBetrag, "250");
    EXPECT_FALSE(f.g500.enabled());
    EXPECT_TRUE(f.g100.enabled());
    EXPECT_EQ(f.Label1.caption(), "Sie müssen noch 250 DM Bezahlen!");
    EXPECT_FALSE(f.Fertig.enabled());
}

TEST_F(GeldTest, TheLastNoteSettlesThePayment) {
    Form1& f = Zahlung("100");
    plat::testing::click(f.g100);
    EXPECT_EQ(RestBetrag, "0");
    EXPECT_EQ(f.Label1.caption(), "Alles klar!");
    EXPECT_TRUE(f.Fertig.enabled());
    for (auto* b : f.notenBox) EXPECT_FALSE(b->enabled()) << b->name();
}

TEST_F(GeldTest, AForcedPurchaseCreditsThePreviousOwnerOnly) {
    struct Fall {
        bool zwang;
        const char* alter;
        std::array<int, 3> gutschrift;
    };
    const Fall faelle[] = {
        {true, "c2", {0, 100, 0}},
        {true, "c3", {0, 0, 100}},
        {true, "", {0, 0, 0}},
        {false, "c1", {0, 0, 0}},
    };
    for (const Fall& fall : faelle) {
        GeldC1 = GeldC2 = GeldC3 = 12000;
        Form1& f = Zahlung("500", fall.zwang, fall.alter);
        plat::testing::click(f.g100);
        EXPECT_EQ((std::array{GeldC1 - 12000, GeldC2 - 12000, GeldC3 - 12000}), fall.gutschrift)
            << fall.alter;
        plat::clock::advance(18 * 16);
    }
}

TEST_F(GeldTest, TheBoxUnderThePointerGetsABorderUntilThePointerLeaves) {
    Form1& f = Zahlung("500");
    plat::testing::mouseMove(f.g500);
    EXPECT_EQ(f.g500.borderStyle(), 1);
    EXPECT_EQ(f.g100.borderStyle(), 0);
    plat::testing::mouseMove(f.Picture1);
    EXPECT_EQ(f.g500.borderStyle(), 0);
    plat::testing::mouseMove(f.g100);
    plat::testing::mouseMove(f);
    EXPECT_EQ(f.g100.borderStyle(), 0);
}

}  // namespace
