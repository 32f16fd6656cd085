/*
 * Checks where and when a computer places a hotel entrance with KiEingangSetzen, whose arguments
 * say whether it is free and which car's lap flags apply. A call picks one of the mover's hotels,
 * by draws if several qualify, and then the first usable place in that hotel's order of
 * preference. Three records steer later calls: the lap flags, the count per hotel in
 * KiEingangAnzahl and the lasting mark EingangVoll. The tests therefore either start from fresh
 * flags, switch to another car's letter or clear the records themselves.
 */
#include <gtest/gtest.h>

#include "ki_spiel.h"

namespace {

using namespace brett;
using namespace zug;

class KiEingangTest : public KiTest {
protected:
    // The base set-up has to run first, because the flags are cleared on top of what it leaves. A
    // flag that is true bars the hotel from a paid entrance for that car.
    void SetUp() override {
        KiTest::SetUp();
        // Every car has passed the town hall.
        for (char b : kAutoBuchstaben) Auto(b).EingangDieseRunde.fill(false);
    }
    // The hotel is computer 1's with its main building.
    static void eigen(Hotel h, bool mitHaupt = true) {
        Besitzer(h) = "c1";
        bauen(h, mitHaupt ? 1 : 0);
    }
    // Marks places as taken by writing the two arrays directly; the counts in KiEingangAnzahl and
    // the pictures on the board stay as they are. The default owner is another computer, so these
    // places do not show up in meine().
    static void belegt(std::initializer_list<int> plaetze, const char* wer = "c2") {
        for (int n : plaetze) {
            EingangBelegt[n] = true;
            EingangBesitzer[n] = wer;
        }
    }
    // The places computer 1 holds, in order.
    static std::vector<int> meine() {
        // The result is sorted by place number, not by the order of placing: after 45 and then 30
        // it is {30, 45}.
        std::vector<int> v;
        for (int n = 2; n <= brett::kLetzterPlatz; ++n)
            if (EingangBelegt[n] && EingangBesitzer[n] == "c1") v.push_back(n);
        return v;
    }
    using Plaetze = std::vector<int>;
};

// The limit is on the cash held, not the price: President's entrance costs only 250 DM (2000 -
// 1750). A call refused for lack of cash leaves the lap flag false, so the hotel can still have
// its entrance later in the lap.
TEST_F(KiEingangTest, APaidEntranceNeedsTwoThousandMarks) {
    eigen(President);
    GeldC1 = 1999;
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{});
    EXPECT_EQ(GeldC1, 1999);
    EXPECT_FALSE(EingangDieseRundeG[President]);

    GeldC1 = 2000;
    ziehe({});
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{30});
    EXPECT_EQ(GeldC1, 1750);
    EXPECT_EQ(KiEingangAnzahl[President], 1);
    EXPECT_TRUE(EingangDieseRundeG[President]) << "one paid entrance per hotel and lap";
    EXPECT_EQ(gezogen(), 0) << "the only hotel is taken without a draw";
    EXPECT_TRUE(brett().eingangsplatz[30]->visible()) << "the board shows it";
    EXPECT_EQ(brett().toteinG.caption(), "1");
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{30});
}

// With all flags set the paid call for the car does nothing, and the free one still takes 45. The
// last call goes past the flags as well but costs Safari's 150 DM, 12000 - 11850. None of the
// calls clears a flag.
TEST_F(KiEingangTest, BeforeTheTownHallOnlyFreeAndBankEntrances) {
    EingangDieseRundeG.fill(true);  // as at the board's set-up
    eigen(Safari);
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{});
    KiEingangSetzen(true, "g");
    EXPECT_EQ(meine(), Plaetze{45});
    EXPECT_EQ(GeldC1, 12000) << "free";
    KiEingangSetzen(false, "");
    EXPECT_EQ(meine(), (Plaetze{45, 48}));
    EXPECT_EQ(GeldC1, 11850);
    for (bool b : EingangDieseRundeG) EXPECT_TRUE(b);
}

