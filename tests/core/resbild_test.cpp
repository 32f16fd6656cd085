/*
 * Checks that LadeResBild gives a picture for the ids and type names in kTabelle, whatever their
 * letter case, and a null picture for pairs outside it. Further tests compare the pictures
 * themselves by size and by pixel.
 */
#include "core/resbild.h"

#include <filesystem>

#include "fixture.h"

namespace {

// Both ends belong to the range. A type may have several rows, as "Wuerfel" does for 201 to 206
// and 301 to 306.
struct Bereich {
    const char* typ;
    int von, bis;
};
const Bereich kTabelle[] = {{"Auto", 125, 140},     {"Besitzkarten", 117, 124}, {"Charakter", 141, 155},
                            {"Eingangn", 702, 752}, {"Eingangs", 802, 852},     {"Wuerfel", 201, 206},
                            {"Wuerfel", 301, 306}};

std::string anders(std::string s, bool gross) {
    for (char& c : s) c = char(gross ? std::toupper(c) : std::tolower(c));
    return s;
}

// Counts the entries of the temp folder whose names begin with "~rs". The caller compares before
// and after, so files already lying there do no harm.
int rsDateien() {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (e.path().filename().string().rfind("~rs", 0) == 0) ++n;
    return n;
}

class ResBild : public LumboTest {};

TEST_F(ResBild, EveryIdOfTheTableInEveryLetterCase) {
    const int vorher = rsDateien();
    for (const auto& b : kTabelle)
        for (int id = b.von; id <= b.bis; ++id)
            for (const std::string& typ : {std::string(b.typ), anders(b.typ, true), anders(b.typ, false)})
                EXPECT_FALSE(LadeResBild(id, typ).isNull()) << typ << " " << id;
    EXPECT_EQ(rsDateien(), vorher);
}

TEST_F(ResBild, NoPictureOutsideTheTable) {
    EXPECT_TRUE(LadeResBild(160, "Charakter").isNull());
    // 140 is a valid id, but for "Auto": id and type have to match together.
    EXPECT_TRUE(LadeResBild(140, "Charakter").isNull());
    EXPECT_TRUE(LadeResBild(701, "Eingangn").isNull());
    EXPECT_TRUE(LadeResBild(207, "Wuerfel").isNull());
    EXPECT_TRUE(LadeResBild(125, "Autos").isNull());
    EXPECT_TRUE(LadeResBild(125, "").isNull());
    EXPECT_TRUE(LadeResBild(-1, "Auto").isNull());
    // Cut to 16 bits this would be 125, a valid id.
    EXPECT_TRUE(LadeResBild(65536 + 125, "Auto").isNull());
}

TEST_F(ResBild, PlacesWithAndWithoutEntranceShareTheirSize) {
    for (int n = 2; n <= 52; ++n) {
        // Place n has its two pictures at 700 + n and 800 + n.
        auto mit = LadeResBild(700 + n, "Eingangn"), ohne = LadeResBild(800 + n, "Eingangs");
        ASSERT_FALSE(mit.isNull());
        EXPECT_EQ(mit.width(), ohne.width()) << n;
        EXPECT_EQ(mit.height(), ohne.height()) << n;
        EXPECT_FALSE(mit == ohne);
    }
}

TEST_F(ResBild, BuildingDieFaces) {
    auto h = LadeResBild(303, "Wuerfel");
    auto gruen = LadeResBild(301, "Wuerfel");
    ASSERT_FALSE(h.isNull());
    // Both faces have to look like 301, compared at every third pixel across and down.
    for (int id : {305, 306}) {
        auto p = LadeResBild(id, "Wuerfel");
        ASSERT_EQ(p.width(), gruen.width());
        for (int y = 0; y < p.height(); y += 3)
            for (int x = 0; x < p.width(); x += 3)
                ASSERT_EQ(plat::testing::pixelAt(p, x, y), plat::testing::pixelAt(gruen, x, y)) << id;
    }
}

}  // namespace
