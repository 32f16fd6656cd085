// Nights at entrances paid by a computer: at once, with the board's die.
#include <gtest/gtest.h>

#include "core/autos.h"
#include "felder.h"

namespace {

// The nights by the first draw: 0.34 gives 3, 0.5 gives 4.
constexpr float kDrei = 0.34f, kVier = 0.5f;

// Puts a computer's car at an entrance, scripts the draws and compares the purses before and after
// the payment. The clock is simulated, so the time the dice show takes can be checked exactly.
class KiMieteTest : public FelderTest {
protected:
    // Computer n's car stands on the field, and it is that computer's move.
    static void stelle(char auto_, int feld, const char* nummer) {
        // Both fields of the car are set alike, so that it counts as standing there and not as
        // under way.
        Auto(auto_).Stand = Auto(auto_).Position = feld;
        AktSpieler = nummer;
    }
    // The nights drawn by r, then six faces of the show.
    static void naechte(float r) { plat::testing::scriptRnd({r, 0, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f}); }
    static bool gleicheBilder(const plat::Picture& a, const plat::Picture& b) {
        // Comparing the sizes first keeps the pixel loop inside both pictures.
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int x = 0; x < a.width(); ++x)
            for (int y = 0; y < a.height(); ++y)
                if (plat::testing::pixelAt(a, x, y) != plat::testing::pixelAt(b, x, y)) return false;
        return true;
    }
};

TEST_F(KiMieteTest, AComputerPaysTheHumanWhoReceivesNotes) {
    besitzt(brett::Royal, 1);
    bauen(brett::Royal, 4);  // side building 3 stands: 450 a night
    eingang(7, "Spieler");    // Royal, field 11
    stelle('b', 11, "2");
    naechte(kDrei);
    const plat::Millis vorher = plat::now();
    KiMieteZahlen("b");
    EXPECT_EQ(plat::now() - vorher, 600) << "six faces, a tenth of a second each";
    // One draw for the nights and six for the faces shown.
    EXPECT_EQ(plat::testing::rndDraws(), 7);
    EXPECT_EQ(status(), "Der Computer würfelt wieviel Nächte er im Royal bleiben muss.");
    EXPECT_TRUE(gleicheBilder(brett().Picture8.picture(), LadeResBild(203, "Wuerfel"))) << "the die shows the nights";
    // Three nights at 450 make 1350, which leaves one purse and enters the other in full.
    EXPECT_EQ(GeldC2, 12000 - 1350);
    EXPECT_EQ(GeldSpieler, 12000 + 1350);
    // The human pays by clicking single notes, so his note counts have to grow along with
    // GeldSpieler.
    EXPECT_EQ(Scheine1000, 6);
    EXPECT_EQ(Scheine100, 7);
    EXPECT_EQ(Scheine50, 3);
    EXPECT_EQ(brett().Kasse.lastCommand(), "play");
    EXPECT_EQ(Uebernachtungskosten, 0);
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Der Computer 2 bleibt 3 Tage im Royal. Du bekommst 1350 DM."; }));
}

TEST_F(KiMieteTest, ComputersPayEachOtherPlainSums) {
    struct Fall {
        const char* zahler;
        char auto_;
        const char* besitzer;
        int* zahlerGeld;
        int* besitzerGeld;
    };
    const Fall faelle[] = {
        {"1", 'g', "c3", &GeldC1, &GeldC3},
        {"2", 'b', "c1", &GeldC2, &GeldC1},
        {"3", 'e', "c2", &GeldC3, &GeldC2},
    };
    // The plot stays with computer 1 while the entrance changes hands from row to row: the rent
    // goes to the owner of the entrance, not to the owner of the plot.
    BesitzerPresi = "c1";
    bauen(brett::President, 5);  // the park: 1100 a night
    for (const Fall& f : faelle) {
        // Each row starts from full purses, so that the sums of the row before do not carry over.
        GeldC1 = GeldC2 = GeldC3 = 12000;
        EingangBelegt.fill(false);
        eingang(33, f.besitzer);  // President, field 9
        // With the caption emptied, the text checked below must come from this payment.
        brett().Label1.setCaption("");
        stelle(f.auto_, 9, f.zahler);
        naechte(kVier);
        KiMieteZahlen(std::string(1, f.auto_));
        // Four nights at 1100 make 4400.
        EXPECT_EQ(*f.zahlerGeld, 12000 - 4400) << f.zahler;
        EXPECT_EQ(*f.besitzerGeld, 12000 + 4400) << f.zahler;
        EXPECT_EQ(GeldSpieler, 12000) << f.zahler;
        EXPECT_EQ(status(), "Der Computer würfelt wieviel Nächte er im President bleiben muss.") << f.zahler;
    }
    // Speech would come with a delay, so its absence is checked only after ten seconds.
    plat::clock::advance(10000);
    EXPECT_EQ(assistentSagte(), "") << "between computers nothing is said";
}

