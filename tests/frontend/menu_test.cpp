#include "frontend/menu.h"

#include <cstdlib>

#include "core/assistent.h"
#include "core/form1.h"
#include "core/sprech.h"
#include "frontend/hilfe.h"
#include "core/spielstand.h"
#include "support/fixture.h"
#include "frontend/menu2.h"
#include "frontend/hof.h"
#include "frontend/ueberf.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

const std::string kDpiText =
    "DPI), sonst werden die Grafiken nicht richtig dargestellt. Stellen Sie es unter Systemsteuerung | "
    "Anzeige | Einstellungen um (Neustart erforderlich).";

class Hauptmenue : public LumboTest {
protected:
    void TearDown() override {
        plat::unload<HoF>();
        plat::unload<Überf>();
        plat::unload<frmHilfe>();
        plat::unload<Menu>();
        plat::unload<Menu2>();
        plat::unload<Form1>();
        plat::unload<Sprech>();
        plat::unload<Assistent>();
        SpielZuruecksetzen();
        KleineSchrift = false;
        LumboTest::TearDown();
    }
    Menu& menu() {
        Menu& m = plat::the<Menu>();
        m.show();
        return m;
    }
};

TEST_F(Hauptmenue, DpiDecidesTheScaling) {
    struct Fall {
        int dpi;
        bool klein;
        std::string meldung;
    };
    const Fall faelle[] = {
        {96, true, ""},
        {120, false, ""},
        {144, false, "  Sie müssen entweder Kleine (96 DPI) oder Große Schriftarten (120 DPI) eingestellt haben (Sie haben 144" + kDpiText},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dpi);
        plat::testing::setDpi(f.dpi);
        plat::testing::clearMessages();
        Menu& m = menu();
        EXPECT_EQ(KleineSchrift, f.klein);
        if (f.meldung.empty())
            EXPECT_TRUE(plat::testing::messages().empty());
        else
            EXPECT_EQ(plat::testing::messages(), std::vector<std::string>{f.meldung});
        // At 96 and 120 DPI the spots sit on the same pixels of the picture.
        if (f.dpi != 144) {
            EXPECT_NEAR(m.Spieln.pxLeft(), 5650 / 12.0, 1);
            EXPECT_NEAR(m.Ende.pxWidth(), 1692 / 12.0, 1);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Hauptmenue, LoadSetsTheProgramUpBehindTheMenu) {
    Menu& m = menu();
    EXPECT_EQ(Programmpfad, plat::programFolder());
    EXPECT_FLOAT_EQ(BildschirmBreite, 800);
    EXPECT_FLOAT_EQ(BildschirmHoehe, 600);
    EXPECT_TRUE(plat::stage::isShown());
    ASSERT_TRUE(plat::isLoaded<Form1>());
    EXPECT_FALSE(plat::the<Form1>().isShown());
    ASSERT_TRUE(plat::isLoaded<Menu2>());
    m.show();
    EXPECT_EQ(plat::testing::topmostVisibleForm(), &m);
    EXPECT_EQ(m.MMControl1.fileName(), Programmpfad + "\\sound\\click2.wav");
    EXPECT_EQ(m.MMControl2.fileName(), Programmpfad + "\\sound\\click1.wav");
}

TEST_F(Hauptmenue, HoverShowsOneHighlightAndPlaysTheSound) {
    Menu& m = menu();
    struct Spot {
        plat::Image& spot;
        plat::Control& licht;
    };
    const Spot spots[] = {{m.Spieln, m.Shape4}, {m.Spiel, m.Shape1}, {m.Hilfe, m.Shape2},
                          {m.Über, m.Shape5},   {m.Ende, m.Shape3}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.spot.name());
        plat::testing::mouseMove(s.spot);
        for (const Spot& t : spots) EXPECT_EQ(t.licht.visible(), &t.licht == &s.licht) << t.licht.name();
        EXPECT_EQ(m.MMControl1.lastCommand(), "play");
        plat::testing::mouseMove(m);
        for (const Spot& t : spots) EXPECT_FALSE(t.licht.visible());
        EXPECT_EQ(m.MMControl1.lastCommand(), "close");
    }
    EXPECT_EQ(m.Spieln.toolTipText(), "Neues Spiel");
    EXPECT_EQ(m.Spiel.toolTipText(), "Lädt ein Spiel");
    EXPECT_EQ(m.Shape1.toolTipText(), "Bestenliste");
    EXPECT_EQ(m.Hilfe.toolTipText(), "Hilfe zu Lumbo");
    EXPECT_EQ(m.Über.toolTipText(), "Über die Programmierer");
    EXPECT_EQ(m.Ende.toolTipText(), "Spiel Beenden");
}

