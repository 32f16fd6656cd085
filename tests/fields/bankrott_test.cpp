// Bankruptcy: a computer leaves the game with all it has; the last one to go
// wins the game for the human.
#include <gtest/gtest.h>

#include <vector>

#include "core/zug.h"
#include "felder.h"
#include "frontend/gewinn.h"
#include "frontend/menu.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

// Bankruptcy is tried both by calling SpielerBankrott directly, where each holding can be set up
// and checked one by one, and by letting computers run into it during their own moves. A holding
// has two sides that must agree, the game state and what the board shows, so the helpers set and
// inspect both.
class BankrottTest : public FelderTest {
protected:
    // Gives plot h to a computer with its first stehen buildings up. The code has to be of the
    // form "c2", because its second character becomes the number on the label: "Computer 2".
    // stehen must not exceed the number of buildings the hotel has.
    static void gehoert(brett::Hotel h, const char* code, int stehen) {
        Besitzer(h) = code;
        bauen(h, stehen);
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        // A hotel's pictures lie side by side in gebaeude, starting at erstes, so with erstes = 10
        // and stehen = 3 the pictures 10, 11 and 12 appear.
        for (int z = d.erstes; z < d.erstes + stehen; ++z) brett().gebaeude[z]->setVisible(true);
        label(h).setCaption(std::string("Computer ") + code[1]);
        label(h).setVisible(true);
    }
    static bool irgendeinBildSichtbar(brett::Hotel h) {
        const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
        // Looks through all the hotel's pictures, not just the ones gehoert raised, so a picture
        // shown by mistake is found as well.
        for (int z = d.erstes; z < d.erstes + d.anzahl; ++z)
            if (brett().gebaeude[z]->visible()) return true;
        return false;
    }
    // Presses Fertig and lets the computer's die run until its move is over.
    static void fertig() {
        // Fails while the loss screen holds the board, so a test has to call verlorenWeiter before
        // the next press. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(clickable(brett().Fertig));
        click(brett().Fertig);
        ASSERT_TRUE(laufen([] { return !brett().Timer1.enabled() && !brett().Timer4.enabled(); }));
    }
};

TEST_F(BankrottTest, AComputerLeavesWithItsCarPlotsBuildingsAndEntrances) {
    // Computer 2 gets three plots with different numbers of buildings, so clearing only the first
    // plot or the first building would not pass. Computer 1 and the human own something too, to
    // show that the clearing goes by owner.
    gehoert(brett::Royal, "c2", 3);
    gehoert(brett::Safari, "c2", 1);
    gehoert(brett::Boomerang, "c2", 1);
    gehoert(brett::President, "c1", 1);
    besitzt(brett::Fujijama, 1);
    for (int p : {2, 7, 11, 43, 52, 37}) eingang(p, "c2");
    eingang(30, "c1");
    eingang(39, "Spieler");  // a Fujijama place beside field 4, next to Boomerang's
    EingangVoll[brett::Royal] = true;
    KiEingangAnzahl[brett::Royal] = 3;
    KiEingangAnzahl[brett::President] = 2;
    GeldC2 = 700;
    // The two buttons are set to opposite states, so that switching either of them on or off in
    // the bankruptcy shows.
    brett().Fertig.setEnabled(true);
    brett().WüButton.setEnabled(false);

    SpielerBankrott("2", 1350);

    // The code in the driver's variable is what takes a computer out of play: "c2" gives way to
    // "quabex", which no longer matches any computer.
    EXPECT_EQ(AutoSpielerB, "quabex");
    EXPECT_FALSE(brett().Autob.visible());
    EXPECT_EQ(AutoSpielerG, "c1");
    EXPECT_EQ(AutoSpielerE, "c3");
    EXPECT_TRUE(brett().Autog.visible() && brett().Autoe.visible() && brett().Autor.visible());
    for (brett::Hotel h : {brett::Royal, brett::Safari, brett::Boomerang}) {
        const std::string name(katalog::kHotelTabelle[h].name);
        EXPECT_EQ(Besitzer(h), "") << name;
        EXPECT_EQ(label(h).caption(), "") << name;
        // gebaut gives one character per building, with t for a standing one, as in "t----" for a
        // single building. No t at all means an empty plot.
        EXPECT_EQ(gebaut(h).find('t'), std::string::npos) << name;
        EXPECT_FALSE(irgendeinBildSichtbar(h)) << name;
        EXPECT_FALSE(EingangVoll[h]) << name;
        EXPECT_EQ(KiEingangAnzahl[h], 0) << name;
    }
    for (int p : {2, 7, 11, 43, 52, 37}) {
        // Only EingangBelegt tells whether a place is taken. The old owner's code stays behind, so
        // EingangBesitzer must not be read on its own.
        EXPECT_FALSE(EingangBelegt[p]) << p;
        EXPECT_EQ(EingangBesitzer[p], "c2") << p << ": the owner of a free place is kept";
    }
    // Everything of the other players stays.
    EXPECT_TRUE(EingangBelegt[39]);
    EXPECT_TRUE(EingangBelegt[30]);
    EXPECT_EQ(BesitzerPresi, "c1");
    EXPECT_EQ(gebaut(brett::President), "t----");
    EXPECT_TRUE(irgendeinBildSichtbar(brett::President));
    EXPECT_EQ(label(brett::President).caption(), "Computer 1");
    EXPECT_EQ(KiEingangAnzahl[brett::President], 2);
    EXPECT_EQ(BesitzerFuji, "player1");
    EXPECT_EQ(GeldC2, 700) << "its cash stays";

    EXPECT_EQ(Verlierer, "2");
    EXPECT_EQ(GegnerUebrig, 2);
    EXPECT_FALSE(LetzterGegnerBankrott);
    EXPECT_TRUE(brett().Fertig.enabled()) << "the turn's buttons stay as they were";
    EXPECT_FALSE(brett().WüButton.enabled());
    ASSERT_TRUE(verlorenOffen());
    EXPECT_EQ(verlorenZeile(), "Der Computer 2 hat Verloren!");
    EXPECT_TRUE(auslachenSichtbar());
    EXPECT_FALSE(brett().enabled());
    EXPECT_TRUE(plat::the<Assistent>().Timer1.enabled()) << "the eyes roll";
    // The assistant speaks only after a while, so the clock has to run until the sum handed to
    // SpielerBankrott turns up in the text.
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Er konnte nicht eimal die Summe von 1350 Bezahlen!"; }));

    verlorenWeiter();
    EXPECT_TRUE(plat::isLoaded<Form1>()) << "the game goes on";
    EXPECT_TRUE(brett().enabled());
}

