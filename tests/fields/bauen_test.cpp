#include <gtest/gtest.h>

#include <cmath>

#include "felder.h"
#include "frontend/menu.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

// Draws that stop the building die on a face: 1 normal, 2 red, 3 free, 4 double.
constexpr float kNormal = 0.0f, kRot = 0.2f, kGratis = 0.34f, kDoppelt = 0.5f;

class BauenTest : public FelderTest {
protected:
    static Baufeld& oeffnen() {
        FeldDialogZeigen("b");
        return plat::the<Baufeld>();
    }
    // Picks the card in slot n (as the player steps there with "Hotels...") and builds.
    static void anbauen(int slot) {
        Baufeld& d = oeffnen();
        do click(d.Command3);
        while (Kartenindex != slot);
        click(d.Command9);
    }
    static plat::Image& bildVon(const char* name) { return *brett().gebaeudeBild(name); }
};

// The scripted game: a build field, the main building with the die, then
// every verdict of the die, then the park at once.
TEST_F(BauenTest, BuildingOnABuildFieldWithEachVerdictOfTheDie) {
    besitzt(brett::Fujijama, 1);
    wuerfeln(0.5f);  // a 3, less one: field 3, a build field
    ASSERT_EQ(PositionR, 3);
    ASSERT_TRUE(plat::isLoaded<Baufeld>());
    Baufeld& d = plat::the<Baufeld>();
    EXPECT_FALSE(brett().enabled());
    EXPECT_EQ(d.Label1.caption(), "Wählen Sie ein Hotel aus!");
    EXPECT_FALSE(d.Command9.enabled());
    click(d.Command3);
    EXPECT_EQ(d.Label1.caption(), "Fujijama") << "slot 2 is empty: back to slot 1";
    EXPECT_TRUE(d.Command9.enabled());
    click(d.Command9);
    EXPECT_FALSE(plat::isLoaded<Baufeld>());
    EXPECT_TRUE(brett().enabled());
    EXPECT_EQ(BauHotel, "Fujijama");
    EXPECT_FALSE(brett().Fertig.enabled());
    EXPECT_TRUE(brett().WüButton.enabled());
    EXPECT_EQ(WuerfelModus, "s");
    EXPECT_EQ(status(), "Sie müssen würfeln ob sie ein Haus bauen dürfen, es gratis kriegen, oder das doppelte bezahlen!");

    bauwuerfeln(kNormal);
    EXPECT_EQ(status(), "Es wurde 2200DM für das Hauptgebäude abgezogen!");
    EXPECT_EQ(GeldSpieler, 9800);
    EXPECT_EQ(gebaut(brett::Fujijama), "t---");
    EXPECT_EQ(brett().Hauscontrol1.lastCommand(), "play");
    EXPECT_TRUE(bildVon("fujih").visible());
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_FALSE(brett().WüButton.enabled());

    struct Fall {
        float wurf;
        const char* text;
        int geld;
        const char* stehen;
    };
    const Fall faelle[] = {
        {kRot, "Der Würfel ist auf rot, sie dürfen nicht bauen!", 9800, "t---"},
        {kDoppelt, "Es wurde 2800DM für das 1. Nebengebäude abgezogen(sie mussten es doppelt bezahlen)!", 7000, "tt--"},
        {kGratis, "Super, das Hotel ist gratis!", 7000, "ttt-"},
    };
    for (const Fall& f : faelle) {
        anbauen(1);
        bauwuerfeln(f.wurf);
        EXPECT_EQ(status(), f.text);
        EXPECT_EQ(GeldSpieler, f.geld) << f.text;
        EXPECT_EQ(gebaut(brett::Fujijama), f.stehen) << f.text;
        EXPECT_TRUE(brett().Fertig.enabled()) << f.text;
    }
    // Only the park is missing: it is built at once, without the die.
    anbauen(1);
    EXPECT_EQ(status(), "Es wurde 500DM für den Freizeitpark abgezogen!");
    EXPECT_EQ(gebaut(brett::Fujijama), "tttt");
    EXPECT_EQ(GeldSpieler, 6500);
    EXPECT_NE(WuerfelModus, "s");
    EXPECT_FALSE(plat::isLoaded<Baufeld>());
    EXPECT_TRUE(brett().enabled());
    // Everything stands: the dialog stays open with the assistant's word.
    anbauen(1);
    EXPECT_TRUE(plat::isLoaded<Baufeld>());
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Sie haben schon alles gebaut"; }));
}

