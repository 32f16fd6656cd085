// The end of a game: the loss screen as bankruptcy drives it, the win screen
// with its score, list, tune and fireworks, and the way back to the menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/kern.h"
#include "frontend/bestenliste.h"
#include "frontend/front.h"
#include "frontend/gewinn.h"
#include "frontend/hilfe.h"
#include "frontend/menu.h"
#include "frontend/verloren.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/spiel_fixture.h"

namespace {

using plat::testing::click;

class Endfenster : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // As in the program: the menu stays loaded, hidden during a game.
        plat::the<Menu>().hide();
        SpielerName = "Anna";
        SpielerAuto = "autor";
        AutoSpielerG = "c1";
        AutoSpielerB = "c2";
        AutoSpielerE = "c3";
        GegnerUebrig = 3;
        brett().show();
    }
    // The menu goes too (its closing runs the quit sequence), so no later test finds it loaded.
    void TearDown() override {
        FensterTest::TearDown();
        plat::unload<Menu>();
        plat::DoEvents();
    }
    static Form1& brett() { return plat::the<Form1>(); }

    // What bankruptcy does with the loss screen, for a computer or the human.
    static Verloren& bankrott(const std::string& wer, bool letzter = false) {
        VerlorenLaden();
        Verlierer = wer;
        if (wer == "Spieler") {
            VerlorenZeigen("Sie haben Verloren!", false);
        } else {
            GegnerUebrig = letzter ? 0 : 1;
            LetzterGegnerBankrott = letzter;
            VerlorenZeigen("Der Computer " + wer + " hat Verloren!", true);
        }
        return plat::the<Verloren>();
    }
    // The last computer is out and "Weiter" is pressed.
    static Gewinn& gewonnen() {
        click(bankrott("3", true).SSCommand3);
        return plat::the<Gewinn>();
    }
    static bool offen(plat::Form* f) { return f && !f->unloading(); }
};

TEST_F(Endfenster, TheHumanHasLost) {
    VerlorenLaden();
    Verloren& v = plat::the<Verloren>();
    EXPECT_FALSE(v.isShown());  // loaded hidden: the glass breaks, the board is held
    EXPECT_EQ(v.MMControl2.fileName(), Programmpfad + "\\sound\\glass.wav");
    EXPECT_EQ(v.MMControl2.lastCommand(), "play");
    EXPECT_FALSE(brett().enabled());
    EXPECT_TRUE(v.topmost());

    Verlierer = "Spieler";
    GeldSpieler = 300;
    VerlorenZeigen("Sie haben Verloren!", false);
    EXPECT_TRUE(v.isShown());
    EXPECT_EQ(v.Label1.caption(), "Sie haben Verloren!");
    EXPECT_FALSE(v.SSCommand1.visible());
    EXPECT_FALSE(plat::testing::clickable(brett().WüButton));

    click(v.SSCommand3);
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_FALSE(plat::isLoaded<Form1>());  // closed, and nothing brought it back
    EXPECT_TRUE(plat::the<Menu>().isShown());
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_TRUE(SpielerName.empty());
}

TEST_F(Endfenster, AComputerHasLostAndTheGameGoesOn) {
    Verloren& v = bankrott("2");
    EXPECT_EQ(v.Label1.caption(), "Der Computer 2 hat Verloren!");
    ASSERT_TRUE(v.SSCommand1.visible());
    for (int i = 0; i < 2; ++i) {  // the laughter starts again on every press
        click(v.SSCommand1);
        EXPECT_EQ(v.MMControl1.fileName(), Programmpfad + "\\sound\\laugh.wav");
        EXPECT_EQ(v.MMControl1.lastCommand(), "play");
        EXPECT_EQ(v.MMControl1.position(), 0);
        plat::clock::advance(100);
    }
    click(v.SSCommand3);
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_FALSE(plat::isLoaded<Gewinn>());
    EXPECT_TRUE(brett().enabled());
    EXPECT_TRUE(plat::testing::clickable(brett().WüButton));
    EXPECT_EQ(SpielerName, "Anna");
}

