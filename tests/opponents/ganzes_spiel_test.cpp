// A whole game: the human throws, leaves every field dialog, pays what he
// must and ends his turn; three computers play by their rules until the game
// is over.
#include <gtest/gtest.h>

#include <sstream>

#include "core/zug.h"
#include "immer_fertig.h"
#include "ki_spiel.h"

namespace {

class GanzesSpielTest : public SpielTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();  // the game starts below, from its seed
    }

    struct Verlauf {
        std::ostringstream spur;  // the state after every turn of the human
        int runden = 0;
        int kaeufe = 0, gebaeude = 0, eingaenge = 0, bankrotte = 0;
        bool gewonnen = false, verloren = false;
    };

    static void merken(Verlauf& v) {
        v.spur << PositionR << ',' << PositionG << ',' << PositionB << ',' << PositionE << ' '
               << GeldSpieler << ',' << GeldC1 << ',' << GeldC2 << ',' << GeldC3 << ' ';
        for (int h = 0; h < brett::kHotels; ++h) v.spur << Besitzer(brett::Hotel(h)) << '.';
        int g = 0, e = 0;
        for (const std::string& s : GebautFlag) g += s == "true";
        for (int n = 2; n <= kLetzterPlatz; ++n) e += EingangBelegt[n] && EingangBesitzer[n] != "Spieler";
        int k = 0;
        for (int h = 0; h < brett::kHotels; ++h) k += Besitzer(brett::Hotel(h)).size() == 2;
        v.kaeufe = std::max(v.kaeufe, k);
        v.gebaeude = std::max(v.gebaeude, g);
        v.eingaenge = std::max(v.eingaenge, e);
        v.spur << ' ' << g << ' ' << e << '\n';
    }

    // Plays a game from the seed to its end (or the limit of the human's turns).
    static Verlauf spielen(int seed, int maxRunden) {
        plat::testing::restartRnd();
        plat::testing::restartTimeOfDay();
        plat::clock::advance(seed);
        neuesSpiel();
        Verlauf v;
        const int gegnerAnfangs = GegnerUebrig;
        // Time always moves on, so a game that stops moving ends the loop too.
        for (int schritte = 0; v.runden < maxRunden && schritte < 50 * maxRunden; ++schritte) {
            if (!plat::isLoaded<Form1>()) {
                v.verloren = true;  // only the human's loss closes the board
                break;
            }
            if (immer_fertig::fenster("Gewinn")) {
                v.gewonnen = true;
                break;
            }
            if (immer_fertig::schritt() != immer_fertig::Schritt::Geworfen) continue;
            ++v.runden;
            merken(v);
        }
        v.bankrotte = gegnerAnfangs - GegnerUebrig;
        if (plat::isLoaded<Form1>()) merken(v);
        return v;
    }
};

TEST_F(GanzesSpielTest, ThreeComputersPlayAGameAndItRepeatsForTheSameSeed) {
    const Verlauf a = spielen(0, 300);
    EXPECT_GE(a.kaeufe, 6) << "the computers buy plots";
    EXPECT_GE(a.gebaeude, 10) << "and build";
    EXPECT_GE(a.eingaenge, 10) << "and place entrances";
    FensterTest::TearDown();
    FensterTest::SetUp();
    const Verlauf b = spielen(0, 300);
    EXPECT_EQ(a.runden, b.runden);
    EXPECT_EQ(a.spur.str(), b.spur.str());
    FensterTest::TearDown();
    FensterTest::SetUp();
    const Verlauf c = spielen(1, 300);
    EXPECT_NE(a.spur.str(), c.spur.str()) << "another seed, another game";
}

}  // namespace