TEST_F(BauenTest, ABuildingTheCashCannotPayEndsInBankruptcy) {
    besitzt(brett::President, 1);
    bauen(brett::President, 3);
    GeldSpieler = 2450;  // 50 below the price of side building 3, doubled to 3500
    BauHotel = "President";
    SpielerBauWuerfel = 2;
    SpielerBaut();
    EXPECT_EQ(gebaut(brett::President), "ttt--");
    EXPECT_EQ(GeldSpieler, 2450);
    EXPECT_EQ(Verlierer, "Spieler");
    ASSERT_TRUE(plat::isLoaded<Verloren>());
    EXPECT_TRUE(plat::the<Verloren>().isShown());
    EXPECT_EQ(plat::the<Verloren>().Label1.caption(), "Sie haben Verloren!");
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_FALSE(brett().enabled()) << "the loss screen holds the board";
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Sie konnten nicht einmal die Summe von 3500 Bezahlen!"; }));
    // "Weiter" ends the game.
    plat::the<Menu>();
    click(plat::the<Verloren>().SSCommand3);
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    EXPECT_EQ(GeldSpieler, 12000) << "the game state is reset";
}

TEST_F(BauenTest, TheBuildingStepByVerdictAndHotel) {
    struct Fall {
        brett::Hotel hotel;
        int stehen;
        int urteil;
        bool kostenlos;
        int geld;
        const char* text;  // nullptr: the status line keeps what it had
        int geldDanach;
        int stehenDanach;
    };
    const Fall faelle[] = {
        {brett::President, 3, 2, false, 12000, "Es wurde 3500DM für das 3. Nebengebäude abgezogen(sie mussten es doppelt bezahlen)!", 8500, 4},
        {brett::Waikiki, 5, 1, false, 12000, "Es wurde 2500DM für den Freizeitpark abgezogen!", 9500, 6},
        {brett::Boomerang, 0, 1, false, 1800, "Es wurde 1800DM für das Hauptgebäude abgezogen!", 0, 1},
        {brett::Boomerang, 1, 1, false, 12000, "Es wurde 250DM für den Freizeitpark abgezogen!", 11750, 2},
        {brett::TajMahal, 2, 1, false, 12000, "Es wurde 500DM für das 2. Nebengebäude abgezogen!", 11500, 3},
        {brett::Safari, 1, 0, false, 12000, nullptr, 12000, 1},
        {brett::Safari, 1, 10, false, 12000, nullptr, 12000, 2},
        {brett::Safari, 1, 0, true, 12000, nullptr, 12000, 2},  // always free, even on red
        {brett::Royal, 5, 1, false, 12000, "Sie haben schon alles gebaut!", 12000, 5},
    };
    for (const Fall& f : faelle) {
        for (std::string& g : GebautFlag) g.clear();
        bauen(f.hotel, f.stehen);
        GeldSpieler = f.geld;
        BauHotel = std::string(katalog::kHotelTabelle[f.hotel].kartentext);
        SpielerBauWuerfel = f.urteil;
        BauenKostenlos = f.kostenlos;
        brett().Label1.setCaption("vorher");
        brett().Fertig.setEnabled(false);
        SpielerBaut();
        const std::string name(katalog::kHotelTabelle[f.hotel].name);
        EXPECT_EQ(status(), f.text ? f.text : "vorher") << name;
        EXPECT_EQ(GeldSpieler, f.geldDanach) << name;
        EXPECT_EQ(gebaut(f.hotel).find('-') == std::string::npos ? int(gebaut(f.hotel).size()) : int(gebaut(f.hotel).find('-')),
                  f.stehenDanach) << name;
        EXPECT_TRUE(brett().Fertig.enabled()) << name;
    }
    BauenKostenlos = false;
    BauHotel = "Hilton";
    SpielerBauWuerfel = 1;
    brett().Fertig.setEnabled(false);
    SpielerBaut();
    EXPECT_TRUE(brett().Fertig.enabled());
}

