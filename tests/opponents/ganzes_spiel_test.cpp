// A whole game: the human throws, leaves every field dialog, pays what he
// must and ends his turn; three computers play by their rules until the game
// is over.
#include <gtest/gtest.h>

#include <sstream>

#include "core/zug.h"
#include "ki_spiel.h"

namespace {

using plat::testing::click;
using plat::testing::clickable;

class GanzesSpielTest : public SpielTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();  // the game starts below, from its seed
    }

    // A visible button of a window by its caption.
    static plat::Control* knopf(plat::Form& f, const std::string& aufschrift) {
        for (plat::Control* c : f.controls()) {
            const auto* s = dynamic_cast<plat::SSCommand*>(c);
            const auto* b = dynamic_cast<plat::CommandButton*>(c);
            if ((s && s->caption() == aufschrift) || (b && b->caption() == aufschrift))
                if (clickable(*c)) return c;
        }
        return nullptr;
    }
    static plat::Form* fenster(const char* name) {
        for (plat::Form* f : plat::loadedForms())
            if (f->name() == name && !f->unloading() && f->isShown()) return f;
        return nullptr;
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
                v.verloren = Verlierer == "Spieler" || SpielerName.empty();
                break;
            }
            if (fenster("Gewinn")) {
                v.gewonnen = true;
                break;
            }
            if (plat::Form* f = fenster("Verloren")) {
                if (plat::Control* k = knopf(*f, "Weiter")) click(*k);
                else plat::clock::advance(50);
                continue;
            }
            // Every field dialog is left as it came.
            static const std::pair<const char*, const char*> kAblehnen[] = {
                {"geldfeld", "SSCommand3"}, {"Baufeld", "Command2"}, {"Bauphase", "Command1"}, {"eingang", "SSCommand9"}};
            bool dialog = false;
            for (const auto& [name, nein] : kAblehnen)
                if (plat::Form* f = fenster(name))
                    if (plat::Control* k = f->find(nein); k && clickable(*k)) {
                        click(*k);
                        dialog = true;
                    }
            if (dialog) continue;
            Form1& b = plat::the<Form1>();
            if (clickable(b.WüButton) && b.WüButton.caption() == "Würfeln" && WuerfelModus != "s") {
                merken(v);
                ++v.runden;
                click(b.WüButton);
                plat::clock::advance(100);
                click(b.WüButton);
                continue;
            }
            if (clickable(b.Fertig)) {
                click(b.Fertig);
                continue;
            }
            plat::clock::advance(50);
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