// One flag starts false and one true, so the comparison shows that neither is set nor cleared for
// a hotel that cannot have an entrance.
TEST_F(KiEingangTest, NoMainBuildingNoEntrance) {
    eigen(Boomerang, false);
    eigen(Royal, false);
    EingangDieseRundeG[Royal] = true;
    const ProHotel vorher = EingangDieseRundeG;
    ziehe({});
    KiEingangSetzen(true, "g");
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{});
    EXPECT_EQ(EingangDieseRundeG, vorher);
    EXPECT_EQ(GeldC1, 12000);
    EXPECT_EQ(gezogen(), 0);
}

TEST_F(KiEingangTest, ThePreferenceListsByTheNeighbours) {
    struct Fall {
        const char* name;
        Hotel hotel;
        std::vector<std::pair<Hotel, const char*>> nachbarn;
        Plaetze besetzt;
        int platz;  // 0: none
    };
    // Alone, L'Étoile tries 31, 15, 34, 12, 47, 13, 14, 46 and 35. A taken place also blocks the
    // one across from it: with 32 taken, 31 is out and 15 follows. Other owners change the order,
    // so beside the human's President 34 comes straight after 31.
    const Fall faelle[] = {
        {"L'Étoile beside the human's President", Etoile, {{President, "player1"}}, {}, 31},
        {"... with 31 taken", Etoile, {{President, "player1"}}, {31}, 34},
        {"L'Étoile alone", Etoile, {}, {}, 31},
        {"... across from 32", Etoile, {}, {32}, 15},
        {"... with 15 taken too", Etoile, {}, {32, 15}, 34},
        {"L'Étoile beside another's Taj Mahal", Etoile, {{TajMahal, "c3"}}, {}, 12},
        {"L'Étoile beside another's Safari", Etoile, {{Safari, "c2"}, {Royal, "c2"}}, {}, 46},
        {"L'Étoile: place 35 last, free whenever empty", Etoile, {}, {31, 15, 34, 12, 47, 13, 14, 46}, 35},
        {"L'Étoile full", Etoile, {}, {31, 15, 34, 12, 47, 13, 14, 46, 35}, 0},
        {"President beside another's L'Étoile", President, {{Etoile, "c2"}, {Royal, "c2"}}, {}, 33},
        {"President beside another's Royal", President, {{Royal, "player1"}}, {}, 28},
        {"President alone", President, {}, {}, 30},
        {"Royal beside another's President", Royal, {{President, "c3"}, {Waikiki, "c3"}}, {}, 6},
        {"Royal beside another's Waikiki", Royal, {{Waikiki, "c3"}}, {}, 3},
        {"Royal alone, 3 blocked across", Royal, {}, {25}, 2},
        {"Boomerang", Boomerang, {}, {49}, 41},
        {"Waikiki", Waikiki, {}, {}, 25},
        {"Fujijama", Fujijama, {}, {42}, 50},
        {"Taj Mahal", TajMahal, {}, {15}, 20},
        {"Safari", Safari, {}, {45, 47}, 44},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clearing the owners leaves the row's hotel as the mover's only one. It is then taken
        // without a draw, and no draws have to be queued here.
        for (int h = 0; h < kHotels; ++h) Besitzer(Hotel(h)).clear();
        EingangBelegt.fill(false);
        EingangVoll.fill(false);
        KiEingangAnzahl.fill(0);
        EingangDieseRundeG.fill(false);
        for (const auto& [h, wer] : f.nachbarn) Besitzer(h) = wer;
        belegt({});
        for (int n : f.besetzt) belegt({n});
        eigen(f.hotel);
        GeldC1 = 12000;
        KiEingangSetzen(false, "g");
        EXPECT_EQ(meine(), f.platz ? Plaetze{f.platz} : Plaetze{});
        EXPECT_EQ(EingangVoll[f.hotel], f.platz == 0);
        EXPECT_TRUE(EingangDieseRundeG[f.hotel]) << "the flag is set whether or not a place is found";
        // The price is charged only when a place was found, although the flag is set either way.
        EXPECT_EQ(GeldC1, 12000 - (f.platz ? katalog::kHotelTabelle[f.hotel].eingangspreis : 0));
    }
}