TEST_F(Hauptmenue, SpotsOpenTheirWindows) {
    Menu& m = menu();
    plat::unload<Menu2>();
    plat::DoEvents();
    plat::testing::mouseMove(m.Spieln);
    plat::testing::click(m.Spieln);
    EXPECT_FALSE(m.Shape4.visible());  // else the menu returns from the game still lit
    ASSERT_TRUE(plat::isLoaded<Menu2>());
    Menu2& d = plat::the<Menu2>();
    EXPECT_TRUE(d.isShown());
    EXPECT_DOUBLE_EQ(d.left(), 336);
    EXPECT_EQ(d.MMControl1.lastCommand(), "open");
    EXPECT_EQ(m.MMControl2.lastCommand(), "close");

    plat::testing::click(m.Spiel);
    EXPECT_TRUE(plat::isLoaded<HoF>() && plat::the<HoF>().isShown());
    plat::unload<HoF>();
    plat::testing::mouseMove(m.Spiel);
    plat::testing::click(m.Shape1);
    EXPECT_TRUE(plat::isLoaded<HoF>());
    plat::testing::click(m.Hilfe);
    EXPECT_TRUE(plat::isLoaded<frmHilfe>() && plat::the<frmHilfe>().isShown());
    plat::testing::click(m.Über);
    EXPECT_TRUE(plat::isLoaded<Überf>() && plat::the<Überf>().isShown());
    plat::testing::click(plat::the<Überf>().OK);
    EXPECT_FALSE(plat::isLoaded<Überf>());
}

// A player's way through: menu, new-game dialog, board, quit question, menu, next game.
TEST_F(Hauptmenue, NewGameFromTheMenuAndBackForTheNext) {
    Menu& m = menu();
    Form1* brett = &plat::the<Form1>();
    EXPECT_TRUE(brett->MMControl1.isPlaying());  // the music runs behind the menu

    for (int spiel = 0; spiel < 2; ++spiel) {
        SCOPED_TRACE(spiel);
        plat::testing::click(m.Spieln);
        Menu2& d = plat::the<Menu2>();
        ASSERT_TRUE(d.isShown());
        EXPECT_DOUBLE_EQ(d.left(), 336);
        d.Text1.setText("Anna");
        d.List1.setListIndex(3);  // "Gelb"
        d.List2.setListIndex(1);  // two computers
        plat::testing::click(d.Command2);

        EXPECT_FALSE(m.isShown());
        EXPECT_FALSE(plat::isLoaded<Menu2>());
        brett = &plat::the<Form1>();
        EXPECT_TRUE(brett->isShown());
        EXPECT_EQ(brett->Label1.caption(), "Bitte würfeln sie !");
        EXPECT_EQ(GeldSpieler, 12000);
        EXPECT_EQ(brett->Geldlabel.caption(), "12000");
        EXPECT_TRUE(brett->WüButton.enabled());
        EXPECT_TRUE(brett->MMControl1.isPlaying());
        EXPECT_EQ(brett->MMControl1.fileName(), Programmpfad + "\\sound\\s1.mid");
        // Yellow for the human, blue and green for c1 and c2, red not in play.
        EXPECT_EQ(AutoSpielerB, "c1");
        EXPECT_EQ(AutoSpielerE, "c2");
        EXPECT_EQ(AutoSpielerR, "");
        EXPECT_FALSE(brett->Autor.visible());
        for (plat::Image* a : {&brett->Autog, &brett->Autoe, &brett->Autob}) {
            EXPECT_TRUE(a->visible());
            EXPECT_DOUBLE_EQ(a->top(), brett->Autor.top());  // side by side in the start area
        }
        EXPECT_TRUE(plat::the<Assistent>().isShown());

        plat::testing::click(brett->SSCommand1);
        plat::clock::advance(30000);
        Sprech& blase = plat::the<Sprech>();
        ASSERT_TRUE(blase.Command1.visible());
        plat::testing::click(blase.Command1);  // "Ja"
        plat::DoEvents();
        EXPECT_TRUE(m.isShown());
        EXPECT_FALSE(plat::isLoaded<Form1>() && plat::the<Form1>().isShown());
        EXPECT_TRUE(SpielerName.empty());
    }
}

