#include <gtest/gtest.h>

#include <vector>

#include "core/zug.h"
#include "fields/baufeld.h"
#include "spiel.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

class ZugTest : public SpielTest {
protected:
    // The human throws: start, one face, stop.
    void wuerfeln() {
        click(brett().WüButton);
        plat::clock::advance(100);
        click(brett().WüButton);
        feldVerlassen();
    }
    // Presses Fertig and lets the computer's die run until its move is over.
    void fertig() {
        ASSERT_TRUE(clickable(brett().Fertig));
        click(brett().Fertig);
        ASSERT_TRUE(laufen([] { return !brett().Timer1.enabled() && !brett().Timer4.enabled(); }));
    }
};

TEST_F(ZugTest, ARoundWithThreeComputersPassesTheDieAroundTheTable) {
    plat::testing::scriptRnd(std::vector<float>(200, 0.5f));  // every face a 3
    Form1& f = brett();

    click(f.WüButton);
    EXPECT_EQ(f.WüButton.caption(), "Stopp");
    EXPECT_EQ(f.Label1.caption(), "Drücken Sie auf Stopp, um den Würfel zu stoppen");
    plat::clock::advance(100);
    EXPECT_EQ(Augenzahl, 3);
    click(f.WüButton);
    // The text names the throw; the first round moves one field less.
    EXPECT_EQ(f.Label1.caption(),
              "Sie haben 3 gewürfelt, ihr Fahrzeug wurde um 3 Felder weitergeschoben.");
    EXPECT_EQ(PositionR, 3);
    EXPECT_EQ(StandR, 3);
    EXPECT_EQ(AktSpieler, "s");
    EXPECT_NEAR(f.Autor.left(), Spielfeld[2].links, 5);
    EXPECT_NEAR(f.Autor.top(), Spielfeld[2].oben, 5);
    EXPECT_EQ(f.WüButton.caption(), "Würfeln");
    EXPECT_FALSE(f.WüButton.enabled());
    EXPECT_TRUE(f.Fertig.enabled());
    EXPECT_TRUE(plat::isLoaded<Baufeld>()) << "field 3 is a build field";
    feldVerlassen();

    click(f.Fertig);
    EXPECT_EQ(f.Label1.caption(), "Der Computer würfelt und fährt.");
    EXPECT_FALSE(f.Fertig.enabled());
    plat::clock::advance(100);
    EXPECT_EQ(f.Timer4.interval(), 2195);
    ASSERT_TRUE(laufen([&] { return !f.Timer4.enabled(); }));
    EXPECT_EQ(PositionG, 4);  // 3 - 1 fields, field 3 taken by the red car
    // Its landing on a money field has its say on the status line.
    EXPECT_EQ(f.Label1.caption(), "Der Computer 1 hat das Grundstück von Boomerang erworben.");
    EXPECT_TRUE(f.Fertig.enabled());
    EXPECT_FALSE(f.WüButton.enabled());

    fertig();
    EXPECT_EQ(PositionB, 5);  // a fresh 3, less one, past the two cars
    fertig();
    EXPECT_EQ(PositionE, 6);
    EXPECT_EQ(AmZug, 0);
    EXPECT_TRUE(ErsteRundeBeendet);
    EXPECT_TRUE(f.WüButton.enabled());
    EXPECT_FALSE(f.Fertig.enabled());

    // From the second round on the car moves by the full throw.
    wuerfeln();
    EXPECT_EQ(PositionR, 6 + 1);  // 3 + 3 = field 6, taken by the green car
}

TEST_F(ZugTest, FertigWaitsUntilTheHumansCarHasArrived) {
    Form1& f = brett();
    // A timer the move does not use looks at Fertig while the car sounds and drives.
    std::vector<bool> waehrend;
    f.Timer2.onTimer = [&] { waehrend.push_back(f.Fertig.enabled()); };
    plat::testing::scriptRnd(std::vector<float>(20, 0.99f));  // a 5
    click(f.WüButton);
    plat::clock::advance(100);
    f.Timer2.setEnabled(true);
    click(f.WüButton);
    f.Timer2.setEnabled(false);
    ASSERT_GT(waehrend.size(), 3u);
    for (bool an : waehrend) EXPECT_FALSE(an);
    EXPECT_EQ(PositionR, 5);
    EXPECT_TRUE(f.Fertig.enabled());
}

