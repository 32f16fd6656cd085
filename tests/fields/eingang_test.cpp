#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/autos.h"
#include "core/geld.h"
#include "felder.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

constexpr const char* kZiehen = "Ziehen Sie den Eingang auf die gewünschte Stelle!";
constexpr const char* kZuWenig = "Sie haben nicht genug Geld für den Eingang!";

class EingangTest : public FelderTest {
protected:
    static plat::Image& platz(int n) { return *brett().eingangsplatz[n]; }
    static ::eingang* dialog() { return plat::loaded<::eingang>(); }
    // "Eingänge Kaufen" on the board: the dialog, if it opened.
    static ::eingang* kaufen() {
        click(brett().Command1);
        return dialog();
    }
    static plat::SSCommand& knopf(brett::Hotel h) {
        ::eingang* d = dialog();
        if (!d) ADD_FAILURE() << "no dialog";
        for (plat::SSCommand* k : d->knoepfe)
            if (k->caption() == katalog::kHotelTabelle[h].name) return *k;
        ADD_FAILURE() << katalog::kHotelTabelle[h].name;
        return *d->knoepfe[0];
    }
    static void waehlen(brett::Hotel h) { click(knopf(h)); }
    // The human drags the token over these places and lets go over the last.
    static void ziehen(const std::vector<int>& plaetze) {
        std::vector<plat::Control*> weg;
        for (int n : plaetze) weg.push_back(&platz(n));
        plat::testing::drag(brett().Imagee, weg);
    }
    static bool armiert() { return brett().Imagee.dragMode() == 1 && brett().pfeilTimer.enabled(); }
    // The place shows the picture with this id (700 + n standing, 800 + n offered).
    static bool zeigt(int n, int id) {
        const plat::Picture soll = LadeResBild(id, id < 800 ? "Eingangn" : "Eingangs");
        const plat::Picture& ist = platz(n).picture();
        if (soll.isNull() || ist.width() != soll.width() || ist.height() != soll.height()) return false;
        for (int y = 0; y < ist.height(); y += 2)
            for (int x = 0; x < ist.width(); x += 2)
                if (plat::testing::pixelAt(ist, x, y) != plat::testing::pixelAt(soll, x, y)) return false;
        return true;
    }
    static std::vector<int> sichtbar() {
        std::vector<int> v;
        for (int n = 2; n <= 52; ++n)
            if (platz(n).visible()) v.push_back(n);
        return v;
    }
    static void geldAuf(int betrag) {
        int weg = GeldSpieler - betrag;
        GeldBuchen(weg, false);
        ASSERT_EQ(GeldSpieler, betrag);
    }
    // An entrance of a computer, as its placement leaves the board.
    static void computerStellt(int n, const char* wer) {
        eingang(n, wer);
        EingaengeAuffrischen(false);
    }
    static bool hervorgehoben() { return brett().Command1.font3D() == 2; }
    // The human owns Royal with its main building, and may buy in this lap.
    static void royalMitHaupthaus() {
        besitzt(brett::Royal, 1);
        bauen(brett::Royal, 1);
        EingangGekauft.fill(false);
    }
};

