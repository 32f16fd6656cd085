/*
 * Drives cars over the 30-field board through FahreAuto and checks what a move leaves behind: the
 * target field, the lap flags, money, the neighbouring hotels, squashed buildings and the car's
 * picture. The game state is global, so a test first places cars with stelle and sets the flags
 * that matter, then lets ziehe make the throw. Flags for bank and town hall are often set to true
 * beforehand, which marks them as already passed in this lap and keeps their effects out of the
 * result.
 */
#include <gtest/gtest.h>

#include "core/autos.h"
#include "core/resbild.h"
#include "spiel.h"

namespace {

class AutosTest : public SpielTest {
protected:
    // A move of a car by n fields after the first round.
    static void ziehe(char b, int n, int kiZug = 0) {
        // Set on each call because a move in the first round counts differently; the first-round
        // test therefore calls FahreAuto directly.
        ErsteRundeBeendet = true;
        Augenzahl = n;
        KiZug = kiZug;
        FahreAuto(b);
    }
    static void stelle(char b, int feld) {
        // Stand and Position are set together, since a finished drive leaves both on the target
        // field and a test should start from the same agreement.
        Auto(b).Stand = feld;
        Auto(b).Position = feld;
    }
};

TEST_F(AutosTest, TheTargetWrapsAndSkipsOccupiedFields) {
    struct Fall {
        const char* name;
        int start, wurf;
        std::vector<int> besetzt;  // fields of the blue, green and yellow cars
        int ziel;
        int runden;
    };
    // The first case goes 28 + 5 = 33, which is field 3 after taking off 30. In the second, 29 + 1
    // = 30 is taken and so is 1, so the car ends on 2: skipping can itself carry a car over the
    // wrap and count a lap.
    const Fall faelle[] = {
        {"wrap from 28", 28, 5, {}, 3, 1},
        {"30 taken, then 1", 29, 1, {30, 1}, 2, 1},
        {"three in a row", 7, 3, {10, 11, 12}, 13, 0},
        {"plain", 4, 6, {}, 10, 0},
    };
    const char andere[] = {'b', 'e', 'g'};
    for (const Fall& fall : faelle) {
        // Field 0 lies off the board, so a parked car occupies nothing and cannot push the red one
        // onward.
        for (char b : kAutoBuchstaben) stelle(b, 0);
        for (std::size_t i = 0; i < fall.besetzt.size(); ++i) stelle(andere[i], fall.besetzt[i]);
        stelle('r', fall.start);
        BankPassiertR = RathausPassiertR = true;
        SpielerRunden = 0;
        ziehe('r', fall.wurf);
        EXPECT_EQ(PositionR, fall.ziel) << fall.name;
        EXPECT_EQ(StandR, fall.ziel) << fall.name;
        EXPECT_EQ(SpielerRunden, fall.runden) << fall.name;
        // Starting a new lap clears the flag, so it stays true just in the cases without a wrap.
        EXPECT_EQ(RathausPassiertR, fall.runden == 0) << fall.name;
        // Fields count from 1 but the table from 0, hence the - 1; the drive may end a few twips
        // beside the exact place.
        EXPECT_NEAR(brett().Autor.left(), Spielfeld[fall.ziel - 1].links, 5) << fall.name;
        EXPECT_NEAR(brett().Autor.top(), Spielfeld[fall.ziel - 1].oben, 5) << fall.name;
    }
}

TEST_F(AutosTest, TheFirstRoundMovesOneFieldLessAndAThrownOneStays) {
    ErsteRundeBeendet = false;
    Augenzahl = 1;
    KiZug = 0;
    FahreAuto('r');
    EXPECT_EQ(PositionR, 1);
    EXPECT_NEAR(brett().Autor.left(), Spielfeld[0].links, 5);
    // The next car finds field 1 taken.
    Augenzahl = 1;
    // The yellow car's throw of 1 would also end on field 1, so it moves up to 2.
    KiZug = 1;
    FahreAuto('g');
    EXPECT_EQ(PositionG, 2);
    EXPECT_EQ(AktSpieler, "1");
}

TEST_F(AutosTest, OnlyTheYellowCarTakesTheTownHallBeforeTheWrap) {
    for (char b : {'g', 'e'}) {
        // Without parking all cars again, the yellow car from the first pass would still stand on
        // field 1 and push the green one to 2.
        for (char c : kAutoBuchstaben) stelle(c, 0);
        stelle(b, 25);
        Auto(b).RathausPassiert = false;
        Auto(b).BankPassiert = true;
        Auto(b).EingangDieseRunde.fill(true);
        Auto(b).AutoSpieler = b == 'g' ? "c1" : "c3";
        ziehe(b, 6, 1);
        EXPECT_EQ(Auto(b).Position, 1) << b;
        EXPECT_FALSE(Auto(b).RathausPassiert) << b;
        EXPECT_FALSE(Auto(b).BankPassiert) << b;
        // Both flags end up false because 25 + 6 = 31 wraps to field 1 and resets them. The
        // entrance marks are what tells the cars apart: the yellow car's town hall visit clears
        // them before the wrap, while the green car's stay true.
        EXPECT_EQ(Auto(b).EingangDieseRunde[0], b != 'g') << b;
    }
}

TEST_F(AutosTest, TheHumanAtTheTownHallMayBuyEntrances) {
    stelle('r', 24);
    RathausPassiertR = false;
    BankPassiertR = true;
    Besitzkarte1 = "Royal";
    ziehe('r', 3);
    EXPECT_TRUE(RathausPassiertR);
    for (bool f : EingangGekauft) EXPECT_FALSE(f);
    for (bool f : EingangDieseRundeR) EXPECT_FALSE(f);
    EXPECT_EQ(brett().Command1.font3D(), 2);
    EXPECT_EQ(assistentSagte(), "Sie dürfen Eingänge kaufen.");
}

// The lap that counts is the human's, SpielerRunden, even when a computer drives. The sum is 2000,
// paid to the human as two 1000 notes, which takes Scheine1000 from 5 to 7.
TEST_F(AutosTest, TheBankPaysOncePerLapFromTheHumansSecondLap) {
    // Computer 1 finds nothing to buy where it stops.
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
        // A purchase on landing would change GeldC1 and hide what the bank paid, so every hotel in
        // the table gets another owner and its first part counts as built.
        Besitzer(h.hotel) = "c2";
        GebautFlag[h.erstes] = "true";
    }
    // In the human's first lap the bank only marks the car.
    stelle('g', 5);
    ziehe('g', 3, 1);
    EXPECT_TRUE(BankPassiertG);
    EXPECT_EQ(GeldC1, 12000);

