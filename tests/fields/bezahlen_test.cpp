// Nights at entrances paid by the human: the walk, the rates, the payment
// dialog with its nights die and card, and a bankruptcy in it.
#include <gtest/gtest.h>

#include <functional>

#include "felder.h"
#include "fields/bezahlen.h"
#include "fields/miete.h"
#include "frontend/menu.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

// The nights die stops on these draws: 1, 4, 6 nights.
constexpr float kEine = 0.0f, kVier = 0.5f, kSechs = 0.99f;

class BezahlenTest : public FelderTest {
protected:
    static Bezahlen& dialog() { return plat::the<Bezahlen>(); }
    // The human's car lands by the throw r (0.5: field 3, beside places 42 and
    // 41); im() runs while the landing waits for the payment.
    static void landen(float r, const std::function<void()>& im) {
        bool gelaufen = false;
        plat::testing::whenWaiting([&] {
            gelaufen = true;
            im();
        });
        wuerfeln(r);
        EXPECT_TRUE(gelaufen) << "the landing waited for the payment";
    }
    // Casts the nights die: start, one face by the draw r, stop.
    static void naechteWuerfeln(float r) {
        click(dialog().würfeln);
        plat::testing::scriptRnd({r});
        plat::clock::advance(100);
        click(dialog().würfeln);
    }
    static void scheine(int s50, int s100, int s500, int s1000, int s5000) {
        Scheine50 = s50, Scheine100 = s100, Scheine500 = s500, Scheine1000 = s1000, Scheine5000 = s5000;
        GeldSpieler = 50 * s50 + 100 * s100 + 500 * s500 + 1000 * s1000 + 5000 * s5000;
        ZeigeGeld();
    }
    static int notensumme() {
        return 50 * Scheine50 + 100 * Scheine100 + 500 * Scheine500 + 1000 * Scheine1000 + 5000 * Scheine5000;
    }
};

TEST_F(BezahlenTest, TheHumanPaysNightsToAComputerAndTheFieldFollows) {
    BesitzerFuji = "c1";
    bauen(brett::Fujijama, 2);  // main building and side building 1: 200 a night
    eingang(42, "c1");
    landen(kVier, [] {
        ASSERT_TRUE(plat::loaded<Bezahlen>());
        Bezahlen& d = dialog();
        EXPECT_TRUE(d.isShown());
        EXPECT_FALSE(brett().enabled()) << "the dialog holds the board";
        EXPECT_FALSE(plat::isLoaded<Baufeld>()) << "the field waits for the payment";
        EXPECT_FALSE(brett().Fertig.enabled());
        EXPECT_EQ(d.Label1.caption(), "Willkommen im Fujijama von Computer 1! Wieviel Nächte wollen Sie bleiben?");
        EXPECT_EQ(d.SSCommand2.caption(), "Preise Weg");
        EXPECT_FALSE(d.SSCommand1.enabled());

        click(d.würfeln);
        EXPECT_EQ(d.würfeln.caption(), "Stopp");
        EXPECT_EQ(d.Label1.caption(), "Drücken Sie auf Stopp, um den Würfel zu stoppen");
        click(d.würfeln);
        EXPECT_TRUE(d.Timer1.enabled()) << "a stop before the first face does not count";
        plat::testing::scriptRnd({kVier});
        plat::clock::advance(100);
        EXPECT_FALSE(d.Würfel.picture().isNull());
        click(d.würfeln);
        EXPECT_EQ(d.Label1.caption(), "Sie haben 4 gewürfelt, Sie müssen 800DM bezahlen.");
        EXPECT_EQ(d.würfeln.caption(), "Würfeln");
        EXPECT_FALSE(d.würfeln.enabled()) << "the die is cast once";
        EXPECT_TRUE(d.SSCommand1.enabled());

        click(d.SSCommand1);
        EXPECT_FALSE(plat::loaded<Bezahlen>());
        EXPECT_EQ(GeldC1, 12800) << "the owner is credited at once";
        EXPECT_EQ(GeldSpieler, 11200);
        EXPECT_EQ(notensumme(), 11200) << "the notes are taken with change";
        EXPECT_EQ(brett().Geldlabel.caption(), "11200");
    });
    EXPECT_TRUE(BezahlenFertig);
    EXPECT_TRUE(plat::isLoaded<Baufeld>()) << "then the build field has its say";
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_EQ(Uebernachtungskosten, 0) << "nothing is left to pay";
}