TEST_F(EingangTest, PaidPurchaseEndsWithTheEntranceStandingAndPaid) {
    royalMitHaupthaus();
    besitzt(brett::Boomerang, 2);  // no main building yet
    ::eingang* d = kaufen();
    ASSERT_TRUE(d);
    EXPECT_FALSE(EingangKostenlos);
    EXPECT_FALSE(brett().enabled()) << "the dialog holds the board";
    EXPECT_EQ(d->Label1.caption(), "Wählen sie aus für welches Hotel sie einen ");
    EXPECT_EQ(d->Label3.caption(), "Eingang wollen");
    for (brett::Hotel h : {brett::Royal, brett::Boomerang}) EXPECT_TRUE(clickable(knopf(h)));
    int gezeigt = 0;
    for (plat::SSCommand* k : d->knoepfe) gezeigt += k->visible();
    EXPECT_EQ(gezeigt, 2);

    waehlen(brett::Royal);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(brett().enabled());
    EXPECT_TRUE(EingangGekauft[brett::Royal]) << "the lap's purchase is taken when the hotel is chosen";
    EXPECT_EQ(GeldSpieler, 12000) << "paid at the drop";
    EXPECT_TRUE(hervorgehoben()) << "Boomerang can still be chosen";
    EXPECT_EQ(status(), kZiehen);
    EXPECT_FALSE(brett().Fertig.enabled());
    EXPECT_TRUE(armiert());
    EXPECT_TRUE(EingangArmiert());
    const std::vector<int> royal = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(sichtbar(), royal);
    for (int n : royal) EXPECT_TRUE(zeigt(n, 800 + n)) << n;

    // The arrow blinks: on after 500 ms, off after another 500.
    EXPECT_FALSE(brett().Pfeil.visible());
    plat::clock::advance(500);
    EXPECT_TRUE(brett().Pfeil.visible());
    plat::clock::advance(500);
    EXPECT_FALSE(brett().Pfeil.visible());

    brett().WüButton.setEnabled(true);
    ziehen({2, 3});
    EXPECT_TRUE(EingangBelegt[3]);
    EXPECT_EQ(EingangBesitzer[3], "Spieler");
    EXPECT_FALSE(EingangBelegt[2]);
    EXPECT_EQ(GeldSpieler, 11800);
    EXPECT_EQ(brett().Geldlabel.caption(), "11800");
    EXPECT_EQ(status(), "Ok! Eingang gebaut.");
    EXPECT_EQ(EingaengeGesamt, 1);
    EXPECT_EQ(brett().toteinG.caption(), "1");
    EXPECT_EQ(sichtbar(), std::vector<int>{3});
    EXPECT_TRUE(zeigt(3, 703));
    EXPECT_TRUE(zeigt(2, 802)) << "left again: offered, now hidden";
    EXPECT_TRUE(brett().Fertig.enabled());
    EXPECT_FALSE(brett().WüButton.enabled());
    EXPECT_FALSE(armiert());
    EXPECT_FALSE(EingangArmiert());
    EXPECT_FALSE(brett().Pfeil.visible());

    // The second purchase of Royal in this lap is refused.
    ASSERT_TRUE(kaufen());
    EXPECT_FALSE(knopf(brett::Royal).enabled());
    EXPECT_TRUE(knopf(brett::Boomerang).enabled());
}

TEST_F(EingangTest, FreeEntranceFieldCostsNothingAndIgnoresTheLap) {
    besitzt(brett::Fujijama, 1);
    bauen(brett::Fujijama, 1);
    geldAuf(0);
    ASSERT_TRUE(EingangGekauft[brett::Fujijama]) << "no paid purchase before the town hall";
    wuerfeln(0.0f);  // a 6, less one: field 6, a free entrance
    ASSERT_EQ(PositionR, 6);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(EingangKostenlos);
    EXPECT_TRUE(clickable(knopf(brett::Fujijama)));
    waehlen(brett::Fujijama);
    EXPECT_TRUE(armiert()) << "no cash needed";
    EXPECT_FALSE(brett().Fertig.enabled());
    ziehen({36});
    EXPECT_TRUE(EingangBelegt[36]);
    EXPECT_EQ(EingangBesitzer[36], "Spieler");
    EXPECT_EQ(GeldSpieler, 0);
    EXPECT_EQ(status(), "Ok! Eingang gebaut.");
    EXPECT_EQ(brett().toteinG.caption(), "1");
    EXPECT_TRUE(EingangGekauft[brett::Fujijama]) << "the free path leaves the lap's flags";
    EXPECT_FALSE(hervorgehoben()) << "the look of the board button is untouched";
    EXPECT_TRUE(brett().Fertig.enabled());
}