// The loss screen gives the board back only when no other step window holds it.
TEST_F(Endfenster, AnotherStepWindowKeepsTheBoardDisabled) {
    Verloren& v = bankrott("1");
    plat::the<Gewinn>();  // a second step window, as under the last computer's loss screen
    click(v.SSCommand3);
    EXPECT_FALSE(brett().enabled());
}

TEST_F(Endfenster, TheLastComputerLeadsToTheWinScreenAndTheList) {
    ASSERT_TRUE(plat::writeTextLines(Programmpfad + "\\besten.sav", {"Berta", " 900000 ", "Carl", " 15 "}));
    GeldSpieler = 20000;
    Schwierigkeit = 3;
    SpielerRunden = 3;
    BesitzerRoy = "player1";
    GebautRoyh = "true";
    CharakterBild = LadeResBild(146, "Charakter");
    // On to a whole second that ends in 8: the clock reading's last digit.
    plat::clock::advance((plat::now() / 10000 + 1) * 10000 + 8000 - plat::now());
    const int punkte = 20000 * 3 * 2 + 2000 + 420 + 3600 + 8;

    Gewinn& g = gewonnen();
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_TRUE(g.isShown());
    EXPECT_TRUE(g.topmost());
    EXPECT_EQ(plat::testing::topmostVisibleForm(), &g);
    EXPECT_EQ(g.windowState(), 2);
    EXPECT_DOUBLE_EQ(g.left(), 0);
    EXPECT_DOUBLE_EQ(g.top(), 0);
    EXPECT_EQ(g.Punkte, punkte);
    EXPECT_EQ(g.Label3.caption(), "Anna   " + std::to_string(punkte) + " Punkte");
    EXPECT_EQ(g.Image1.picture(), CharakterBild);
    EXPECT_EQ(BestenlisteAusDatei(), (std::vector<BestenEintrag>{
                                         {"Berta", " 900000 "}, {"Anna", BestenWert(punkte)}, {"Carl", " 15 "}}));
    EXPECT_TRUE(plat::testing::messages().empty());

    // The board stays disabled under the win screen: no key or click throws the die.
    EXPECT_FALSE(brett().enabled());
    EXPECT_FALSE(plat::testing::clickable(brett().WüButton));

    // The win tune plays; the board's music is closed and stays so.
    EXPECT_EQ(g.MMControl1.fileName(), Programmpfad + "\\sound\\win.mid");
    EXPECT_TRUE(g.MMControl1.isPlaying());
    EXPECT_FALSE(brett().MMControl1.isOpen());
    brett().Midi.onTimer();  // the music timer finds no piece at its end
    EXPECT_FALSE(brett().MMControl1.isOpen());
    EXPECT_TRUE(g.MMControl1.isPlaying());
}

TEST_F(Endfenster, TheTrophyMakesWayForTheFireworks) {
    Gewinn& g = gewonnen();
    for (const char* erwartet : {"Pokal", "Feuerwerk", "Pokal"}) {
        click(g.SSCommand2);
        EXPECT_EQ(g.SSCommand2.caption(), erwartet);
        EXPECT_EQ(g.Picture1.visible(), std::string(erwartet) == "Feuerwerk");
    }
}

// The list cannot be saved: one message once the win screen stands, the old file intact.
TEST_F(Endfenster, AListThatCannotBeSavedIsReportedOnce) {
    const std::vector<std::string> alt = {"Berta", " 5 "};
    ASSERT_TRUE(plat::writeTextLines(Programmpfad + "\\besten.sav", alt));
    plat::testing::setDataReadOnly(true);
    Gewinn& g = gewonnen();
    EXPECT_TRUE(g.isShown());
    EXPECT_EQ(plat::testing::messages(), std::vector<std::string>{"Die Bestenliste konnte nicht gespeichert werden."});
    g.Melden();
    EXPECT_EQ(plat::testing::messages().size(), 1u);
    plat::testing::setDataReadOnly(false);
    EXPECT_EQ(plat::readTextLines(Programmpfad + "\\besten.sav"), alt);
}