TEST_F(ZugTest, AComputerNotInPlayCostsNoPressOfFertig) {
    struct Fall {
        const char* name;
        std::string* fahrer;
        const char* code;
        int druecke;
    };
    const Fall faelle[] = {
        {"computer 1 bankrupt", &AutoSpielerG, "quabex", 2},
        {"computer 2 bankrupt", &AutoSpielerB, "quabex", 2},
        {"two computers", &AutoSpielerE, "", 2},
        {"one computer", nullptr, "", 1},
    };
    for (const Fall& fall : faelle) {
        plat::unload<Form1>();
        plat::DoEvents();
        SpielZuruecksetzen();
        SpielerAuto = "autor";
        AutoSpielerG = "c1";
        AutoSpielerB = "c2";
        AutoSpielerE = "c3";
        if (fall.fahrer) *fall.fahrer = fall.code;
        else AutoSpielerB = AutoSpielerE = "";
        brett().show();

        wuerfeln();
        int druecke = 0;
        while (!brett().WüButton.enabled() && druecke < 5) {
            fertig();
            ++druecke;
        }
        EXPECT_EQ(druecke, fall.druecke) << fall.name;
        EXPECT_EQ(AmZug, 0) << fall.name;
        for (int k = 1; k <= 3; ++k)
            if (!ComputerImSpiel(k)) {
                EXPECT_EQ(Auto(ComputerAuto(k)).Position, 0) << fall.name << k;
            }
    }
}

TEST_F(ZugTest, TheComputersDieStopsAfterTheDrawnDelay) {
    struct Fall {
        float zug;
        int ms;
    };
    for (const Fall& fall : {Fall{0.0f, 2000}, Fall{0.25f, 3080}, Fall{0.5f, 2195}, Fall{0.75f, 1590}}) {
        Form1& f = brett();
        f.Fertig.setEnabled(true);
        AmZug = 0;
        plat::testing::scriptRnd({fall.zug, 0.0f});
        click(f.Fertig);
        plat::clock::advance(100);
        EXPECT_EQ(f.Timer4.interval(), fall.ms);
        EXPECT_EQ(Augenzahl, 6);  // a draw of 0 counts 6
        EXPECT_EQ(StoppGeplant, 1);
        f.Timer4.setEnabled(false);
        f.Timer1.setEnabled(false);
    }
}

TEST_F(ZugTest, AQuickDoublePressMovesByTheValueHeldBefore) {
    Form1& f = brett();
    click(f.WüButton);
    click(f.WüButton);
    EXPECT_EQ(Augenzahl, 0);  // 1 at the start, one less in the first round
    EXPECT_EQ(PositionR, 1);
    EXPECT_EQ(FeldArtR, "b");
}

TEST_F(ZugTest, TheBuildingDieGivesItsVerdict) {
    struct Fall {
        float zug;
        int urteil;
        const char* text;
    };
    const Fall faelle[] = {
        {0.0f, 1, "Alles klar, das Hotel wird gebaut."},
        {0.2f, 0, "Der Würfel ist auf rot, sie dürfen nicht bauen!"},
        {0.4f, 10, "Super, das Hotel ist gratis!"},
        {0.55f, 2, "Leider müssen sie das Hotel zum doppelten Preis bezahlen!"},
        {0.9f, 1, "Alles klar, das Hotel wird gebaut."},
    };
    Form1& f = brett();
    for (const Fall& fall : faelle) {
        // Armed as the build-field dialog arms it.
        f.Fertig.setEnabled(false);
        f.WüButton.setEnabled(true);
        WuerfelModus = "s";
        plat::testing::scriptRnd({fall.zug});
        click(f.WüButton);
        EXPECT_EQ(f.Label1.caption(), "Drücken sie auf Stopp, um den Würfel zu stoppen");
        EXPECT_EQ(f.Trommel.lastCommand(), "play");
        // A stop before the first face does not count.
        click(f.WüButton);
        EXPECT_TRUE(f.Timer2.enabled());
        plat::clock::advance(100);
        click(f.WüButton);
        EXPECT_FALSE(f.Timer2.enabled());
        EXPECT_EQ(SpielerBauWuerfel, fall.urteil);
        EXPECT_EQ(f.Label1.caption(), fall.text);
        EXPECT_EQ(WuerfelModus, "nichts");
        EXPECT_FALSE(f.WüButton.enabled());
        EXPECT_TRUE(f.Fertig.enabled());
    }
    EXPECT_TRUE(plat::testing::messages().empty());
}

}  // namespace