    SpielerRunden = 1;
    stelle('g', 9);
    ziehe('g', 2, 1);
    EXPECT_EQ(GeldC1, 12000);  // already passed in this lap

    // With the flag cleared, nearly the same way pays: 12000 + 2000 = 14000.
    BankPassiertG = false;
    stelle('g', 5);
    ziehe('g', 4, 1);
    EXPECT_EQ(GeldC1, 14000);

    stelle('r', 4);
    ziehe('r', 5);
    EXPECT_EQ(GeldSpieler, 14000);
    EXPECT_EQ(Scheine1000, 7);
    EXPECT_EQ(assistentSagte(), "Sie bekommen 2000 Mark!");
}

TEST_F(AutosTest, AComputersLandingNamesThePlotsBesideTheField) {
    struct Fall {
        int start, wurf;
        const char* h1;
        const char* h2;
    };
    // The cases cover two plots (fields 9 and 2), none (7) and one (25). With fewer than two the
    // unused names must be empty, not left over from an earlier landing.
    for (const Fall& fall : {Fall{5, 4, "President", "Etoile"}, Fall{4, 3, "", ""},
                             Fall{24, 1, "Taj", ""}, Fall{1, 1, "Boomerang", "Fujijama"}}) {
        for (char c : kAutoBuchstaben) stelle(c, 0);
        stelle('g', fall.start);
        BankPassiertG = RathausPassiertG = true;
        ziehe('g', fall.wurf, 1);
        EXPECT_EQ(FeldHotel1, fall.h1) << fall.start + fall.wurf;
        EXPECT_EQ(FeldHotel2, fall.h2) << fall.start + fall.wurf;
        EXPECT_EQ(FeldHotels, Spielfeld[fall.start + fall.wurf - 1].FeldSeiten);
    }
}

TEST_F(AutosTest, ACarSquashesTheBuildingItStopsAtUntilItMovesOn) {
    Form1& f = brett();
    bild(f, "royn1").setVisible(true);
    const double top = bild(f, "royn1").top(), hoehe = bild(f, "royn1").height();
    stelle('e', 16);
    BankPassiertE = RathausPassiertE = true;
    AutoSpielerE = "c3";
    ziehe('e', 2, 1);
    ASSERT_TRUE(UeberfahrenE);
    // The squashing is animated by the timer überfahR, so the building has its final height only
    // once that has switched itself off.
    ASSERT_TRUE(laufen([&] { return !f.überfahR.enabled(); }));
    EXPECT_EQ(bild(f, "royn1").height(), 660);
    EXPECT_EQ(bild(f, "royn1").top() + bild(f, "royn1").height(), top + hoehe);  // the bottom stays

    // Moving on restores height and top exactly; a rounding error here would add up with each
    // further squash.
    ziehe('e', 3, 1);
    EXPECT_FALSE(UeberfahrenE);
    EXPECT_EQ(bild(f, "royn1").height(), hoehe);
    EXPECT_EQ(bild(f, "royn1").top(), top);

    // Not built: nothing to squash.
    bild(f, "royn1").setVisible(false);
    stelle('e', 16);
    ziehe('e', 2, 1);
    EXPECT_FALSE(UeberfahrenE);
}