// "Menü": every window of the game goes, the state is reset, and the board
// sets itself up again behind the menu with its music, as at start-up.
TEST_F(Endfenster, MenuEndsTheGameAndTheBoardWaitsBehindTheMenu) {
    HilfeZeigen();
    GeldSpieler = 30000;
    brett().Fertig.setEnabled(true);
    Gewinn& g = gewonnen();
    click(g.SSCommand1);
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Gewinn>());
    EXPECT_FALSE(plat::isLoaded<frmHilfe>());
    EXPECT_TRUE(plat::the<Menu>().isShown());
    EXPECT_EQ(plat::testing::topmostVisibleForm(), &plat::the<Menu>());
    EXPECT_TRUE(SpielerName.empty());
    EXPECT_EQ(GegnerUebrig, 0);
    ASSERT_TRUE(plat::isLoaded<Form1>());
    Form1& neu = brett();
    EXPECT_FALSE(neu.Fertig.enabled());  // a new board, in its design state
    EXPECT_FALSE(neu.isShown());
    EXPECT_TRUE(neu.enabled());
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_EQ(Spielfeld[0].FeldArt, "b");
    EXPECT_EQ(neu.MMControl1.fileName(), Programmpfad + "\\sound\\s1.mid");
    EXPECT_TRUE(neu.MMControl1.isPlaying());
}

// Lost, or ended with "Ja": the board then waits behind the menu with its
// music too, as at start-up.
TEST_F(Endfenster, TheTunePlaysBehindTheMenuAfterTheGame) {
    const std::pair<const char*, void (*)()> enden[] = {
        {"lost", [] { click(bankrott("Spieler").SSCommand3); }},
        {"Ja", [] {
             AssistentSagt("Wollen Sie wirklich beenden?", 100);
             AssistentAntwort(true);
         }},
    };
    for (const auto& [wie, ende] : enden) {
        plat::the<Menu>().hide();
        SpielerName = "Anna";
        brett().show();
        ende();
        plat::DoEvents();
        EXPECT_TRUE(plat::the<Menu>().isShown()) << wie;
        ASSERT_TRUE(plat::isLoaded<Form1>()) << wie;
        EXPECT_FALSE(brett().isShown()) << wie;
        EXPECT_EQ(brett().MMControl1.fileName(), Programmpfad + "\\sound\\s1.mid") << wie;
        EXPECT_TRUE(brett().MMControl1.isPlaying()) << wie;
    }
}

// A game that ends another way takes the end screens with it.
TEST_F(Endfenster, TheBoardsClosingTakesTheEndScreensAlong) {
    bankrott("1");
    AssistentSagt("Wollen Sie wirklich beenden?", 100);
    AssistentAntwort(true);
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_FALSE(plat::isLoaded<Form1>());
}

// ---- the fireworks -------------------------------------------------------------

TEST_F(Endfenster, TheFirstLaunchSendsEverySparkUpAsOneBurst) {
    Gewinn& g = gewonnen();
    for (const Funke& f : g.Funken.Funken) EXPECT_FALSE(f.Aktiv);
    plat::clock::advance(200);
    const Funke& erste = g.Funken.Funken[0];
    const double breite = g.scaleWidth(), hoehe = g.scaleHeight();
    EXPECT_DOUBLE_EQ(hoehe, 9000);  // the stage in twips at 96 DPI
    for (const Funke& f : g.Funken.Funken) {
        EXPECT_TRUE(f.Aktiv);
        EXPECT_EQ(f.PosX, erste.PosX);
        EXPECT_TRUE(f.Rot == erste.Rot && f.Gruen == erste.Gruen && f.Blau == erste.Blau);
        EXPECT_FALSE(FastGrau(f.Rot, f.Gruen, f.Blau));
        EXPECT_TRUE(f.Winkel >= 65 && f.Winkel <= 113) << f.Winkel;
        EXPECT_TRUE(f.Geschwindigkeit >= 9000 / 40 + 50 - 30 && f.Geschwindigkeit <= 9000 / 40 + 150 + 29);
    }
    EXPECT_GE(erste.PosX, 1000);
    EXPECT_LE(erste.PosX, breite - 1000);
    EXPECT_LE(erste.PosY, 9000);  // launched from the bottom edge, moved up since
}