TEST_F(KiMieteTest, NothingHappensWithoutAForeignEntranceOrAComputersMove) {
    struct Fall {
        const char* name;
        const char* besitzer;
        int platz;
        const char* akt;
        const char* farbe;
    };
    // Each row spoils one condition of a payment that would otherwise fall due: a foreign entrance
    // at the car's field, a computer on the move, a known car.
    const Fall faelle[] = {
        {"its own entrance", "c2", 22, "2", "b"},
        {"an entrance one field on", "Spieler", 21, "2", "b"},
        {"the human's move", "c1", 22, "s", "b"},
        {"no mover", "c1", 22, "", "b"},
        {"a number past the computers", "c1", 22, "4", "b"},
        {"no car's letter", "c1", 22, "2", "x"},
    };
    // With the main building standing a night has its price, so a missing payment cannot come from
    // a rent of zero.
    bauen(brett::Waikiki, 1);
    for (const Fall& f : faelle) {
        EingangBelegt.fill(false);
        eingang(f.platz, f.besitzer);  // Waikiki: 22 at field 19, 21 at field 20
        stelle('b', 19, f.akt);
        brett().Label1.setCaption("vorher");
        // The count starts afresh for each row, so a single draw for the nights would show.
        plat::testing::resetRndCount();
        const plat::Millis vorher = plat::now();
        KiMieteZahlen(f.farbe);
        EXPECT_EQ(status(), "vorher") << f.name;
        EXPECT_EQ(plat::testing::rndDraws(), 0) << f.name;
        // An unchanged clock proves that the dice show did not run either.
        EXPECT_EQ(plat::now(), vorher) << f.name;
        EXPECT_EQ(GeldC1 + GeldC2 + GeldC3, 36000) << f.name;
        EXPECT_EQ(GeldSpieler, 12000) << f.name;
    }
}

TEST_F(KiMieteTest, APayerShortByOneMarkGoesBankruptAndTheOwnerGetsNothing) {
    BesitzerSaf = "c3";
    bauen(brett::Safari, 3);  // 250 a night
    eingang(52, "c3");        // Safari, field 30
    struct Fall {
        int geld;
        bool bankrott;
    };
    // Four nights at 250 make 1000: a purse of exactly 1000 pays and ends at 0, while 999 is
    // bankrupt. The bankrupt row comes last because it takes the computer out of its car.
    for (const Fall& f : {Fall{1000, false}, Fall{999, true}}) {
        GeldC1 = f.geld;
        GeldC3 = 12000;
        stelle('g', 30, "1");
        naechte(kVier);
        KiMieteZahlen("g");
        // There is no part payment: the bankrupt computer keeps its 999 and the owner's purse
        // stays at 12000.
        EXPECT_EQ(GeldC1, f.bankrott ? 999 : 0) << f.geld;
        EXPECT_EQ(GeldC3, f.bankrott ? 12000 : 13000) << f.geld;
        EXPECT_EQ(AutoSpielerG, f.bankrott ? "quabex" : "c1") << f.geld;
        EXPECT_EQ(Verlierer, f.bankrott ? "1" : "") << f.geld;
    }
    EXPECT_TRUE(verlorenOffen());
    // The assistant names the rent that was due, not the cash that was there.
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Er konnte nicht eimal die Summe von 1000 Bezahlen!"; }));
}

// B5: the move of a computer ends at its bankruptcy; the field's plots are
// never looked at.
TEST_F(KiMieteTest, TheMoveEndsAtTheBankruptcy) {
    besitzt(brett::Boomerang, 1);
    bauen(brett::Boomerang, 1);
    eingang(37, "Spieler");  // Boomerang, field 5, a build field beside "b,f"
    // The solvent move runs first, as the bankruptcy removes the car from the board.
    for (const bool pleite : {false, true}) {
        // The four nights cost 1600 here, so 300 is too little and 12000 is plenty.
        GeldC1 = pleite ? 300 : 12000;
        // Otherwise the "b,f" of the first pass would still stand there in the second.
        FeldHotels.clear();
        // From field 3 the throw of 2 brings the car to the entrance at field 5.
        stelle('g', 3, "1");
        BankPassiertG = RathausPassiertG = true;
        ErsteRundeBeendet = true;
        Augenzahl = 2;
        KiZug = 1;
        naechte(kVier);
        FahreAuto('g');
        EXPECT_EQ(PositionG, 5) << pleite;
        EXPECT_EQ(FeldHotels, pleite ? "" : "b,f") << pleite;
        // 12000 + 1600 after the first pass, and the bankruptcy in the second adds nothing.
        EXPECT_EQ(GeldSpieler, 13600) << pleite << ": paid once, by the move with the cash";
    }
    EXPECT_FALSE(brett().Autog.visible());
}

}  // namespace