// B6: the loss screen keeps the board, and no field dialog follows.
TEST_F(BezahlenTest, CashShortOfTheNightsIsBankruptcyAndTheGameEnds) {
    plat::the<Menu>().hide();
    brett().show();
    BesitzerBoom = "c2";
    bauen(brett::Boomerang, 2);  // the park: 600 a night
    eingang(41, "c2");
    scheine(1, 0, 1, 3, 0);  // 3550 DM
    landen(kVier, [] {
        EXPECT_EQ(dialog().Label1.caption(), "Willkommen im Boomerang von Computer 2! Wieviel Nächte wollen Sie bleiben?");
        naechteWuerfeln(kSechs);
        EXPECT_EQ(dialog().Label1.caption(), "Sie haben 6 gewürfelt, Sie müssen 3600DM bezahlen.");
        click(dialog().SSCommand1);
    });
    EXPECT_FALSE(plat::isLoaded<Bezahlen>());
    EXPECT_EQ(Verlierer, "Spieler");
    EXPECT_EQ(GeldC2, 12000) << "nothing is credited";
    EXPECT_EQ(GeldSpieler, 3550);
    EXPECT_EQ(Scheine1000, 3) << "the notes are untouched";
    EXPECT_EQ(BesitzerBoom, "c2");
    EXPECT_TRUE(EingangBelegt[41]);
    EXPECT_EQ(GegnerUebrig, 3);
    ASSERT_TRUE(verlorenOffen());
    EXPECT_EQ(verlorenZeile(), "Sie haben Verloren!");
    EXPECT_FALSE(auslachenSichtbar());
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Sie konnten nicht einmal die Summe von 3600 Bezahlen!"; }));
    plat::clock::advance(5000);
    EXPECT_FALSE(brett().enabled()) << "the board stays held under the loss screen";
    EXPECT_FALSE(plat::isLoaded<Baufeld>()) << "no field dialog after the bankruptcy";

    verlorenWeiter();
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_TRUE(plat::the<Menu>().isShown());
    EXPECT_EQ(GeldSpieler, 12000) << "the game state is reset";
}

TEST_F(BezahlenTest, CashExactlyEqualPaysAndLeavesNothing) {
    BesitzerTaj = "c3";
    bauen(brett::TajMahal, 1);
    eingang(20, "c3");  // Taj Mahal, field 21
    scheine(0, 4, 0, 0, 0);
    PositionR = 21;
    SpielerMietePruefen("r");
    naechteWuerfeln(kVier);  // 4 x 100
    click(dialog().SSCommand1);
    EXPECT_EQ(GeldSpieler, 0);
    EXPECT_EQ(notensumme(), 0);
    EXPECT_EQ(GeldC3, 12400);
    EXPECT_TRUE(Verlierer.empty());
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_TRUE(brett().enabled());
}