// The program ends for good, so this runs in a child process of its own.
TEST_F(Hauptmenue, EndeQuitsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Menu& m = menu();
            SpielerName = "Anna";
            GeldC1 = 5;
            plat::testing::click(m.Ende);
            const bool gut = !plat::stage::isShown() && !plat::isLoaded<Menu>() && !plat::isLoaded<Form1>() &&
                             SpielerName.empty() && GeldC1 == 12000;
            plat::testing::removeDataFolder();
            std::_Exit(gut ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Closed from the desktop during a game, the stage asks the board's quit
// question, once however often it is closed, so no game is lost by a stray
// click; "Nein" plays on.
TEST_F(Hauptmenue, ClosingTheStageDuringAGameAsksTheQuitQuestion) {
    Menu& m = menu();
    plat::testing::click(m.Spieln);
    Menu2& d = plat::the<Menu2>();
    d.Text1.setText("Anna");
    plat::testing::click(d.Command2);
    Form1& brett = plat::the<Form1>();
    ASSERT_TRUE(brett.isShown());
    plat::testing::closeStage();
    plat::testing::closeStage();
    plat::clock::advance(3000);
    Sprech& blase = plat::the<Sprech>();
    EXPECT_EQ(blase.Label1.caption(), "Wollen Sie wirklich beenden?");
    ASSERT_TRUE(blase.Command2.visible());
    EXPECT_FALSE(brett.enabled());
    EXPECT_FALSE(m.isShown());
    plat::testing::click(blase.Command2);  // "Nein"
    plat::clock::advance(3000);
    EXPECT_TRUE(plat::loaded<Form1>() == &brett && brett.enabled());
    EXPECT_EQ(SpielerName, "Anna");
    EXPECT_FALSE(blase.Command1.visible()) << "asked once only";
}

// The player closed the window: "Ja" then ends the program, not only the game.
// A "Nein" before takes nothing of that into the next question.
TEST_F(Hauptmenue, JaAfterClosingTheStageEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Menu& m = menu();
            plat::testing::click(m.Spieln);
            Menu2& d = plat::the<Menu2>();
            d.Text1.setText("Anna");
            plat::testing::click(d.Command2);
            plat::testing::closeStage();
            plat::clock::advance(3000);
            plat::testing::click(plat::the<Sprech>().Command2);  // "Nein"
            plat::clock::advance(3000);
            plat::testing::click(plat::the<Form1>().SSCommand1);  // "Beenden" on the board
            plat::clock::advance(3000);
            plat::testing::click(plat::the<Sprech>().Command1);  // "Ja": the game ends, the program goes on
            plat::DoEvents();
            bool gut = m.isShown() && plat::stage::isShown() && SpielerName.empty();
            plat::testing::click(m.Spieln);
            plat::the<Menu2>().Text1.setText("Berta");
            plat::testing::click(plat::the<Menu2>().Command2);
            plat::testing::closeStage();
            plat::clock::advance(3000);
            plat::testing::click(plat::the<Sprech>().Command1);  // "Ja": the program ends
            gut = gut && !plat::stage::isShown() && !plat::isLoaded<Menu>() && !plat::isLoaded<Form1>();
            plat::testing::removeDataFolder();
            std::_Exit(gut ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// At the menu it is the menu's window closed from outside: the quit sequence.
TEST_F(Hauptmenue, ClosingTheStageAtTheMenuQuits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            menu();
            plat::testing::closeStage();
            const bool gut = !plat::stage::isShown() && !plat::isLoaded<Menu>() && !plat::isLoaded<Form1>();
            plat::testing::removeDataFolder();
            std::_Exit(gut ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
