/*
 * Checks the game state that the program keeps in globals: SpielZuruecksetzen has to wipe one game
 * before the next, and lookups by letter, code or picture name have to reach the right variable.
 * Globals outlast a test just as they outlast a game, so the fixture resets them after each test.
 * One test dirties the state through spielMittendrin and looks for leftovers, a second sets values
 * that have to survive the reset, and the lookup test compares addresses, so that an equal value
 * in the wrong variable does not pass.
 */
#include <gtest/gtest.h>

#include "core/spielstand.h"
#include "support/fixture.h"

namespace {

class SpielstandTest : public LumboTest {
protected:
    // Cleans up with the very procedure under test, which clears only what ends with a game. A
    // test that changes longer-lived settings has to put them back itself.
    void TearDown() override {
        SpielZuruecksetzen();
        LumboTest::TearDown();
    }
};

// A game in full swing: notes spent, plots owned, buildings and entrances on the board.
void spielMittendrin() {
    // The values differ from those the reset test expects, so a variable left out of the reset
    // shows up there. The purse agrees with its notes: 1 x 50 + 3 x 100 = 350.
    GeldSpieler = 350;
    Scheine50 = 1; Scheine100 = 3; Scheine500 = 0; Scheine1000 = 0; Scheine5000 = 0;
    GeldC1 = 31000; GeldC2 = 8000; GeldC3 = -400;
    AmZug = 2; KiZug = 1; Augenzahl = 5; WuerfelModus = "s";
    ErsteRundeBeendet = true; GegnerUebrig = 3; SpielerRunden = 4; AktSpieler = "2";
    SpielerName = "Anna"; Spitzname = "Anni"; SpielerAuto = "autor";
    AutoSpielerG = "c1"; AutoSpielerE = "quabex"; AutoSpielerB = "c3";
    CharakterNummer = 147; Verlierer = "2"; LetzterGegnerBankrott = true;
    StandG = 12; PositionB = 29; FeldArtE = "g"; RathausPassiertR = true; BankPassiertB = true;
    EingangDieseRundeE.fill(true);
    BesitzerRoy = "player1"; BesitzerSaf = "c2"; Besitzkarte1 = "Royal";
    GebautRoyh = "true"; GebautSafp = "true"; GebautBoom = "true";
    // Places 2 and 52 are the two ends of the range the reset test walks, so a reset loop that
    // stops one short is caught.
    EingangBelegt[2] = EingangBelegt[52] = true; EingangBesitzer[2] = "Spieler";
    EingangGekauft.fill(true); EingangVoll[3] = true; KiEingangAnzahl[7] = 4;
    EingaengeGesamt = 2; KeinHauptgebaeude = true; EingangKostenlos = true;
    AnzGrpB = 2; ZufallJa = true; GeldStufe = 3; SprechLaenge = 40; RestBetrag = "450";
}

TEST_F(SpielstandTest, ResetStartsTheNextGameFromScratch) {
    spielMittendrin();
    SpielZuruecksetzen();

    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_EQ(GeldC2, 12000);
    EXPECT_EQ(GeldC3, 12000);
    // Sum and split are checked apart, since a right total could hide a wrong mix of notes: 100 +
    // 400 + 1500 + 5000 + 5000 = 12000.
    EXPECT_EQ(50 * Scheine50 + 100 * Scheine100 + 500 * Scheine500 + 1000 * Scheine1000 +
                  5000 * Scheine5000, 12000);
    EXPECT_EQ((std::array{Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000}),
              (std::array{2, 4, 3, 5, 1}));

    EXPECT_EQ(AmZug, 0);
    EXPECT_EQ(KiZug, 0);
    EXPECT_FALSE(ErsteRundeBeendet);
    EXPECT_EQ(WuerfelModus, "");
    // The reset leaves no opponents, although the computers' money is already back at 12000.
    // Whoever starts a game fills in the count and the drivers, as SpielTest::neuesSpiel does.
    EXPECT_EQ(GegnerUebrig, 0);
    EXPECT_EQ(SpielerRunden, 0);
    EXPECT_EQ(AktSpieler, "");
    // Joined strings are empty only if each part is, so one check covers all three.
    EXPECT_EQ(SpielerName + Spitzname + SpielerAuto, "");
    EXPECT_EQ(AutoSpielerG + AutoSpielerE + AutoSpielerR + AutoSpielerB, "");
    EXPECT_EQ(CharakterNummer, 0);
    EXPECT_EQ(Verlierer, "");
    EXPECT_FALSE(LetzterGegnerBankrott);
    EXPECT_EQ(StandG, 0);
    EXPECT_EQ(PositionB, 0);
    EXPECT_EQ(FeldArtE, "");
    EXPECT_FALSE(RathausPassiertR);
    EXPECT_FALSE(BankPassiertB);
    EXPECT_EQ(RestBetrag, "");

    for (int h = 0; h < brett::kHotels; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(Besitzer(brett::Hotel(h)), "");
        EXPECT_FALSE(EingangGekauft[h]);
        EXPECT_FALSE(EingangVoll[h]);
        EXPECT_FALSE(EingangDieseRundeE[h]);
        EXPECT_EQ(KiEingangAnzahl[h], 0);
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Besitzkarte(k), "");
    // Gebaut returns null for a name it does not know, so this also relies on a variable existing
    // for each picture in the catalogue.
    for (const auto& g : katalog::kGebaeude) EXPECT_EQ(*Gebaut(g.bild), "") << g.bild;
    for (int p = 2; p <= 52; ++p) {
        EXPECT_FALSE(EingangBelegt[p]) << p;
        EXPECT_EQ(EingangBesitzer[p], "") << p;
    }
    EXPECT_EQ(EingaengeGesamt, 0);
    EXPECT_FALSE(KeinHauptgebaeude);
    EXPECT_FALSE(EingangKostenlos);
    EXPECT_EQ(AnzGrpB, 0);
    EXPECT_FALSE(ZufallJa);
    EXPECT_EQ(GeldStufe, 0);
    EXPECT_EQ(SprechLaenge, 0);
}

TEST_F(SpielstandTest, ResetLeavesWhatCarriesOverBetweenGames) {
    BauenKostenlos = true;  // switched on in the hidden console
    TraurigeMusik = true;
    Liednummer = 3;
    StoppGeplant = 1;
    BezahlenFertig = true;
    BauHotel = "Royal";
    Gastgeber = "c1";
    UeberfahrenR = true;
    UeberfahrHoehe = 400;
    UeberfahrTop = 960;
    Schwierigkeit = 3;
    KleineSchrift = true;
    Programmpfad = "/opt/lumbo";
    BildschirmBreite = 1024;
    Spielfeld[29].links = 6720;

    SpielZuruecksetzen();

    EXPECT_TRUE(BauenKostenlos);
    EXPECT_TRUE(TraurigeMusik);
    EXPECT_EQ(Liednummer, 3);
    EXPECT_EQ(StoppGeplant, 1);
    EXPECT_TRUE(BezahlenFertig);
    EXPECT_EQ(BauHotel, "Royal");
    EXPECT_EQ(Gastgeber, "c1");
    EXPECT_TRUE(UeberfahrenR);
    EXPECT_EQ(UeberfahrHoehe, 400);
    EXPECT_EQ(UeberfahrTop, 960);
    EXPECT_EQ(Schwierigkeit, 3);
    EXPECT_TRUE(KleineSchrift);
    EXPECT_EQ(Programmpfad, "/opt/lumbo");
    EXPECT_EQ(BildschirmBreite, 1024);
    EXPECT_EQ(Spielfeld[29].links, 6720);

    // The reset in TearDown leaves these alone, so without this they could reach the next test.
    // The checks above are EXPECTs, which carry on after a failure, so a failed one does not skip
    // this.
    BauenKostenlos = TraurigeMusik = BezahlenFertig = UeberfahrenR = KleineSchrift = false;
    Liednummer = StoppGeplant = UeberfahrHoehe = UeberfahrTop = Schwierigkeit = 0;
    BauHotel.clear(); Gastgeber.clear(); Programmpfad.clear();
    BildschirmBreite = 0;
}

TEST_F(SpielstandTest, LookupsReachTheNamedValues) {
    struct Fall { char buchstabe; int* stand; std::string* fahrer; std::string_view code; };
    const Fall faelle[] = {
        {'g', &StandG, &AutoSpielerG, "autog"}, {'E', &StandE, &AutoSpielerE, "autoe"},
        {'r', &StandR, &AutoSpielerR, "autor"}, {'b', &StandB, &AutoSpielerB, "autob"},
    };
    for (const Fall& f : faelle) {
        // Auto hands out references: writing to a.Stand for 'g' changes StandG itself. The capital
        // 'E' in the table shows that case does not matter.
        AutoVerweise a = Auto(f.buchstabe);
        EXPECT_EQ(&a.Stand, f.stand) << f.buchstabe;
        EXPECT_EQ(&a.AutoSpieler, f.fahrer) << f.buchstabe;
        EXPECT_EQ(a.code, f.code);
    }
    EXPECT_EQ(GeldVonCode("c2"), &GeldC2);
    // A bankrupt's code and an empty seat have no purse, so callers have to expect null.
    EXPECT_EQ(GeldVonCode("quabex"), nullptr);
    EXPECT_EQ(GeldVonCode(""), nullptr);
    EXPECT_EQ(&Besitzer(brett::Etoile), &BesitzerLet);
    EXPECT_EQ(&Besitzer(brett::Waikiki), &BesitzerKiki);
    EXPECT_EQ(Gebaut("tajh"), &GebautTajh);
    EXPECT_EQ(Gebaut("Presip"), &GebautPresip);
    EXPECT_EQ(Gebaut("nichts"), nullptr);
}

}  // namespace