TEST_F(BezahlenTest, TheWalkFindsTheForeignEntranceBesideTheCar) {
    struct Fall {
        const char* name;
        std::string farbe;
        int feld;
        std::vector<std::pair<int, const char*>> eingaenge;
        bool dialog;
        const char* hotel;
        const char* gastgeber;
    };
    const Fall faelle[] = {
        {"the human's own entrance", "r", 2, {{50, "Spieler"}}, false, "Fujijama", "Spieler"},
        {"the second place of field 2", "r", 2, {{49, "c3"}}, true, "Boomerang", "c3"},
        {"the first place of field 11", "r", 11, {{30, "c2"}}, true, "President", "c2"},
        {"L'Étoile is Étoile", "r", 28, {{46, "c1"}}, true, "Étoile", "c1"},
        {"the bank field has none", "r", 7, {{35, "c1"}, {36, "c1"}, {37, "c1"}}, false, "", ""},
        {"an entrance one field on", "r", 5, {{36, "c1"}}, false, "", ""},
        {"another car's letter", "g", 20, {{21, "c2"}}, true, "Waikiki", "c2"},
        {"no car's letter", "x", 20, {{21, "c2"}}, false, "", ""},
        {"a capital letter", "R", 20, {{21, "c2"}}, false, "", ""},
    };
    for (const Fall& f : faelle) {
        EingangBelegt.fill(false);
        for (auto [platz, besitzer] : f.eingaenge) eingang(platz, besitzer);
        PositionR = PositionG = f.feld;
        BesuchtesHotel.clear();
        Gastgeber.clear();
        BezahlenFertig = false;
        SpielerMietePruefen(f.farbe);
        EXPECT_EQ(plat::isLoaded<Bezahlen>(), f.dialog) << f.name;
        EXPECT_EQ(BezahlenFertig, !f.dialog) << f.name;
        EXPECT_EQ(BesuchtesHotel, f.hotel) << f.name;
        EXPECT_EQ(Gastgeber, f.gastgeber) << f.name;
        plat::unload<Bezahlen>();
        EXPECT_TRUE(BezahlenFertig) << f.name << ": closing the dialog ends the step";
        EXPECT_TRUE(brett().enabled()) << f.name;
    }
}

TEST_F(BezahlenTest, TheRateIsThatOfTheHighestBuildingStanding) {
    struct Fall {
        brett::Hotel hotel;
        int stehen;
        int rate;
    };
    const Fall faelle[] = {
        {brett::Safari, 1, 100},   {brett::Fujijama, 1, 100}, {brett::Fujijama, 2, 200}, {brett::Etoile, 4, 300},
        {brett::Etoile, 5, 450},   {brett::Etoile, 6, 750},   {brett::President, 5, 1100}, {brett::Boomerang, 1, 400},
        {brett::Boomerang, 2, 600}, {brett::Royal, 4, 450},   {brett::Waikiki, 3, 500},  {brett::TajMahal, 2, 100},
        {brett::TajMahal, 0, 0},
    };
    for (const Fall& f : faelle) {
        for (std::string& g : GebautFlag) g.clear();
        bauen(f.hotel, f.stehen);
        const std::string_view text = miete::kHoteltext[f.hotel];
        EXPECT_EQ(miete::Uebernachtungspreis(text), f.rate) << text << " " << f.stehen;
    }
    // Only "true" counts as standing.
    for (std::string& g : GebautFlag) g.clear();
    GebautPresih = "true";
    GebautPresi2 = "True";
    EXPECT_EQ(miete::Uebernachtungspreis("President"), 200);
    EXPECT_EQ(miete::Uebernachtungspreis("L'Étoile"), 0) << "the walk writes Étoile";
    EXPECT_EQ(miete::Karte("Étoile"), 119);
    EXPECT_EQ(miete::Karte("Boomerang"), 124);
    EXPECT_EQ(miete::Karte("Hilton"), 0);
}