TEST_F(BauenTest, TheBuildFieldDialogWithoutAndWithCards) {
    Baufeld& d = oeffnen();
    EXPECT_EQ(d.Label1.caption(), "Kein Hotel");
    EXPECT_FALSE(d.Command3.enabled() || d.Command9.enabled());
    // A release over the disabled "Anbauen" reaches the picture behind it.
    plat::testing::mouseUp(d.Image1, 1560 + 1000 - 240, 1080 + 300 - 240);
    EXPECT_TRUE(laufen([] {
        return assistentSagte() ==
               "Sie haben noch gar kein Grundstück auf dem Sie anbauen können. Kaufen Sie eines wenn Sie auf ein Geldfeld kommen!";
    }));
    click(d.Command2);
    EXPECT_FALSE(plat::isLoaded<Baufeld>());

    for (int k = 1; k <= 3; ++k) besitzt(brett::Hotel(k), k);
    Baufeld& e = oeffnen();
    EXPECT_EQ(e.Label1.caption(), "Wählen Sie ein Hotel aus!");
    laufen([] { return plat::the<Assistent>().frei(); });
    plat::testing::mouseUp(e.Image1, 1560 + 1000 - 240, 1080 + 300 - 240);
    EXPECT_TRUE(laufen([] {
        return assistentSagte() == "Auf welchem ihrer Hotels wollen sie anbauen? Wählen sie eines mit \"Hotels...\" aus!";
    }));
    std::string folge;
    for (int i = 0; i < 5; ++i) {
        click(e.Command3);
        folge += e.Label1.caption() + " ";
    }
    EXPECT_EQ(folge, "President Etoile Fujijama President Etoile ");
    click(e.Command4);
    EXPECT_TRUE(plat::isLoaded<Karten>());
    EXPECT_TRUE(plat::isLoaded<Baufeld>()) << "the viewer opens above the dialog";
    click(e.Command2);
    EXPECT_EQ(GeldSpieler, 12000);
}

// Growth at the design's 120 DPI of a main building, a side building and a park:
// the ticks until each stands and its full height.
TEST_F(BauenTest, TheBuildingGrowsFromTheGround) {
    plat::unload<Form1>();
    plat::DoEvents();
    plat::testing::setDpi(120);
    brett().show();
    struct Fall {
        const char* bild;
        int ticks, ende;
    };
    for (const Fall& f : {Fall{"presih", 39, 2340}, Fall{"presi1", 29, 1740}, Fall{"tajp", 6, 360}}) {
        plat::Image& b = bildVon(f.bild);
        BauBild = &b;
        brett().Fertig.setEnabled(false);
        StarteBauAnimation("");
        EXPECT_TRUE(brett().Fertig.enabled()) << "at once, before the growth ends";
        EXPECT_TRUE(b.visible());
        EXPECT_EQ(b.height(), 0);
        EXPECT_FALSE(b.stretch());
        int ticks = 0;
        while (brett().BauTimer.enabled() && ticks < 100) {
            plat::clock::advance(16);
            ++ticks;
        }
        EXPECT_EQ(ticks, f.ticks) << f.bild;
        EXPECT_EQ(b.height(), f.ende) << f.bild;
    }
    // A computer's building leaves Fertig as it was.
    BauBild = &bildVon("safp");
    brett().Fertig.setEnabled(false);
    StarteBauAnimation("comp");
    EXPECT_FALSE(brett().Fertig.enabled());
    plat::testing::setDpi(96);
}

// A second start completes the running growth; the full height is the
// picture's own, even when a car squashed the building meanwhile.
TEST_F(BauenTest, ASecondStartFinishesTheFirstBuilding) {
    plat::Image& erstes = bildVon("royn1");
    const double hoehe = erstes.height();
    BauBild = &erstes;
    StarteBauAnimation("");
    plat::clock::advance(48);
    ASSERT_GT(erstes.height(), 0);
    ASSERT_LT(erstes.height(), hoehe);
    plat::Image& zweites = bildVon("royn2");
    BauBild = &zweites;
    StarteBauAnimation("");
    EXPECT_GE(erstes.height(), hoehe);
    EXPECT_EQ(zweites.height(), 0);
    laufen([] { return !brett().BauTimer.enabled(); });
    // Squashed to 660 twips, then raised again: it grows to its picture's height.
    zweites.setHeight(660);
    BauBild = &zweites;
    StarteBauAnimation("");
    laufen([] { return !brett().BauTimer.enabled(); });
    EXPECT_GE(zweites.height(), zweites.picture().height() * plat::twipsPerPixelY());
}

}  // namespace