TEST_F(EingangTest, RefusedDropsChangeNothingAndThePlacementStaysArmed) {
    royalMitHaupthaus();
    computerStellt(11, "c2");  // a Royal place
    computerStellt(26, "c1");  // President, across the road from Royal's place 2
    ASSERT_EQ(sichtbar(), (std::vector<int>{11, 26}));
    ASSERT_TRUE(kaufen());
    waehlen(brett::Royal);
    EXPECT_TRUE(zeigt(11, 711)) << "a taken place of the hotel shows its entrance";
    EXPECT_TRUE(zeigt(2, 802)) << "blocked only across the road: offered all the same";
    const int beeps = plat::testing::beeps();

    ziehen({26, 11});
    EXPECT_EQ(status(), "Sie haben den Eingang schon gekauft!");
    EXPECT_TRUE(zeigt(26, 726) && zeigt(11, 711)) << "a taken place ignores the token";
    ziehen({2});
    EXPECT_EQ(status(), "Dieses Feld ist schon besetzt. Es dürfen keine 2 Eingänge gegenüber sein.");
    EXPECT_TRUE(zeigt(2, 702)) << "the preview stays as the hover set it";
    ziehen({26});
    EXPECT_EQ(status(), "Sie haben den Eingang schon gekauft!") << "another hotel's entrance";
    EXPECT_EQ(plat::testing::beeps(), beeps + 3);

    // No place of an unarmed hotel is offered, nor the board itself; only the token drops.
    brett().Label1.setCaption("");
    plat::testing::drag(brett().Imagee, {&platz(27)});
    plat::testing::drag(brett().Imagee, {&brett().Picture1});
    platz(3).onDragDrop(brett().Picture8, 0, 0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(plat::testing::beeps(), beeps + 3);
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_FALSE(EingangBelegt[2] || EingangBelegt[3] || EingangBelegt[27]);
    EXPECT_EQ(EingangBesitzer[11], "c2");
    EXPECT_TRUE(armiert());
    EXPECT_FALSE(brett().Fertig.enabled());

    ziehen({3});
    EXPECT_TRUE(EingangBelegt[3]);
    EXPECT_EQ(sichtbar(), (std::vector<int>{3, 11, 26}));
    EXPECT_EQ(EingaengeGesamt, 3) << "one count over all owners";

    // Idle again: a drop reaches nothing.
    platz(4).onDragDrop(brett().Imagee, 0, 0);
    EXPECT_FALSE(EingangBelegt[4]);
}

TEST_F(EingangTest, DialogOffersWhatCanBeBought) {
    // Before the town hall the paid path offers nothing; the free path does.
    besitzt(brett::Royal, 1);
    bauen(brett::Royal, 1);
    ASSERT_TRUE(kaufen());
    EXPECT_FALSE(knopf(brett::Royal).enabled());
    click(dialog()->SSCommand9);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(brett().enabled());
    EXPECT_FALSE(hervorgehoben());

    // Cash equal to the price is enough; 50 less is told, and the dialog stays.
    EingangGekauft.fill(false);
    geldAuf(150);
    ASSERT_TRUE(kaufen());
    waehlen(brett::Royal);
    EXPECT_TRUE(laufen([] { return assistentSagte() == kZuWenig; }));
    ASSERT_TRUE(dialog());
    EXPECT_FALSE(EingangGekauft[brett::Royal]);
    EXPECT_FALSE(armiert());
    click(dialog()->SSCommand9);
    int dazu = 50;
    GeldBuchen(dazu, true);
    ASSERT_TRUE(kaufen());
    waehlen(brett::Royal);
    EXPECT_TRUE(armiert());
    EXPECT_FALSE(dialog());
    ziehen({7});
    EXPECT_EQ(GeldSpieler, 0);

    // Without a main building the assistant refuses and the dialog stays open,
    // even on the free path, where the lap's flag is cleared.
    besitzt(brett::Boomerang, 2);
    EingangGekauft[brett::Boomerang] = true;
    EingangKostenlos = true;
    FeldDialogZeigen("e");
    waehlen(brett::Boomerang);
    EXPECT_TRUE(laufen([] {
        return assistentSagte() ==
               "Sie können diesen Eingang nicht bauen, weil sie entweder kein Hauptgebäude haben, oder schon alle "
               "Eingänge gekauft haben";
    }));
    ASSERT_TRUE(dialog());
    EXPECT_FALSE(KeinHauptgebaeude);
    EXPECT_FALSE(EingangGekauft[brett::Boomerang]);
    EXPECT_TRUE(knopf(brett::Boomerang).enabled());
    EXPECT_FALSE(armiert());
    click(dialog()->SSCommand9);
    EXPECT_TRUE(brett().enabled());

    // A hotel whose places are all blocked is disabled; one free place is enough.
    besitzt(brett::Fujijama, 3);
    bauen(brett::Fujijama, 1);
    for (int n : {38, 39, 42, 50, 51}) EingangBelegt[n] = true;
    struct Fall {
        bool kostenlos;
        bool platz36;
        bool frei;
    };
    for (const Fall f : {Fall{true, false, true}, Fall{false, false, true}, Fall{true, true, false},
                         Fall{false, true, false}}) {
        EingangBelegt[36] = f.platz36;
        EingangKostenlos = f.kostenlos;
        FeldDialogZeigen("e");
        ASSERT_TRUE(dialog());
        EXPECT_EQ(knopf(brett::Fujijama).enabled(), f.frei) << f.kostenlos << f.platz36;
        click(dialog()->SSCommand9);
    }

    // With no card no hotel shows, and a paid opening leaves the button plain.
    for (int k = 1; k <= 8; ++k) Besitzkarte(k).clear();
    EingangKnopfSetzen(false);
    brett().Command1.setFont3D(2);
    ASSERT_TRUE(kaufen());
    for (plat::SSCommand* k : dialog()->knoepfe) EXPECT_FALSE(k->visible()) << k->name();
    click(dialog()->SSCommand9);
    EXPECT_FALSE(hervorgehoben());
    EXPECT_EQ(brett().Command1.foreColor(), plat::rgb(255, 255, 255));
}

// Two hotels armed at once: the first drop ends both and charges its own.
TEST_F(EingangTest, TwoArmedHotelsEndWithTheFirstDrop) {
    royalMitHaupthaus();
    besitzt(brett::TajMahal, 2);
    bauen(brett::TajMahal, 1);
    kaufen();
    waehlen(brett::Royal);
    ASSERT_TRUE(kaufen()) << "the board button stays usable while placing";
    waehlen(brett::TajMahal);
    EXPECT_EQ(sichtbar().size(), 15u);
    ziehen({17});
    EXPECT_EQ(GeldSpieler, 11900) << "Taj Mahal's price";
    EXPECT_EQ(sichtbar(), std::vector<int>{17});
    EXPECT_TRUE(EingangGekauft[brett::Royal]) << "chosen, so bought for this lap";
    EXPECT_FALSE(armiert());
}

// The cash must cover the entrance and a plot still being paid; if it does
// not, nothing is placed or charged and the lap's purchase comes back.
TEST_F(EingangTest, ADropTheCashCannotPayEndsThePlacementCleanly) {
    royalMitHaupthaus();
    kaufen();
    waehlen(brett::Royal);
    EXPECT_FALSE(hervorgehoben()) << "nothing else to buy";
    geldAuf(150);
    ziehen({5});
    EXPECT_FALSE(EingangBelegt[5]);
    EXPECT_EQ(GeldSpieler, 150);
    EXPECT_FALSE(armiert());
    EXPECT_TRUE(sichtbar().empty());
    EXPECT_FALSE(EingangGekauft[brett::Royal]);
    EXPECT_TRUE(hervorgehoben()) << "Royal can be bought again";
    EXPECT_TRUE(brett().Fertig.enabled()) << "nothing holds the turn";
    EXPECT_EQ(status(), kZuWenig);
    EXPECT_TRUE(laufen([] { return assistentSagte() == kZuWenig; }));

    // 1000 DM still to pay of a plot: 1100 cannot cover it and 200 more.
    int dazu = 950;
    GeldBuchen(dazu, true);
    RestBetrag = "1000";
    brett().Fertig.setEnabled(false);
    kaufen();
    waehlen(brett::Royal);
    ziehen({5});
    EXPECT_FALSE(EingangBelegt[5]);
    EXPECT_EQ(GeldSpieler, 1100);
    EXPECT_FALSE(armiert());
    EXPECT_FALSE(brett().Fertig.enabled()) << "the plot is still to be paid";
}

// An armed placement holds Fertig; the drop gives it back only where nothing
// else holds it: a plot being paid, the armed building die.
TEST_F(EingangTest, FertigWaitsForWhatElseHoldsTheTurn) {
    royalMitHaupthaus();
    kaufen();
    waehlen(brett::Royal);
    EXPECT_TRUE(brett().WüButton.enabled()) << "placed before the throw";
    wuerfeln(0.34f);  // field 2, a money field
    ASSERT_TRUE(plat::isLoaded<geldfeld>());
    click(plat::the<geldfeld>().SSCommand2);  // Fujijama, 1000 DM to pay note by note
    EXPECT_EQ(RestBetrag, "1000");
    for (int i = 0; i < 2; ++i) {
        click(*brett().notenBox[2]);
        plat::clock::advance(400);
    }
    EXPECT_EQ(status(), "Alles klar!");
    EXPECT_FALSE(brett().Fertig.enabled()) << "still placing";
    ziehen({4});
    EXPECT_TRUE(EingangBelegt[4]);
    EXPECT_TRUE(brett().Fertig.enabled());

    // Bought with a plot still to pay: Fertig waits for the last note.
    RestBetrag = "500";
    brett().Fertig.setEnabled(false);
    for (plat::PictureBox* b : brett().notenBox) b->setEnabled(true);
    EingangKostenlos = true;
    FeldDialogZeigen("e");
    waehlen(brett::Royal);
    ziehen({5});
    EXPECT_TRUE(EingangBelegt[5]);
    EXPECT_FALSE(brett().Fertig.enabled());
    click(*brett().notenBox[2]);
    EXPECT_EQ(status(), "Alles klar!");
    EXPECT_TRUE(brett().Fertig.enabled());

    // The building die stays armed on the die button.
    WuerfelModus = "s";
    brett().WüButton.setEnabled(true);
    brett().Fertig.setEnabled(false);
    FeldDialogZeigen("e");
    waehlen(brett::Royal);
    ziehen({6});
    EXPECT_TRUE(EingangBelegt[6]);
    EXPECT_FALSE(brett().Fertig.enabled());
    EXPECT_TRUE(brett().WüButton.enabled());
    EXPECT_EQ(WuerfelModus, "s");
}

// His car passes the town hall while the assistant is still out, so his move
// waits and input runs. Whatever ends in that wait, Fertig stays his landing's
// to give: a press there must not hand his landing to a computer.
TEST_F(EingangTest, NothingInAWaitOfHisOwnMoveEnablesFertig) {
    struct Fall {
        const char* name;
        bool platzieren;  // bought before the throw
        std::function<void()> imWarten;
    };
    const Fall faelle[] = {
        {"an entrance dropped", true, [] { ziehen({5}); }},
        {"a payment's end", false, [] { RestBetrag = "0"; ZeigeRestBetrag(); }},
        {"a building step", false, [] { SpielerBauWuerfel = 0; SpielerBaut(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        plat::unload<Form1>();
        plat::DoEvents();
        SpielZuruecksetzen();
        neuesSpiel();
        royalMitHaupthaus();
        ErsteRundeBeendet = true;
        StandR = PositionR = 22;
        if (fall.platzieren) {
            kaufen();
            waehlen(brett::Royal);
            ASSERT_TRUE(armiert());
        }
        AssistentSagt(std::string(100, 'a'), 0);

        plat::testing::scriptRnd({0.9f});  // a 5: past the town hall onto field 27, a build field
        click(brett().WüButton);
        plat::clock::advance(100);
        bool imZug = false, fertigDanach = true;
        plat::testing::whenWaiting([&] {
            imZug = AutoFaehrt();
            fall.imWarten();
            fertigDanach = brett().Fertig.enabled();
            click(brett().Fertig);
        });
        click(brett().WüButton);

        EXPECT_TRUE(imZug) << "the wait is inside his move";
        EXPECT_FALSE(fertigDanach);
        EXPECT_EQ(PositionR, 27);
        EXPECT_TRUE(plat::isLoaded<Baufeld>()) << "his landing opens its dialog";
        EXPECT_EQ(AmZug, 0);
        EXPECT_EQ(KiZug, 0);
        EXPECT_EQ(PositionG, 0) << "no computer moved inside his move";
        EXPECT_TRUE(brett().Fertig.enabled()) << "handed over";
        if (fall.platzieren) {
            EXPECT_TRUE(EingangBelegt[5]);
        }
        feldVerlassen();
    }
}

// A drop while his move die spins leaves the throw to him: he stops the die
// as usual, and the next turn starts with "Würfeln".
TEST_F(EingangTest, ADropWhileTheMoveDieSpinsKeepsTheThrow) {
    royalMitHaupthaus();
    kaufen();
    waehlen(brett::Royal);
    plat::testing::scriptRnd(std::vector<float>(100, 0.5f));  // every face a 3
    click(brett().WüButton);
    plat::clock::advance(100);
    ziehen({5});
    EXPECT_TRUE(EingangBelegt[5]);
    EXPECT_TRUE(clickable(brett().WüButton));
    EXPECT_EQ(brett().WüButton.caption(), "Stopp");
    EXPECT_TRUE(brett().Timer1.enabled());
    EXPECT_FALSE(brett().Fertig.enabled()) << "the die still runs";

    click(brett().WüButton);
    EXPECT_EQ(PositionR, 3);
    EXPECT_TRUE(plat::isLoaded<Baufeld>());
    feldVerlassen();
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(clickable(brett().Fertig)) << k;
        click(brett().Fertig);
        ASSERT_TRUE(laufen([] { return !brett().Timer1.enabled() && !brett().Timer4.enabled(); }));
    }
    EXPECT_EQ(AmZug, 0);
    EXPECT_TRUE(clickable(brett().WüButton));
    EXPECT_EQ(brett().WüButton.caption(), "Würfeln");
}

// From a press of Fertig until that computer's move has ended, "Eingänge
// Kaufen" does nothing; between the moves it opens the dialog.
TEST_F(EingangTest, NoPurchaseDuringAComputersMove) {
    royalMitHaupthaus();
    plat::testing::scriptRnd(std::vector<float>(10, 0.5f));
    click(brett().WüButton);
    plat::clock::advance(100);
    click(brett().WüButton);
    feldVerlassen();
    click(brett().Fertig);
    EXPECT_TRUE(ComputerZugLaeuft());
    EXPECT_FALSE(kaufen());
    ASSERT_TRUE(laufen([] { return !brett().Timer1.enabled() && !brett().Timer4.enabled(); }));
    EXPECT_FALSE(ComputerZugLaeuft());
    ASSERT_TRUE(kaufen());
    EXPECT_FALSE(EingangKostenlos);
}

// A computer's redraw ends the human's placement and leaves Fertig alone;
// a freed place counts by its flag alone, whatever owner it names.
TEST_F(EingangTest, AComputersRedrawEndsThePlacement) {
    royalMitHaupthaus();
    kaufen();
    waehlen(brett::Royal);
    brett().WüButton.setEnabled(true);
    computerStellt(21, "c1");
    EXPECT_FALSE(armiert());
    EXPECT_EQ(sichtbar(), std::vector<int>{21});
    EXPECT_FALSE(brett().Fertig.enabled());
    EXPECT_TRUE(brett().WüButton.enabled());
    EXPECT_EQ(brett().toteinG.caption(), "1");

    EingangBelegt[21] = false;  // its owner went bankrupt; the owner text stays
    EingaengeAuffrischen(false);
    EXPECT_TRUE(sichtbar().empty());
    EXPECT_EQ(EingaengeGesamt, 0);
    EXPECT_EQ(brett().toteinG.caption(), "0");
    EingangKostenlos = true;
    FeldDialogZeigen("e");
    waehlen(brett::Royal);
    ziehen({11});  // across from 21
    EXPECT_TRUE(EingangBelegt[11]);
}

}  // namespace
