#include <gtest/gtest.h>

#include "felder.h"

namespace {

using namespace brett;

class ZwangsverkaufTest : public FelderTest {
protected:
    void SetUp() override {
        FelderTest::SetUp();
        AktSpieler = "1";
        KiGeld = 12000;
    }
    static std::string karten() {
        std::string s;
        for (int k = 1; k <= 8; ++k) s += Besitzkarte(k) + "|";
        return s;
    }
};

TEST_F(ZwangsverkaufTest, AComputerSellerIsPaidAndTold) {
    struct Fall {
        const char* alt;
        const char* kaeufer;
        int* geld;
        const char* text;
    };
    const Fall faelle[] = {
        {"c2", "1", &GeldC2,
         "Der Computer 2 hat aufgrund von Zwangsverkauf sein Grundstück an Computer 1 verloren. Er muss nur 1250 DM Bezahlen!"},
        {"c1", "3", &GeldC1,
         "Der Computer 1 hat aufgrund von Zwangsverkauf sein Grundstück an Computer 3 verloren. Er muss nur 1250 DM Bezahlen!"},
        {"c3", "2", &GeldC3,
         "Der Computer 3 hat aufgrund von Zwangsverkauf sein Grundstück an Computer 2 verloren. Er muss nur 1250 DM Bezahlen!"},
    };
    for (const Fall& f : faelle) {
        laufen([] { return plat::the<Assistent>().frei(); }, 60000);
        GeldC1 = GeldC2 = GeldC3 = 5000;
        AktSpieler = f.kaeufer;
        KiGeld = 5000;
        Zwangsverkauf(1250, f.alt, "Royal");
        EXPECT_EQ(*f.geld, 6250) << f.alt;
        EXPECT_EQ(GeldC1 + GeldC2 + GeldC3, 16250) << "nobody else is paid";
        EXPECT_EQ(KiGeld, 3750);
        EXPECT_EQ(label(Royal).caption(), std::string("Computer ") + f.kaeufer);
        EXPECT_EQ(assistentSagte(), f.text);
    }
    EXPECT_EQ(GeldSpieler, 12000);
}

TEST_F(ZwangsverkaufTest, AHumanSellerGetsNotesAndLosesTheCard) {
    struct Fall {
        const char* schluessel;
        std::vector<const char*> vorher;
        const char* danach;
    };
    const Fall faelle[] = {
        {"Etoile", {"Fujijama", "Etoile", "Royal"}, "Fujijama|Royal|||||||"},
        {"Taj", {"Taj Mahal", "Safari"}, "Safari||||||||"},
        {"Taj", {"Royal", "Taj"}, "Royal||||||||"},
        {"Safari", {"Boomrang", "Fujijama", "President", "Etoile", "Royal", "Waikiki", "Taj Mahal", "Safari"},
         "Boomrang|Fujijama|President|Etoile|Royal|Waikiki|Taj Mahal||"},
        {"Royal", {"Safari"}, "Safari||||||||"},  // a key no slot holds removes nothing
    };
    for (const Fall& f : faelle) {
        laufen([] { return plat::the<Assistent>().frei(); }, 60000);
        for (int k = 1; k <= 8; ++k) Besitzkarte(k) = k <= int(f.vorher.size()) ? f.vorher[k - 1] : "";
        const int scheine = Scheine500, tausender = Scheine1000, geld = GeldSpieler;
        KiGeld = 12000;
        Zwangsverkauf(1500, "player1", f.schluessel);
        EXPECT_EQ(karten(), f.danach) << f.schluessel;
        EXPECT_EQ(GeldSpieler, geld + 1500);
        EXPECT_EQ(Scheine1000, tausender + 1);
        EXPECT_EQ(Scheine500, scheine + 1);
        EXPECT_EQ(KiGeld, 10500);
        EXPECT_EQ(GeldC1, 12000) << "player1 is not computer 1";
        EXPECT_EQ(assistentSagte(),
                  "Sie haben aufgrund von Zwangsverkauf ihr Grundstück an Computer 1 verloren. Er muss nur 1500 DM Bezahlen!");
    }
    EXPECT_EQ(brett().Kasse.lastCommand(), "play");
}

TEST_F(ZwangsverkaufTest, AFreePlotTakenTheForcedWayPaysNobody) {
    Besitzkarte(1) = "Boomrang";
    brett().besitzerLabel[Boomerang]->setVisible(false);
    Zwangsverkauf(250, "", "Boomrang");
    EXPECT_EQ(KiGeld, 11750);
    EXPECT_EQ(label(Boomerang).caption(), "Computer 1");
    EXPECT_FALSE(label(Boomerang).visible()) << "the purchase's announcement shows it";
    EXPECT_EQ(GeldC1 + GeldC2 + GeldC3 + GeldSpieler, 4 * 12000);
    EXPECT_EQ(Besitzkarte1, "Boomrang");
    EXPECT_FALSE(plat::isLoaded<Sprech>() && plat::the<Sprech>().isShown());
}

TEST_F(ZwangsverkaufTest, NoComputerMovesNoSale) {
    for (const char* wer : {"s", "", "4"}) {
        AktSpieler = wer;
        Zwangsverkauf(1250, "c2", "Royal");
        EXPECT_EQ(GeldC2, 12000) << wer;
        EXPECT_EQ(KiGeld, 12000) << wer;
        EXPECT_EQ(label(Royal).caption(), "") << wer;
    }
}

}  // namespace