// The timer is shared, but the original size has to be kept per car: with one common store the
// second squash would overwrite the first building's size, and the green car could not restore it.
TEST_F(AutosTest, TwoSquashesAtOnceAreEachUndoneByTheirOwnCar) {
    Form1& f = brett();
    bild(f, "royn1").setVisible(true);
    bild(f, "fujih").setVisible(true);
    const double royTop = bild(f, "royn1").top(), royHoehe = bild(f, "royn1").height();
    const double fujiTop = bild(f, "fujih").top(), fujiHoehe = bild(f, "fujih").height();
    stelle('e', 16);
    stelle('g', 27);
    BankPassiertE = RathausPassiertE = BankPassiertG = RathausPassiertG = true;
    AutoSpielerE = "c3";
    AutoSpielerG = "c1";
    ziehe('e', 2, 1);  // field 18: royn1
    ASSERT_TRUE(laufen([&] { return !f.überfahR.enabled(); }));
    ziehe('g', 2, 1);  // field 29: fujih, before the green car has moved on
    ASSERT_TRUE(laufen([&] { return !f.überfahR.enabled(); }));
    ASSERT_EQ(bild(f, "royn1").height(), 660);
    ASSERT_EQ(bild(f, "fujih").height(), 750);

    ziehe('e', 4, 1);
    EXPECT_EQ(bild(f, "royn1").height(), royHoehe);
    EXPECT_EQ(bild(f, "royn1").top(), royTop);
    EXPECT_EQ(bild(f, "fujih").height(), 750);  // still squashed: its car stands there
    // This move wraps, 29 + 4 = 33 to field 3, and must still undo the squash at the field it
    // leaves.
    ziehe('g', 4, 1);
    EXPECT_EQ(bild(f, "fujih").height(), fujiHoehe);
    EXPECT_EQ(bild(f, "fujih").top(), fujiTop);
}

TEST_F(AutosTest, TheCarTurnsToTheHeadingOfItsField) {
    struct Fall {
        int start, wurf;
        int bild;  // AUTO id of the red car
    };
    // Fields 30 and 1 are neighbours with different headings, so 27 + 3 and 28 + 3 pin down the
    // turn at the wrap.
    for (const Fall& fall : {Fall{20, 2, 140}, Fall{27, 3, 140}, Fall{28, 3, 137}, Fall{12, 2, 139},
                             Fall{6, 3, 138}}) {
        for (char c : kAutoBuchstaben) stelle(c, 0);
        stelle('r', fall.start);
        BankPassiertR = RathausPassiertR = true;
        ziehe('r', fall.wurf);
        const plat::Picture erwartet = LadeResBild(fall.bild, "Auto");
        const plat::Picture& ist = brett().Autor.picture();
        ASSERT_FALSE(ist.isNull());
        EXPECT_EQ(ist.width(), erwartet.width()) << fall.start + fall.wurf;
        EXPECT_EQ(ist.height(), erwartet.height()) << fall.start + fall.wurf;
        // Every third pixel in both directions is enough to tell the pictures apart and keeps the
        // comparison short.
        for (int y = 0; y < ist.height(); y += 3)
            for (int x = 0; x < ist.width(); x += 3)
                ASSERT_EQ(plat::testing::pixelAt(ist, x, y), plat::testing::pixelAt(erwartet, x, y))
                    << fall.start + fall.wurf;
    }
}

// The bounds are wide on purpose: six fields must neither be jumped in one step nor hold up the
// game, while the exact pace stays free.
TEST_F(AutosTest, TheDriveTakesVisibleTimeOnTheClock) {
    stelle('r', 1);
    BankPassiertR = RathausPassiertR = true;
    const plat::Millis vorher = plat::now();
    ziehe('r', 6);
    const plat::Millis dauer = plat::now() - vorher;
    EXPECT_GT(dauer, 500);
    EXPECT_LT(dauer, 5000);
}

}  // namespace
