/*
 * Checks how a computer player raises a building: the single purchase in KiBauen, the choice of
 * hotel in kibaufeld and the gratis phase in KiBauphase. Each test sets owners, standing buildings
 * and cash, queues the random draws with ziehe and makes the call. KiBauen reckons with KiGeld and
 * writes the rest to the account of the player in AktSpieler, so KiGeld has to be set before a
 * direct call, while kibaufeld starts from the account itself. Board and globals carry over
 * between the rows of a table, so the loops reset what they later compare.
 */
#include <gtest/gtest.h>

#include "frontend/verloren.h"
#include "ki_spiel.h"

namespace {

using namespace brett;
using namespace zug;

using KiBauenTest = KiTest;

// The building step on one building: die, payment, the building raised and announced.
TEST_F(KiBauenTest, TheBuildingStepByCodeDieAndCash) {
    constexpr float kOhne = -1;  // no die is thrown
    struct Fall {
        const char* code;
        int geld;
        float wurf;
        int urteil;  // KiBauWuerfel afterwards
        int geldDanach;
        bool gebaut;
        const char* text;  // what the assistant says; nullptr for nothing
    };
    // Codes are matched exactly: a capital letter or a trailing blank buys nothing. presip costs
    // 5000 DM but is refused at 7999 and bought at 8000, leaving 3000. A normal throw may take the
    // last mark (safh, 2600 - 2600 = 0), while a double price has to leave something: royh costs
    // 3600, doubled 7200, and 7201 leaves 1.
    const Fall faelle[] = {
        {"Presip", 9000, kOhne, 0, 9000, false, nullptr},
        {"presip ", 9000, kOhne, 0, 9000, false, nullptr},
        {"presip", 7999, kOhne, 0, 7999, false, nullptr},
        {"presip", 8000, kOhne, 0, 3000, true, "Der Computer 1 kauft seinen Freizeitpark"},
        {"bop", 1000, kOhne, 0, 750, true, "Der Computer 1 kauft seinen Freizeitpark"},
        {"safh", 2600, kNormal, 1, 0, true, "Der Computer 1 kauft ein neues Gebäude."},
        {"safh", 2599, kNormal, 1, 2599, false, nullptr},
        {"royh", 7201, kDoppelt, 2, 1, true, "Der Computer 1 muss ein neues Gebäude doppelt bezahlen."},
        {"kikin3", 5000, kDoppelt, 2, 1500, true, "Der Computer 1 muss ein neues Gebäude doppelt bezahlen."},
        {"kikin4", 3501, kDoppelt, 2, 1, true, "Der Computer 1 muss ein neues Gebäude doppelt bezahlen."},
        {"letn1", 4401, kDoppelt, 2, 1, true, "Der Computer 1 muss ein neues Gebäude doppelt bezahlen."},
        {"tajn2", 900, kKeins, 3, 900, false, nullptr},
        {"fujih", 0, kGratis, 4, 0, true, "Der Computer 1 bekommt ein neues Gebäude gratis!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " " + std::to_string(f.geld));
        ausreden();
        for (std::string& g : GebautFlag) g.clear();
        for (plat::Image* b : brett().gebaeude) b->setVisible(false);
        brett().Fertig.setEnabled(false);
        // The tilde makes the caption differ from what the last row left. Several neighbouring
        // rows expect the same sentence, and without the change a missing announcement would go
        // unnoticed.
        const std::string vorher = assistentSagte() + "~";
        plat::the<Sprech>().Label1.setCaption(vorher);
        // A value no row uses, so that a write-back of KiGeld can be told from an account left
        // alone, even where nothing is bought.
        GeldC1 = 12345;
        KiGeld = f.geld;
        KiBauWuerfel = 0;
        ziehe(f.wurf == kOhne ? std::vector<float>{} : std::vector<float>{f.wurf});
        KiBauen(f.code);
        EXPECT_EQ(gezogen(), f.wurf == kOhne ? 0 : 1);
        EXPECT_EQ(GeldC1, f.geldDanach) << "the cash is written back on every path";
        EXPECT_EQ(GeldC2 + GeldC3, 24000);
        const int zeile = katalog::ZeileVonCode(f.code);
        if (zeile >= 0) {
            EXPECT_EQ(GebautFlag[zeile] == "true", f.gebaut);
            EXPECT_EQ(brett().gebaeude[zeile]->visible(), f.gebaut);
            if (f.gebaut) { EXPECT_EQ(BauBild, brett().gebaeude[zeile]); }
        }
        EXPECT_EQ(KiBauWuerfel, f.urteil);
        EXPECT_EQ(assistentSagte(), f.text ? f.text : vorher);
        EXPECT_FALSE(brett().Fertig.enabled()) << "a computer's building leaves Fertig alone";
    }
}

// Twice 3600 is 7200, exactly the cash, and that already counts as not payable; with 7201 the
// building is raised. The verdict of the die stays at 2, but flag, picture and cash are left as
// they were.
TEST_F(KiBauenTest, ADoublePriceEqualToTheCashBankrupts) {
    KiGeld = 7200;
    ziehe({kDoppelt});
    KiBauen("royh");
    EXPECT_EQ(KiBauWuerfel, 2);
    EXPECT_EQ(GebautRoyh, "");
    EXPECT_FALSE(brett().gebaeude[katalog::ZeileVonCode("royh")]->visible());
    EXPECT_EQ(GeldC1, 7200);
    EXPECT_EQ(Verlierer, "1");
    EXPECT_EQ(AutoSpielerG, "quabex");
    // Ends the test if the form is missing, since the next check reads its label.
    ASSERT_TRUE(plat::isLoaded<Verloren>());
    EXPECT_EQ(plat::the<Verloren>().Label1.caption(), "Der Computer 1 hat Verloren!");
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Er konnte nicht eimal die Summe von 7200 Bezahlen!"; }));
}

// GeldC2 starts at 0 and still ends at 2000: the price of 1000 comes off KiGeld (3000) and the
// remainder replaces the account. In the same way GeldC3 drops from 12000 to 0, because tajp uses
// up the 500 DM in KiGeld.
TEST_F(KiBauenTest, OnlyTheMoversCashChanges) {
    AktSpieler = "2";
    GeldC2 = 0;
    KiGeld = 3000;
    ziehe({kNormal});
    KiBauen("tajn1");
    EXPECT_EQ(GeldC2, 2000);
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_EQ(GeldC3, 12000);
    AktSpieler = "3";
    KiGeld = 500;
    KiBauen("tajp");
    EXPECT_EQ(GeldC3, 0);
    EXPECT_TRUE(laufen([] { return assistentSagte() == "Der Computer 3 kauft seinen Freizeitpark"; }));
}

TEST_F(KiBauenTest, TheChoiceOfTheHotelOnABuildField) {
    struct Besitz {
        Hotel hotel;
        int stehen;
    };
    struct Fall {
        const char* name;
        std::vector<Besitz> eigene;
        int geld;
        std::vector<float> zuege;  // the tosses, then the building die
        const char* gebaut;        // the building raised, or nullptr
        int geldDanach;
    };
    // Complete hotels are taken out of the count first, so Boomerang (2 standing) with an empty
    // Taj Mahal needs no toss. Of two open hotels the first is tossed for, and a 0 hands the
    // building to the last one untossed. President with its main building is not counted off, so
    // Safari needs a toss of its own and two zeros build nothing. The cash limit can lie above the
    // price: safn2 costs 1200 but is refused at 2599, without a throw of the die.
    const Fall faelle[] = {
        {"no hotel", {}, 12000, {}, nullptr, 12000},
        {"one hotel: no toss, its next building", {{Safari, 2}}, 2600, {kNormal}, "safn2", 1400},
        {"one hotel below the threshold", {{Safari, 2}}, 2599, {}, nullptr, 2599},
        {"one complete hotel", {{Boomerang, 2}}, 12000, {}, nullptr, 12000},
        {"a complete hotel is counted down", {{Boomerang, 2}, {TajMahal, 0}}, 3999, {kNormal}, "tajh", 1599},
        {"a toss of 1 takes the hotel", {{Boomerang, 0}, {Fujijama, 0}}, 12000, {kEins, kNormal}, "bo1", 10200},
        {"a toss of 0 passes to the last hotel", {{Boomerang, 0}, {Fujijama, 0}}, 12000, {kNein, kNormal}, "fujih", 9800},
        {"President with its main building is passed over uncounted", {{President, 1}, {Safari, 0}}, 12000,
         {kNein, kNein}, nullptr, 12000},
        {"... and the toss at Safari decides", {{President, 1}, {Safari, 0}}, 12000, {kNein, kEins, kNormal}, "safh", 9400},
        {"President without main building above 6000 DM", {{President, 0}, {Royal, 0}}, 6500, {kNein}, nullptr, 6500},
        {"President without main building at 6000 DM", {{President, 0}, {Royal, 0}}, 6000, {kNein, kNormal}, "royh", 2400},
        {"the threshold exactly", {{Royal, 0}}, 5123, {kNormal}, "royh", 1523},
        {"a refused building", {{Royal, 0}}, 5123, {kKeins}, nullptr, 5123},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ausreden();
        for (int h = 0; h < kHotels; ++h) {
            Besitzer(Hotel(h)) = "c2";
            bauen(Hotel(h), 0);
        }
        for (const Besitz& b : f.eigene) {
            Besitzer(b.hotel) = "c1";
            bauen(b.hotel, b.stehen);
        }
        // Copied after the set-up, so that buildings the row starts with do not count as new.
        const auto vorher = GebautFlag;
        GeldC1 = f.geld;
        ziehe(f.zuege);
        kibaufeld();
        EXPECT_EQ(gezogen(), int(f.zuege.size()));
        EXPECT_EQ(GeldC1, f.geldDanach);
        for (int z = 0; z < katalog::kAnzahlGebaeude; ++z) {
            const bool neu = GebautFlag[z] != vorher[z];
            // The null test has to come first: a row that builds nothing has no code to compare
            // with.
            EXPECT_EQ(neu, f.gebaut && katalog::kGebaeude[z].code == f.gebaut) << katalog::kGebaeude[z].code;
        }
    }
}

// One building is raised per call, without cash and without a draw, and the leisure park can be
// the one. The standing count includes the main building, so Waikiki with 4 gets kikin4 and with 5
// gets kikip. The order of a row's list does not matter: Safari is named before Boomerang, yet
// Boomerang is served. If everything owned is complete, or nothing is owned, the assistant stays
// silent.
TEST_F(KiBauenTest, TheFreeBuildingPhase) {
    struct Besitz {
        Hotel hotel;
        int stehen;
    };
    struct Fall {
        std::vector<Besitz> eigene;
        const char* bild;  // the building raised, or nullptr
    };
    const Fall faelle[] = {
        {{{President, 5}, {Etoile, 0}}, "leth"},
        {{{Safari, 0}, {Boomerang, 0}}, "Boom"},
        {{{Waikiki, 4}}, "kikin4"},
        {{{Waikiki, 5}}, "kikip"},
        {{{TajMahal, 3}, {Royal, 4}}, "Royp"},
        {{}, nullptr},
        {{{Fujijama, 4}, {Boomerang, 2}}, nullptr},
    };
    GeldC1 = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bild ? f.bild : "nothing");
        ausreden();
        plat::the<Sprech>().Label1.setCaption("vorher");
        for (int h = 0; h < kHotels; ++h) {
            Besitzer(Hotel(h)) = h == Safari ? "c3" : "";
            bauen(Hotel(h), 0);
        }
        // Computer 3's unfinished Safari must not attract the phase. This has to stand before the
        // loop over the row's own hotels, which hands Safari to computer 1 with nothing built in
        // one of the rows.
        bauen(Safari, 2);
        for (const Besitz& b : f.eigene) {
            Besitzer(b.hotel) = "c1";
            bauen(b.hotel, b.stehen);
        }
        const auto vorher = GebautFlag;
        ziehe({});
        KiBauphase();
        EXPECT_EQ(gezogen(), 0);
        EXPECT_EQ(GeldC1, 0);
        for (int z = 0; z < katalog::kAnzahlGebaeude; ++z)
            EXPECT_EQ(GebautFlag[z] != vorher[z], f.bild && katalog::kGebaeude[z].bild == f.bild)
                << katalog::kGebaeude[z].bild;
        if (f.bild) {
            EXPECT_TRUE(brett().gebaeudeBild(f.bild)->visible());
            EXPECT_TRUE(brett().BauTimer.enabled());
        }
        EXPECT_EQ(assistentSagte(), f.bild ? "Der Computer bekommt eine Bauphase gratis!" : "vorher");
        EXPECT_FALSE(brett().Fertig.enabled());
    }
}

}  // namespace