// B8: only a computer still in play counts down, so there is no false win.
TEST_F(BankrottTest, OnlyAComputerInPlayCountsDownAndTheLastOneEndsTheGame) {
    AutoSpielerE.clear();  // two computers
    // The count is kept apart from the drivers' codes, so emptying a seat means lowering it by
    // hand.
    GegnerUebrig = 2;
    struct Schritt {
        const char* wer;
        int summe;
        int uebrig;
        bool letzter;
        const char* zeile;
        const char* text;
    };
    // Starting from 2, computer 3 has no seat and the count stays 2; computer 1 brings it to 1;
    // its second bankruptcy and the one of "spieler" change nothing; computer 2 brings it to 0 and
    // sets LetzterGegnerBankrott. The loss screen and Verlierer follow in each case, counted or
    // not.
    const Schritt schritte[] = {
        {"3", 500, 2, false, "Der Computer 3 hat Verloren!", "Er konnte nicht eimal die Summe von 500 Bezahlen!"},
        {"1", 2000, 1, false, "Der Computer 1 hat Verloren!", "Er konnte nicht eimal die Summe von 2000 Bezahlen!"},
        {"1", 100, 1, false, "Der Computer 1 hat Verloren!", "Er konnte nicht eimal die Summe von 100 Bezahlen!"},
        {"spieler", 50, 1, false, "Der Computer spieler hat Verloren!", "Er konnte nicht eimal die Summe von 50 Bezahlen!"},
        {"2", 0, 0, true, "Der Computer 2 hat Verloren!", "Er konnte nicht eimal die Summe von 0 Bezahlen!"},
    };
    for (const Schritt& s : schritte) {
        SpielerBankrott(s.wer, s.summe);
        EXPECT_EQ(Verlierer, s.wer);
        EXPECT_EQ(GegnerUebrig, s.uebrig) << s.wer;
        EXPECT_EQ(LetzterGegnerBankrott, s.letzter) << s.wer;
        ASSERT_TRUE(verlorenOffen()) << s.wer;
        EXPECT_EQ(verlorenZeile(), s.zeile);
        EXPECT_TRUE(laufen([&] { return assistentSagte() == s.text; })) << s.text;
        verlorenWeiter();
        // After the last loss the board stays disabled, so the check below would fail.
        if (s.letzter) break;
        EXPECT_TRUE(brett().enabled()) << s.wer << ": the game goes on";
    }
    // The last one's "Weiter" leads to the win screen, which holds the board.
    ASSERT_TRUE(plat::loaded<Gewinn>());
    EXPECT_TRUE(plat::the<Gewinn>().isShown());
    EXPECT_FALSE(brett().enabled());
    EXPECT_EQ(AutoSpielerG, "quabex");
    EXPECT_EQ(AutoSpielerB, "quabex");
    EXPECT_EQ(AutoSpielerR, "") << "the human's car is nobody's to take";
}

