/*
 * Checks which plot a computer buys on a field, at what price, and how the purchase is announced.
 * KiGrundstueckKaufen takes the field, the cash, the owners and the number of plots the mover
 * already holds, and consults queued random draws where a rule asks for one. It buys at most one
 * plot per call, either new at full price or by force at half price. KiGrundstueckMeldung turns a
 * player number and a hotel name into the owner's label and the status line, and is also tested
 * alone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ki_spiel.h"

namespace {

using namespace brett;
using namespace zug;

using GrundstueckTest = KiTest;

// One plot in a row's set-up: its owner and how many buildings stand on it. The count matters
// because a main building protects the plot from being taken.
struct Besitz {
    Hotel hotel;
    const char* wer;
    int gebaut = 0;
};

// Each row sets up the whole position, makes one call as computer 1 and compares owners, cash,
// draws and news. Only the hotels listed in danach are compared, so a row that must leave a second
// hotel alone has to name it there.
TEST_F(GrundstueckTest, TheRuleTablesOnTheirCases) {
    struct Fall {
        const char* name;
        int feld;
        int geld;
        std::vector<Besitz> besitz;
        std::vector<float> zuege;
        std::vector<std::pair<Hotel, const char*>> danach;  // owners afterwards
        int geldDanach;
        // Must equal the length of zuege, since the draws made are compared with both. A row thus
        // fails if the rules ask for one draw more or fewer than it queues.
        int gezogen;
        const char* meldung = nullptr;  // the status line's news, if any
        int runden = 0;
    };
    // The cash after a purchase shows which way was taken. Boomerang costs 500 new (701 - 201) and
    // 250 by force; President 3500 new and 1750 by force, the latter even for a free plot once the
    // mover holds another. A forced purchase may overdraw the account: Waikiki at 1250 turns 800
    // into -450. With no plot or one the lap does not matter in these rows, with two nothing is
    // bought in the fourth lap but free plots are from the fifth, and with three nothing is
    // bought.
    const Fall faelle[] = {
        {"700 DM buy nothing", 2, 700, {}, {}, {{Boomerang, ""}}, 700, 0},
        {"701 DM apply the rules", 2, 701, {}, {}, {{Boomerang, "c1"}}, 201, 0,
         "Der Computer 1 hat das Grundstück von Boomerang erworben."},
        {"no cash at all", 2, -50, {}, {}, {{Boomerang, ""}}, -50, 0},
        {"President's minimum stops before Royal", 11, 3000, {}, {}, {{President, ""}, {Royal, ""}}, 3000, 0},
        {"L'Étoile's minimum stops before Taj Mahal", 21, 3000, {}, {}, {{TajMahal, ""}, {Etoile, ""}}, 3000, 0},
        {"a free Royal plot, draw 2 says no", 16, 2500, {{Waikiki, "c2", 1}}, {kNein}, {{Royal, ""}}, 2500, 1},
        {"a free Royal plot, draw 2 says yes", 16, 2500, {{Waikiki, "c2", 1}}, {kJa2}, {{Royal, "c1"}}, 0, 1,
         "Der Computer 1 hat das Grundstück von Royal erworben."},
        {"President passed over by the three-in-five draw", 9, 5000, {}, {kDreiNein},
         {{President, ""}, {Etoile, "c1"}}, 2000, 1, "Der Computer 1 hat das Grundstück von Étoile erworben."},
        {"never two plots in one call", 9, 12000, {}, {kDreiJa}, {{President, "c1"}, {Etoile, ""}}, 8500, 1,
         "Der Computer 1 hat das Grundstück von President erworben."},
        {"a Taj Mahal whose main building stands is never taken", 21, 12000,
         {{Etoile, "c2", 1}, {TajMahal, "c3", 1}}, {kJa3}, {{TajMahal, "c3"}, {Etoile, "c2"}}, 12000, 1},
        {"Safari: draw 3 comes before the owner", 26, 12000, {}, {kNein}, {{Safari, ""}}, 12000, 1},
        {"Safari bought new", 26, 12000, {}, {kJa3}, {{Safari, "c1"}}, 10000, 1,
         "Der Computer 1 hat das Grundstück von Safari erworben."},
        {"Safari of another: draw 2 says no", 26, 12000, {{Safari, "c2"}}, {kJa3, kNein}, {{Safari, "c2"}}, 12000, 2},
        {"Safari of another taken by force", 26, 12000, {{Safari, "c2"}}, {kJa3, kJa2}, {{Safari, "c1"}}, 11000, 2,
         "Der Computer 1 hat das Grundstück von Safari erworben."},
        {"a forced L'Étoile is announced with its accent at first", 8, 12000, {{Etoile, "c3"}}, {},
         {{Etoile, "c1"}}, 10500, 0, "Der Computer 1 hat das Grundstück von Étoile erworben."},
        {"Boomerang taken from another computer", 2, 12000, {{Boomerang, "c2"}}, {}, {{Boomerang, "c1"}}, 11750, 0,
         "Der Computer 1 hat das Grundstück von Boomerang erworben."},
        {"one plot: a free President goes the forced way", 11, 12000, {{Etoile, "c1"}}, {},
         {{President, "c1"}, {Royal, ""}}, 10250, 0, "Der Computer 1 hat das Grundstück von President erworben."},
        {"one plot: L'Étoile the forced way without its accent", 8, 12000, {{President, "c1"}}, {},
         {{Etoile, "c1"}}, 10500, 0, "Der Computer 1 hat das Grundstück von Etoile erworben."},
        {"one plot of group C: L'Étoile new", 8, 12000, {{Safari, "c1"}}, {}, {{Etoile, "c1"}}, 9000, 0,
         "Der Computer 1 hat das Grundstück von Étoile erworben."},
        {"one plot: a forced Waikiki can leave the cash below zero", 16, 800, {{TajMahal, "c1"}, {Waikiki, "player1"}},
         {kJa2}, {{Waikiki, "c1"}, {Royal, ""}}, -450, 1, "Der Computer 1 hat das Grundstück von Waikiki erworben."},
        {"one plot: a free Waikiki needs 5000 DM", 16, 4999, {{TajMahal, "c1"}}, {}, {{Waikiki, ""}, {Royal, ""}}, 4999, 0},
        {"one plot of group C: no second one", 26, 12000, {{TajMahal, "c1"}}, {}, {{Safari, ""}}, 12000, 0},
        {"two plots in the human's fourth lap: nothing", 2, 12000, {{TajMahal, "c1"}, {Safari, "c1"}}, {},
         {{Boomerang, ""}}, 12000, 0, nullptr, 4},
        {"two plots from the fifth lap: free plots", 2, 12000, {{TajMahal, "c1"}, {Safari, "c1"}}, {},
         {{Boomerang, "c1"}}, 11500, 0, "Der Computer 1 hat das Grundstück von Boomerang erworben.", 5},
        {"two plots: another's plot stops the decision", 2, 12000, {{TajMahal, "c1"}, {Safari, "c1"}, {Boomerang, "c2"}},
         {}, {{Boomerang, "c2"}, {Fujijama, ""}}, 12000, 0, nullptr, 5},
        {"two plots: draw 0 says no", 16, 12000, {{TajMahal, "c1"}, {Safari, "c1"}}, {kNein}, {{Waikiki, ""}, {Royal, ""}},
         12000, 1, nullptr, 5},
        {"two plots: draw 0 says yes", 16, 12000, {{TajMahal, "c1"}, {Safari, "c1"}}, {kJa0}, {{Waikiki, "c1"}},
         9500, 1, "Der Computer 1 hat das Grundstück von Waikiki erworben.", 5},
        {"three plots: nothing", 9, 12000, {{TajMahal, "c1"}, {Safari, "c1"}, {Boomerang, "c1"}}, {},
         {{President, ""}, {Etoile, ""}}, 12000, 0, nullptr, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Owners and buildings of the last row would change how many plots the mover holds, and
        // with that the rules that apply.
        for (int h = 0; h < kHotels; ++h) {
            Besitzer(Hotel(h)).clear();
            bauen(Hotel(h), 0);
        }
        for (const Besitz& b : f.besitz) {
            Besitzer(b.hotel) = b.wer;
            bauen(b.hotel, b.gebaut);
        }
        SpielerRunden = f.runden;
        GeldC1 = f.geld;
        // A forced purchase pays the former owner, so the other accounts are set again for each
        // row.
        GeldC2 = GeldC3 = 12000;
        // A known text in the status line, so that a row without news can show that nothing was
        // written.
        brett().Label1.setCaption("vorher");
        amFeld(f.feld);
        ziehe(f.zuege);
        KiGrundstueckKaufen();
        for (const auto& [h, wer] : f.danach) EXPECT_EQ(Besitzer(h), wer) << kHotelName[h];
        EXPECT_EQ(GeldC1, f.geldDanach);
        EXPECT_EQ(gezogen(), int(f.zuege.size()));
        EXPECT_EQ(gezogen(), f.gezogen);
        EXPECT_EQ(status(), f.meldung ? f.meldung : "vorher");
        ausreden();
    }
}

// Here computer 2 is the mover, so nothing may be tied to computer 1. The field offers one hotel,
// and two draws are needed: the first to want the plot at all, the second because it belongs to
// someone else. The 750 DM move from GeldC2 (12000 to 11250) to GeldC3 (12000 to 12750).
TEST_F(GrundstueckTest, APurchaseShowsTheBuyersLabelAndTouchesNoOtherCash) {
    AktSpieler = "2";
    GeldC2 = 12000;
    amFeld(25);  // Taj Mahal only
    Besitzer(TajMahal) = "c3";
    ziehe({kJa3, kJa2});
    KiGrundstueckKaufen();
    EXPECT_EQ(Besitzer(TajMahal), "c2");
    EXPECT_EQ(GeldC2, 11250);
    EXPECT_EQ(GeldC3, 12750) << "the former owner is paid";
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_TRUE(brett().besitzerLabel[TajMahal]->visible());
    EXPECT_EQ(brett().besitzerLabel[TajMahal]->caption(), "Computer 2");
    EXPECT_EQ(status(), "Der Computer 2 hat das Grundstück von Taj erworben.");
    EXPECT_EQ(GeldStufe, 5);
    // The count of plots held is not raised by the purchase itself; only KiGekauft records it.
    EXPECT_EQ(KiGrundstuecke, 0);
    EXPECT_EQ(KiGekauft, 1);
}

// The name is compared as written, accent and capitals included. L'Étoile and Taj Mahal each
// answer to two spellings, because the purchase rules announce them in both ways, and the status
// line repeats the spelling it was given.
TEST_F(GrundstueckTest, TheAnnouncementKnowsTenNames) {
    const std::pair<const char*, Hotel> namen[] = {
        {"Boomerang", Boomerang}, {"President", President}, {"Royal", Royal}, {"Étoile", Etoile},
        {"Etoile", Etoile}, {"Taj Mahal", TajMahal}, {"Taj", TajMahal}, {"Safari", Safari},
        {"Fujijama", Fujijama}, {"Waikiki", Waikiki}};
    for (const auto& [name, h] : namen) {
        // Hidden again for each name: two spellings share one label, and the second would
        // otherwise pass on the work of the first.
        brett().besitzerLabel[h]->setVisible(false);
        KiGrundstueckMeldung("3", name);
        EXPECT_TRUE(brett().besitzerLabel[h]->visible()) << name;
        EXPECT_EQ(brett().besitzerLabel[h]->caption(), "Computer 3") << name;
        EXPECT_EQ(status(), std::string("Der Computer 3 hat das Grundstück von ") + name + " erworben.");
    }
    // The loop has left news in the status line, so it is overwritten before the unknown names are
    // tried. These are ignored: no news appears for them.
    brett().Label1.setCaption("vorher");
    for (const char* name : {"Boomrang", "L'Étoile", "royal", ""}) KiGrundstueckMeldung("1", name);
    EXPECT_EQ(status(), "vorher");
}

}  // namespace