TEST_F(Endfenster, ABurstIsNeverNearlyGrey) {
    struct Fall {
        int r, g, b;
        bool grau;
    };
    for (const Fall& f : {Fall{200, 210, 220, true}, Fall{200, 230, 210, false}, Fall{128, 128, 128, true},
                          Fall{255, 128, 200, false}})
        EXPECT_EQ(FastGrau(f.r, f.g, f.b), f.grau) << f.r << " " << f.g << " " << f.b;
    // A grey first draw is drawn again: 200, 210, 220 then 200, 230, 210.
    Feuerwerk w;
    auto anteil = [](int v) { return float((v - 128) + 0.5f) / 128; };
    plat::testing::scriptRnd({anteil(200), anteil(210), anteil(220), anteil(200), anteil(230), anteil(210)});
    w.Starten(12000, 9000);
    EXPECT_EQ(w.Funken[0].Rot, 200);
    EXPECT_EQ(w.Funken[0].Gruen, 230);
    EXPECT_EQ(w.Funken[0].Blau, 210);
}

// Speed 230: 33 rising draws (it turns at speed 0 on the 33rd), a still
// first falling tick at 73/80 of its colour, ten more, out on the twelfth.
TEST_F(Endfenster, ASparksPathUpAndDown) {
    Gewinn& g = gewonnen();
    g.Timer1.setEnabled(false);
    g.Timer2.setEnabled(false);
    Feuerwerk& w = g.Funken;
    Funke& f = w.Funken[0];
    f = {true, 1500, 9000, 90, 230, 200, 100, 240};
    const plat::Color schwarz = plat::testing::pixelAt(g, 50, 10);
    auto pixel = [&g](int x, int y) { return plat::testing::pixelAt(g, x / 15, y / 15); };
    int steigend = 0, fallend = 0, x = 0, y = 0;
    while (f.Aktiv && steigend + fallend < 100) {
        x = f.PosX;
        y = f.PosY;
        const bool faellt = f.Winkel > 180;
        w.Bewegen(g, g.scaleHeight());
        if (!faellt) {
            ++steigend;
            EXPECT_LT(f.PosY, y);
            EXPECT_EQ(pixel(f.PosX, f.PosY), plat::rgb(200, 100, 240));
        } else if (++fallend == 1) {
            EXPECT_EQ(f.PosX, x);
            EXPECT_EQ(f.PosY, y);
            EXPECT_EQ(pixel(f.PosX, f.PosY), plat::rgb(182, 91, 219));  // 73/80 of its colour, halves to even
        }
    }
    EXPECT_EQ(steigend, 33);
    EXPECT_EQ(fallend, 12);
    EXPECT_FALSE(f.Aktiv);
    // Gone out, nothing of it is left on the black.
    EXPECT_EQ(pixel(x, y), schwarz);
}

// Every launch mixes the time into the generator and never restarts it:
// two bursts in one tick of the clock differ.
TEST_F(Endfenster, TwoBurstsAtOneMomentDiffer) {
    plat::testing::restartRnd();
    Feuerwerk a, b;
    a.Starten(12000, 9000);
    b.Starten(12000, 9000);
    const Funke &x = a.Funken[0], &y = b.Funken[0];
    EXPECT_FALSE(x.Rot == y.Rot && x.Gruen == y.Gruen && x.Blau == y.Blau && x.PosX == y.PosX &&
                 x.Geschwindigkeit == y.Geschwindigkeit);
}

}  // namespace