// The window grows until the card is in view; the card button shrinks and
// grows it again, turning it round at once while it moves.
TEST_F(BezahlenTest, TheWindowGrowsToShowTheCardAndShrinksAgain) {
    struct Fall {
        bool kleineSchrift;
        double zu, offen, wiederZu;
    };
    for (const Fall& f : {Fall{false, 1620, 6820, 1620}, Fall{true, 2025, 8625, 2100}}) {
        KleineSchrift = f.kleineSchrift;
        BesitzerRoy = "c2";
        bauen(brett::Royal, 1);
        eingang(7, "c2");
        PositionR = 11;
        SpielerMietePruefen("r");
        Bezahlen& d = dialog();
        EXPECT_EQ(d.height(), f.zu) << f.kleineSchrift;
        EXPECT_FALSE(d.Zuklappen);
        plat::clock::advance(160);
        EXPECT_GT(d.height(), f.zu);
        EXPECT_LT(d.height(), f.offen);
        ASSERT_TRUE(laufen([&] { return !d.Timer2.enabled(); }));
        EXPECT_EQ(d.height(), f.offen) << f.kleineSchrift;
        EXPECT_FALSE(d.Picture1.picture().isNull());

        click(d.SSCommand2);
        EXPECT_EQ(d.SSCommand2.caption(), "Preise Anschauen");
        EXPECT_TRUE(d.Zuklappen);
        plat::clock::advance(160);
        const double mitten = d.height();
        EXPECT_LT(mitten, f.offen);
        click(d.SSCommand2);
        EXPECT_EQ(d.SSCommand2.caption(), "Preise Weg");
        plat::clock::advance(16);
        EXPECT_GT(d.height(), mitten) << "a click while it moves turns it round";
        click(d.SSCommand2);
        ASSERT_TRUE(laufen([&] { return !d.Timer2.enabled(); }));
        EXPECT_EQ(d.height(), f.wiederZu) << f.kleineSchrift;
        // Nothing ticks while nothing moves.
        EXPECT_FALSE(d.Timer1.enabled());
        plat::unload<Bezahlen>();
        plat::DoEvents();
    }
}

TEST_F(BezahlenTest, TheSadTuneStartsOnlyWhenTheBoardMusicHasEnded) {
    BesitzerRoy = "c2";
    bauen(brett::Royal, 1);
    eingang(7, "c2");
    PositionR = 11;
    plat::MMControl& musik = brett().MMControl1;
    ASSERT_NE(musik.position(), musik.length()) << "the board's music plays";
    SpielerMietePruefen("r");
    EXPECT_EQ(musik.fileName(), Programmpfad + "\\sound\\s1.mid");
    EXPECT_FALSE(TraurigeMusik);
    plat::unload<Bezahlen>();

    // The piece comes to its end before the music timer looks again.
    brett().Midi.setEnabled(false);
    plat::clock::advance(musik.length() - musik.position() + 1);
    ASSERT_EQ(musik.position(), musik.length());
    SpielerMietePruefen("r");
    EXPECT_EQ(musik.fileName(), Programmpfad + "\\sound\\traurig.mid");
    EXPECT_EQ(musik.lastCommand(), "play");
    EXPECT_TRUE(TraurigeMusik);
    plat::unload<Bezahlen>();
}

// B18: the end of a game takes the dialog along, and the landing it held
// opens nothing on the closed board.
TEST_F(BezahlenTest, JaToTheQuitQuestionClosesTheDialogAndTheNextGameStartsClean) {
    plat::the<Menu>().hide();
    brett().show();
    BesitzerFuji = "c1";
    bauen(brett::Fujijama, 1);
    eingang(42, "c1");
    landen(kVier, [] {
        click(dialog().würfeln);
        plat::clock::advance(300);
        AssistentSagt("Wollen Sie wirklich beenden?", 100);
        AssistentAntwort(true);
    });
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Bezahlen>());
    EXPECT_FALSE(brett().isShown());  // set up again behind the menu
    EXPECT_FALSE(plat::isLoaded<Baufeld>());
    EXPECT_EQ(GeldC1, 12000);
    neuesSpiel("Berta");
    EXPECT_EQ(PositionR, 0);
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_TRUE(brett().enabled());
    EXPECT_TRUE(brett().WüButton.enabled());
}

TEST_F(BezahlenTest, TheMenusQuitClosesTheDialog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Menu& m = plat::the<Menu>();
            brett().show();
            BesitzerFuji = "c1";
            GebautFujih = "true";
            eingang(42, "c1");
            PositionR = 3;
            BezahlenFertig = false;
            SpielerMietePruefen("r");
            const bool offen = plat::loaded<Bezahlen>() != nullptr;
            m.show();
            click(m.Ende);
            const bool gut = offen && !plat::isLoaded<Bezahlen>() && BezahlenFertig;
            plat::testing::removeDataFolder();  // _Exit skips the clean-up at exit
            std::_Exit(gut ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