// A whole game against two computers: each goes bankrupt on the human's
// entrances during its own move.
TEST_F(BankrottTest, ComputersGoBankruptInTheirMovesAndTheRoundsSkipThem) {
    AutoSpielerE.clear();
    GegnerUebrig = 2;
    besitzt(brett::Boomerang, 1);
    besitzt(brett::Etoile, 2);
    bauen(brett::Boomerang, 1);
    bauen(brett::Etoile, 1);
    eingang(41, "Spieler");  // Boomerang, field 3: computer 1 lands there
    eingang(34, "Spieler");  // L'Étoile, field 9: computer 2 lands there next round
    gehoert(brett::Safari, "c1", 1);
    eingang(43, "c1");
    // Both purses are too small for a stay at the human's entrances, so landing there is enough to
    // ruin them.
    GeldC1 = 300;
    GeldC2 = 100;

    wuerfeln(0.34f);  // a 2, less one: field 2
    feldVerlassen();
    FeldHotels.clear();  // the money field's dialog wrote it
    plat::testing::scriptRnd(std::vector<float>(400, 0.5f));  // every die a 3 or 4, four nights
    fertig();
    EXPECT_EQ(PositionG, 3);
    EXPECT_EQ(AutoSpielerG, "quabex");
    EXPECT_FALSE(brett().Autog.visible());
    EXPECT_EQ(BesitzerSaf, "");
    EXPECT_FALSE(EingangBelegt[43]);
    EXPECT_FALSE(brett().gebaeudeBild("safh")->visible());
    EXPECT_EQ(FeldHotels, "") << "its move ended at the bankruptcy";
    // The remaining cash is neither paid out nor wiped: GeldC1 keeps its 300 and the human's 12000
    // do not grow.
    EXPECT_EQ(GeldC1, 300);
    EXPECT_EQ(GeldSpieler, 12000) << "the human gets nothing from a bankrupt";
    EXPECT_EQ(GegnerUebrig, 1);
    EXPECT_FALSE(LetzterGegnerBankrott);
    ASSERT_TRUE(verlorenOffen());
    EXPECT_EQ(verlorenZeile(), "Der Computer 1 hat Verloren!");
    EXPECT_TRUE(brett().Fertig.enabled()) << "computer 2 is still to move";
    EXPECT_FALSE(brett().WüButton.enabled());
    EXPECT_FALSE(clickable(brett().Fertig)) << "but not under the loss screen";
    verlorenWeiter();

    fertig();
    EXPECT_EQ(PositionB, 4);
    EXPECT_TRUE(brett().WüButton.enabled()) << "the round is over";
    EXPECT_FALSE(brett().Fertig.enabled());

    // The next round: one press of Fertig skips computer 1 and moves computer 2.
    plat::testing::resetRndCount();
    // From the second round the full throw counts: 2 + 6 = 8.
    wuerfeln(0.0f);  // a 6: field 8
    feldVerlassen();
    ASSERT_EQ(PositionR, 8);
    plat::testing::scriptRnd(std::vector<float>(400, 0.5f));
    fertig();
    EXPECT_EQ(PositionG, 3) << "the bankrupt car never moves again";
    EXPECT_EQ(PositionB, 9);
    EXPECT_EQ(AutoSpielerB, "quabex");
    EXPECT_EQ(GegnerUebrig, 0);
    EXPECT_TRUE(LetzterGegnerBankrott);
    ASSERT_TRUE(verlorenOffen());
    EXPECT_EQ(verlorenZeile(), "Der Computer 2 hat Verloren!");
    // The buttons pass to the human as after an ordinary round, even though no opponent is left;
    // ending the game is up to the loss screen's "Weiter".
    EXPECT_TRUE(brett().WüButton.enabled());
    EXPECT_FALSE(brett().Fertig.enabled());
    EXPECT_EQ(AmZug, 0);
}

// A game that ends while the assistant is still busy shows no loss screen.
TEST_F(BankrottTest, AGameEndedDuringTheAssistantsWaitShowsNoLossScreen) {
    plat::the<Menu>().hide();
    brett().show();
    // Keeps the assistant busy, so that SpielerBankrott has to wait before its own text and the
    // callback below gets its chance. The callback must be in place before the call, which returns
    // only after the wait.
    AssistentSagt("Der erste Text ist noch zu sehen.", 0);
    plat::testing::whenWaiting([] {
        AssistentSagt("Wollen Sie wirklich beenden?", 100);
        AssistentAntwort(true);
    });
    SpielerBankrott("1", 800);
    // The board vanished during the wait, so SpielerBankrott has to notice this on waking and stop
    // before it opens a loss screen for a game that is gone.
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_FALSE(plat::isLoaded<Verloren>());
    plat::DoEvents();
    neuesSpiel("Berta");
    // A bankruptcy in the new game has to work as usual, which shows that the abandoned call left
    // nothing behind to block it.
    SpielerBankrott("2", 400);
    ASSERT_TRUE(verlorenOffen());
    EXPECT_FALSE(brett().enabled()) << "the new board is held by the new loss screen";
}

}  // namespace