TEST_F(KiEingangTest, AFullHotelLeavesTheEntranceToAnother) {
    eigen(Boomerang);
    eigen(Safari);
    belegt({49, 41, 40, 37});
    ziehe({kNehmen});
    KiEingangSetzen(false, "g");
    EXPECT_EQ(gezogen(), 1) << "Safari, the last hotel, needs no draw";
    EXPECT_EQ(meine(), Plaetze{45});
    EXPECT_TRUE(EingangVoll[Boomerang]);
    EXPECT_TRUE(EingangDieseRundeG[Boomerang] && EingangDieseRundeG[Safari]);
    EXPECT_EQ(GeldC1, 11850);
    // Full for good, even once places are free again.
    EingangBelegt.fill(false);
    // The flags are cleared too, or Safari would be barred along with Boomerang. As all places
    // were emptied, the 45 found below is placed anew by this call.
    EingangDieseRundeG.fill(false);
    ziehe({});
    KiEingangSetzen(false, "g");
    EXPECT_EQ(gezogen(), 0);
    EXPECT_EQ(meine(), Plaetze{45}) << "Boomerang stays full";
}

// Hotels are asked in the order Boomerang, President, Safari, with one draw for each but the last.
// Every call uses another car's letter, because a hotel served for one car is barred only for that
// car. In the final call Boomerang has reached 5 and is skipped, so the single draw falls to
// President, which has 30 already and gets 28.
TEST_F(KiEingangTest, TheDrawBetweenTheMoversHotels) {
    eigen(Boomerang);
    eigen(President);
    eigen(Safari);
    ziehe({kLassen, kLassen});
    KiEingangSetzen(false, "g");
    EXPECT_EQ(meine(), Plaetze{45}) << "passed over twice, the last hotel is taken";
    EXPECT_EQ(gezogen(), 2);
    ziehe({kLassen, kNehmen});
    KiEingangSetzen(false, "e");
    EXPECT_EQ(meine(), (Plaetze{30, 45}));
    EXPECT_TRUE(EingangDieseRundeE[President]);
    EXPECT_FALSE(EingangDieseRundeE[Boomerang] || EingangDieseRundeE[Safari]);
    // The highest count at which a hotel is still tried.
    KiEingangAnzahl[Boomerang] = 4;
    ziehe({kNehmen});
    KiEingangSetzen(false, "r");
    EXPECT_EQ(meine(), (Plaetze{30, 45, 49}));
    EXPECT_EQ(KiEingangAnzahl[Boomerang], 5);
    ziehe({kNehmen});
    KiEingangSetzen(false, "b");
    EXPECT_EQ(meine(), (Plaetze{28, 30, 45, 49})) << "Boomerang is no longer tried";
}

// Fujijama has no main building and can take no entrance, but it still counts as a hotel, so
// Boomerang is not the last and needs its draw. Each walk thus uses one draw: eight refusals end
// the call with nothing, and a yes on the eighth still places 49.
TEST_F(KiEingangTest, AFreeEntranceWalksUpToEightTimes) {
    eigen(Boomerang);
    eigen(Fujijama, false);
    ziehe(std::vector<float>(8, kLassen));
    KiEingangSetzen(true, "g");
    EXPECT_EQ(gezogen(), 8);
    EXPECT_EQ(meine(), Plaetze{});
    std::vector<float> z(7, kLassen);
    z.push_back(kNehmen);
    ziehe(z);
    KiEingangSetzen(true, "g");
    EXPECT_EQ(meine(), Plaetze{49});
    // A paid call walks once.
    ziehe({kLassen});
    KiEingangSetzen(false, "g");
    EXPECT_EQ(gezogen(), 1);
    EXPECT_EQ(meine(), Plaetze{49});
}

TEST_F(KiEingangTest, AFreeEntranceLeavesTheLapFlagsAsTheyWere) {
    eigen(Safari);
    KiEingangSetzen(false, "g");  // the paid one of the move
    EingangDieseRundeG[Royal] = true;
    const ProHotel vorher = EingangDieseRundeG;
    // If the paid call had not set this flag, the comparison after the free one would prove
    // little.
    ASSERT_TRUE(vorher[Safari]);
    KiEingangSetzen(true, "g");  // and the free one of the field
    EXPECT_EQ(meine(), (Plaetze{45, 48}));
    EXPECT_EQ(EingangDieseRundeG, vorher);
    EXPECT_EQ(GeldC1, 11850);
    EXPECT_EQ(KiEingangAnzahl[Safari], 2);
}

}  // namespace
