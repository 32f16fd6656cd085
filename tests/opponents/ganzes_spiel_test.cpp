// A whole game: the human throws, pays his nights, leaves every field dialog
// as it came and ends his turn; three computers play by their rules until
// the game is over.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/menu.h"
#include "immer_fertig.h"
#include "ki_spiel.h"

namespace {

class GanzesSpielTest : public SpielTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();  // the game starts in spielen(), from its seed
    }

    struct Verlauf {
        std::ostringstream spur;  // the state at every throw of the human
        plat::Millis beginn = 0;
        int runden = 0;
        int kaeufe = 0, gebaeude = 0, eingaenge = 0, naechte = 0, bankrotte = 0;
        bool gewonnen = false, verloren = false;
    };

    static void merken(Verlauf& v) {
        // The time on the clock and the draws so far, the cars, the cash, the
        // plots, the count of buildings and of computers' entrances.
        v.spur << plat::now() - v.beginn << ' ' << plat::testing::rndDraws() << ' ';
        v.spur << PositionR << ',' << PositionG << ',' << PositionB << ',' << PositionE << ' ' << GeldSpieler << ',' << GeldC1 << ',' << GeldC2 << ',' << GeldC3 << ' ';
        int k = 0, g = 0, e = 0;
        for (int h = 0; h < brett::kHotels; ++h) {
            const std::string& b = Besitzer(brett::Hotel(h));
            v.spur << b << '.';
            k += b.size() == 2;
        }
        for (const std::string& s : GebautFlag) g += s == "true";
        for (int n = 2; n <= kLetzterPlatz; ++n) e += EingangBelegt[n] && EingangBesitzer[n] != "Spieler";
        v.kaeufe = std::max(v.kaeufe, k);
        v.gebaeude = std::max(v.gebaeude, g);
        v.eingaenge = std::max(v.eingaenge, e);
        v.spur << ' ' << g << ' ' << e << '\n';
    }

    // Plays a game from the seed to its end, or to the limit of the human's turns.
    static Verlauf spielen(int seed, int maxRunden) {
        // A game begins from the menu (which loads the new-game dialog and the
        // board), with the board set up afresh.
        plat::the<Menu>().hide();
        for (plat::Form* f : plat::loadedForms())
            if (f->name() != "Menu") f->unloadNow();
        plat::DoEvents();
        KleineSchrift = plat::screenDpi() == 96;  // as the menu's first load found it
        plat::testing::restartRnd();
        plat::testing::restartTimeOfDay();
        plat::clock::advance(seed);
        plat::testing::resetRndCount();
        Verlauf v;
        v.beginn = plat::now();
        neuesSpiel();
        const int gegner = GegnerUebrig;
        immer_fertig::Spieler mensch;
        std::string zuletzt;  // the status line after the last step
        // Time always moves on, so a game that stops moving ends the loop too.
        for (int schritte = 0; v.runden < maxRunden && schritte < 200 * maxRunden; ++schritte) {
            if (!plat::isLoaded<Form1>()) break;
            if (plat::Form* f = immer_fertig::fenster("Verloren")) {
                auto* zeile = dynamic_cast<plat::Label*>(f->find("Label1"));
                if (zeile && zeile->caption() == "Sie haben Verloren!") v.verloren = true;
            }
            if (immer_fertig::fenster("Gewinn")) {
                v.gewonnen = true;
                break;
            }
            const immer_fertig::Schritt s = mensch.schritt();
            if (!plat::isLoaded<Form1>()) continue;  // the game is over and reset
            v.bankrotte = gegner - GegnerUebrig;
            // A computer that stayed at another computer's entrance.
            const std::string& status = brett().Label1.caption();
            if (status != zuletzt && AmZug >= 1 && status.rfind("Der Computer würfelt wieviel Nächte", 0) == 0 &&
                Gastgeber.size() == 2 && Gastgeber[0] == 'c')
                ++v.naechte;
            zuletzt = status;
            if (s != immer_fertig::Schritt::Geworfen) continue;
            ++v.runden;
            merken(v);
        }
        return v;
    }
    // Between two games of one test.
    void neuBeginnen() {
        FensterTest::TearDown();
        FensterTest::SetUp();
    }
};

TEST_F(GanzesSpielTest, ThreeComputersPlayAGameToItsEndAndItRepeatsForTheSameSeed) {
    const Verlauf a = spielen(0, 2000);
    EXPECT_TRUE(a.gewonnen || a.verloren) << "after " << a.runden << " turns";
    EXPECT_GE(a.kaeufe, 4) << "the computers buy plots";
    EXPECT_GE(a.gebaeude, 10) << "build";
    EXPECT_GE(a.eingaenge, 10) << "place entrances";
    EXPECT_GE(a.naechte, 3) << "pay nights to each other";
    EXPECT_GE(a.bankrotte, 1) << "and go bankrupt";
    EXPECT_TRUE(a.verloren) << "this seed's game the human loses";
    neuBeginnen();
    const Verlauf b = spielen(0, 2000);
    EXPECT_EQ(a.runden, b.runden);
    EXPECT_EQ(a.gewonnen, b.gewonnen);
    EXPECT_EQ(a.spur.str(), b.spur.str());
    // Another seed, another game: this one the human wins.
    neuBeginnen();
    const Verlauf c = spielen(2931, 2000);
    EXPECT_NE(a.spur.str(), c.spur.str());
    EXPECT_TRUE(c.gewonnen) << "after " << c.runden << " turns";
    EXPECT_EQ(c.bankrotte, 3);
}

}  // namespace
