#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/autos.h"
#include "core/zug.h"
#include "fields/dienste.h"
#include "spiel.h"

namespace {

using plat::testing::click;
using plat::testing::inputPrompts;

// Keeps the assistant busy for seconds, so that the next text waits for it.
const std::string kLangerText(100, 'a');

class KonsoleTest : public SpielTest {
protected:
    void TearDown() override {
        BauenKostenlos = false;  // the reset keeps it, the next test must not
        SpielTest::TearDown();
    }
    // A right click on the status line, the boxes answered in turn.
    static void konsole(const std::vector<std::string>& antworten, int knopf = plat::RightButton) {
        for (const std::string& a : antworten) plat::testing::answerInputBox(a);
        plat::testing::mouseDown(brett().Label1, 100, 100, knopf);
        plat::testing::mouseUp(brett().Label1, 100, 100, knopf);
    }
    static plat::Form* fenster(const std::string& name) {
        for (plat::Form* f : plat::loadedForms())
            if (f->name() == name && !f->unloading()) return f;
        return nullptr;
    }
    static std::string verlorenZeile() {
        plat::Form* v = fenster("Verloren");
        auto* l = v ? dynamic_cast<plat::Label*>(v->find("Label1")) : nullptr;
        return l ? l->caption() : "";
    }
    // Whatever a console word could change, as one text.
    static std::string zustand() {
        std::ostringstream s;
        for (char b : kAutoBuchstaben) {
            const AutoVerweise a = Auto(b);
            s << b << a.Stand << '/' << a.Position << a.AutoSpieler << (brett().auto_(b).visible() ? "+ " : "- ");
        }
        const Form1& f = brett();
        s << "A" << Augenzahl << " K" << KiZug << " S" << StoppGeplant << " G" << GegnerUebrig << " $" << GeldSpieler
          << ',' << GeldC1 << ',' << GeldC2 << ',' << GeldC3 << " V" << Verlierer << " B" << BauenKostenlos << " F"
          << f.Fertig.enabled() << f.WüButton.enabled() << " M" << plat::testing::messages().size();
        for (plat::Form* w : plat::loadedForms()) s << ' ' << w->name();
        return s.str();
    }
    // The human's turn after his throw: a 3 onto field 3, its dialog left.
    static void nachDemWurf() {
        plat::testing::scriptRnd({0.5f});
        click(brett().WüButton);
        plat::clock::advance(100);
        click(brett().WüButton);
        feldVerlassen();
        ASSERT_TRUE(brett().Fertig.enabled());
    }
};

TEST_F(KonsoleTest, OnlyTheRightButtonAndAnExactWordDoAnything) {
    const std::string vorher = zustand();
    konsole({"dorwum"}, plat::LeftButton);
    EXPECT_TRUE(inputPrompts().empty()) << "a left click asks nothing";

    for (const char* text : {"", "Dorwum", "dorwum ", " dorwum", "tanko  frusel", "Tanko frusel", "Quabex",
                             "xaqr qw", "xaqrQW", "xaqr QW ", "xaq", "XAQG"}) {
        plat::testing::clearMessages();
        konsole({text, "3"});
        EXPECT_EQ(inputPrompts(), std::vector<std::string>{" "}) << '"' << text << '"';
        EXPECT_EQ(zustand(), vorher) << '"' << text << '"';
    }
}

TEST_F(KonsoleTest, DorwumShowsTheComputersCash) {
    konsole({"dorwum"});
    GeldC1 = 30000;
    GeldC2 = 41250;  // more than 16 bits hold
    GeldC3 = -300;   // forced purchases may leave a computer in debt
    konsole({"dorwum"});
    EXPECT_EQ(plat::testing::messages(),
              (std::vector<std::string>{"C1:12000 C2:12000 C3:12000", "C1:30000 C2:41250 C3:-300"}));
}

TEST_F(KonsoleTest, TankoFruselMakesEveryBuildingFreeEvenInTheNextGame) {
    konsole({"tanko frusel"});
    EXPECT_TRUE(BauenKostenlos);

    plat::unload<Form1>();
    plat::DoEvents();
    SpielZuruecksetzen();
    neuesSpiel();
    EXPECT_TRUE(BauenKostenlos);
    // Even a red building die builds, and nothing is paid.
    BesitzerFuji = "player1";
    Besitzkarte1 = BauHotel = "Fujijama";
    SpielerBauWuerfel = 0;
    SpielerBaut();
    EXPECT_EQ(GebautFujih, "true");
    EXPECT_EQ(GeldSpieler, 12000);
}

TEST_F(KonsoleTest, QuabexTakesOutOnlyTheHumanOrAComputerStillInPlay) {
    AutoSpielerG = "quabex";  // computer 1 is out already
    GegnerUebrig = 2;
    const std::string vorher = zustand();
    for (const char* wer : {"", "Hans", "1", "4", "0", "c2", " 2", "2 ", "spieler", "Spieler ", "-3", "99999"}) {
        plat::testing::clearMessages();
        konsole({"quabex", wer});
        EXPECT_EQ(inputPrompts(), (std::vector<std::string>{" ", "Wer"})) << '"' << wer << '"';
        EXPECT_EQ(zustand(), vorher) << '"' << wer << '"';
    }

    konsole({"quabex", "2"});
    EXPECT_EQ(AutoSpielerB, "quabex");
    EXPECT_FALSE(brett().Autob.visible());
    EXPECT_EQ(GegnerUebrig, 1);
    EXPECT_FALSE(LetzterGegnerBankrott);
    EXPECT_EQ(verlorenZeile(), "Der Computer 2 hat Verloren!");
    EXPECT_FALSE(brett().enabled()) << "the loss screen holds the board";
}

TEST_F(KonsoleTest, QuabexSpielerMeansTheHumanHasLost) {
    konsole({"quabex", "Spieler"});
    EXPECT_EQ(Verlierer, "Spieler");
    EXPECT_EQ(GegnerUebrig, 3);
    EXPECT_EQ(verlorenZeile(), "Sie haben Verloren!");
}

TEST_F(KonsoleTest, EachMoveWordDrivesItsCarAsAThrowWould) {
    struct Fall {
        const char* wort;
        char buchstabe;
        bool alsComputer;
        const char* mover;  // AktSpieler during the move
    };
    const Fall faelle[] = {
        {"xaqg", 'g', false, "1"},   {"xaqb", 'b', false, "2"},   {"xaqe", 'e', false, "3"},
        {"xaqr", 'r', false, "s"},   {"xaqg QW", 'g', true, "1"}, {"xaqb QW", 'b', true, "2"},
        {"xaqe QW", 'e', true, "3"}, {"xaqr QW", 'r', true, "s"},
    };
    for (const Fall& fall : faelle) {
        plat::unload<Form1>();
        plat::DoEvents();
        SpielZuruecksetzen();
        neuesSpiel();
        plat::testing::clearMessages();
        konsole({fall.wort, "3"});
        EXPECT_EQ(inputPrompts(), (std::vector<std::string>{" ", "Anzahl"})) << fall.wort;
        const AutoVerweise a = Auto(fall.buchstabe);
        // One field less in the first round, as for a thrown 3.
        EXPECT_EQ(a.Position, 3) << fall.wort;
        EXPECT_EQ(a.Stand, 3) << fall.wort;
        EXPECT_NEAR(brett().auto_(fall.buchstabe).left(), Spielfeld[2].links, 5) << fall.wort;
        EXPECT_NEAR(brett().auto_(fall.buchstabe).top(), Spielfeld[2].oben, 5) << fall.wort;
        EXPECT_EQ(AktSpieler, fall.mover) << fall.wort;
        EXPECT_EQ(Augenzahl, 2) << fall.wort;
        EXPECT_EQ(KiZug, fall.alsComputer ? 1 : 0) << fall.wort;
        EXPECT_EQ(StoppGeplant, fall.alsComputer ? 1 : 0) << fall.wort;
        // A plain move lands as the human's, whoever drives the car.
        EXPECT_EQ(fenster("Baufeld") != nullptr, !fall.alsComputer) << fall.wort;
        feldVerlassen();
        // The human still has his throw.
        EXPECT_FALSE(brett().Fertig.enabled()) << fall.wort;
        EXPECT_TRUE(brett().WüButton.enabled()) << fall.wort;
    }
}

TEST_F(KonsoleTest, ANumberThatLeavesTheRingDoesNothing) {
    const std::string vorher = zustand();
    for (const char* anzahl : {"", "-3", "abc", "99999", "99999999999999999999", "0", "61", " 3", "3 ", "+3", "3.5",
                               "3abc", "0x3"}) {
        konsole({"xaqr", anzahl});
        EXPECT_EQ(zustand(), vorher) << '"' << anzahl << '"';
    }
    EXPECT_TRUE(plat::testing::messages().empty());

    // The far end: from the start field 1, 60 less one reaches 60: field 30 a lap on.
    konsole({"xaqr", "60"});
    EXPECT_EQ(PositionR, 30);
    EXPECT_EQ(SpielerRunden, 1);
    feldVerlassen();
    // After the first round a 0 stays on the field and lands there again.
    ErsteRundeBeendet = true;
    konsole({"xaqg", "0"});
    EXPECT_EQ(PositionG, 1);
}

TEST_F(KonsoleTest, MovesWaitForAStepOfTheTurn) {
    struct Fall {
        const char* name;
        std::string* wert;
        const char* offen;
    };
    const Fall faelle[] = {
        {"a plot still to pay", &RestBetrag, "500"},
        {"the building die armed", &WuerfelModus, "s"},
    };
    for (const Fall& fall : faelle) {
        const std::string alt = *fall.wert;
        *fall.wert = fall.offen;
        const std::string vorher = zustand();
        plat::testing::clearMessages();
        konsole({"xaqg", "3"});
        EXPECT_EQ(inputPrompts(), std::vector<std::string>{" "}) << fall.name;
        EXPECT_EQ(zustand(), vorher) << fall.name;
        *fall.wert = alt;
    }

    // An entrance placement armed.
    plat::testing::clearMessages();
    BesitzerFuji = "player1";
    EingangPlatzieren("fuji");
    ASSERT_EQ(brett().Imagee.dragMode(), 1);
    const std::string vorher = zustand();
    konsole({"xaqg", "3"});
    EXPECT_EQ(zustand(), vorher);
    // Anything but a move still works.
    plat::testing::clearMessages();
    konsole({"tanko frusel"});
    EXPECT_TRUE(BauenKostenlos);
}

TEST_F(KonsoleTest, TheConsoleIsSilentWhileAComputersDieOrMoveRuns) {
    nachDemWurf();
    click(brett().Fertig);
    plat::clock::advance(500);  // the computer's die spins
    konsole({"quabex", "1"});
    konsole({"xaqg", "3"});
    EXPECT_TRUE(inputPrompts().empty());
    EXPECT_EQ(AutoSpielerG, "c1");

}

TEST_F(KonsoleTest, NoMoveCutsIntoAnotherAndBothButtonsWaitForTheCar) {
    // The human's own move past the town hall: its text there waits for the
    // assistant, and meanwhile the console is asked for a move.
    StandR = PositionR = 22;
    ErsteRundeBeendet = true;
    AssistentSagt(kLangerText, 0);
    bool gewartet = false;
    plat::testing::whenWaiting([&] {
        gewartet = true;
        konsole({"xaqg", "3"});
    });
    plat::testing::scriptRnd({0.9f});  // a 5
    click(brett().WüButton);
    plat::clock::advance(100);
    click(brett().WüButton);
    ASSERT_TRUE(gewartet);
    EXPECT_EQ(PositionR, 27);
    EXPECT_EQ(PositionG, 0) << "the yellow car has not moved";
    EXPECT_EQ(inputPrompts(), std::vector<std::string>{" "}) << "asked for the word, not the number";
    feldVerlassen();
    ASSERT_TRUE(brett().Fertig.enabled());

    // A move from the console over the bank, whose text waits as well.
    plat::testing::clearMessages();
    AssistentSagt(kLangerText, 0);
    gewartet = false;
    plat::testing::whenWaiting([&] {
        gewartet = true;
        EXPECT_TRUE(AutoFaehrt());
        EXPECT_FALSE(brett().Fertig.enabled());
        EXPECT_FALSE(brett().WüButton.enabled());
        konsole({});  // the console does not open inside itself
    });
    konsole({"xaqr", "10"});  // from 27 a lap on to field 7, the bank
    ASSERT_TRUE(gewartet);
    EXPECT_EQ(PositionR, 7);
    EXPECT_EQ(inputPrompts(), (std::vector<std::string>{" ", "Anzahl"}));
    feldVerlassen();
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_FALSE(brett().WüButton.enabled());

    // A computer's move of the human's car is no computer's: nobody buys or pays.
    const int geld = GeldSpieler;
    konsole({"xaqr QW", "25"});  // a lap on to field 2, a money field
    EXPECT_EQ(PositionR, 2);
    EXPECT_EQ(AktSpieler, "s");
    EXPECT_EQ(fenster("geldfeld"), nullptr);
    EXPECT_EQ(GeldC1 + GeldC2 + GeldC3, 36000);
    EXPECT_EQ(GeldSpieler, geld);
    EXPECT_TRUE(BesitzerBoom.empty() && BesitzerFuji.empty());
    EXPECT_TRUE(brett().Fertig.enabled());
}

TEST_F(KonsoleTest, AfterAMoveFromTheConsoleFertigStillTakesTheDieAway) {
    // Before his throw the human moves his car onto a money field and buys.
    konsole({"xaqr", "2"});
    ASSERT_EQ(PositionR, 2);
    plat::Form* d = fenster("geldfeld");
    ASSERT_NE(d, nullptr);
    click(*d->find("SSCommand2"));  // Fujijama, 1000 DM
    for (int i : {2, 1, 1, 1, 1, 0, 0}) {
        click(*brett().notenBox[i]);
        plat::clock::advance(400);
    }
    ASSERT_TRUE(RestBetrag.empty() || RestBetrag == "0");
    ASSERT_TRUE(brett().Fertig.enabled());
    ASSERT_TRUE(brett().WüButton.enabled());
    // He lets the computers move: his throw is gone for this round.
    click(brett().Fertig);
    EXPECT_FALSE(brett().WüButton.enabled());
    plat::clock::advance(100);
    click(brett().WüButton);
    EXPECT_TRUE(laufen([] { return !ComputerZugLaeuft(); }));
    EXPECT_GT(PositionG, 0) << "computer 1 has moved";
}

}  // namespace
