// The score of a won game and the file of the best: what is read, where a new
// entry goes, what is written, and that no file can upset the reader.
#include "frontend/bestenliste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include <string>
#include <vector>

#include "core/kern.h"
#include "frontend/hof.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/spiel_fixture.h"

namespace {

std::string datei() { return Programmpfad + "\\besten.sav"; }

std::string bytes() { return plat::readFileBytes(datei()).value_or("<keine Datei>"); }

void schreibe(const std::string& inhalt) {
    FILE* f = std::fopen(plat::mapPath(datei()).c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// Entries as the game writes them.
std::string eintraege(const std::vector<std::pair<std::string, int>>& liste) {
    std::string s;
    for (const auto& [name, punkte] : liste) s += name + "\r\n " + std::to_string(punkte) + " \r\n";
    return s;
}

// Nine entries from 90000 down to 10000.
std::string neunEintraege() {
    std::vector<std::pair<std::string, int>> l;
    for (int i = 1; i <= 9; ++i) l.push_back({"Name" + std::to_string(i), 100000 - i * 10000});
    return eintraege(l);
}

class Bestenliste : public FensterTest {};

TEST_F(Bestenliste, ScoreFromCashDifficultyHotelsAndLaps) {
    struct Fall {
        const char* name;
        std::vector<std::pair<brett::Hotel, std::vector<std::string*>>> hotels;
        int geld, schwierigkeit, runden;
        double uhr;
        int punkte;
    };
    const Fall faelle[] = {
        // 10000 x 2 x 2 + (10000 + 700) + 3000 = 53700, which ends in 0: the clock's last digit is added.
        {"President park", {{brett::President, {&GebautPresih, &GebautPresi1, &GebautPresi2, &GebautPresi3, &GebautPresip}}},
         10000, 2, 7, 12345.5, 53705},
        {"clock 45678", {{brett::President, {&GebautPresip}}}, 10000, 2, 7, 45678, 53708},
        {"clock at midnight", {{brett::President, {&GebautPresip}}}, 10000, 2, 7, 0, 53700},
        // Boomerang's main building 4000 + 700, L'Étoile's only 2000 + 450 (no stage of its own).
        {"main buildings", {{brett::Boomerang, {&GebautBoom}}, {brett::Etoile, {&GebautLeth}}}, 1000, 1, 0, 1.25,
         2000 + 4700 + 2450 + 3600 + 5},
        {"empty plots and odd stages",
         {{brett::Fujijama, {&GebautFujip}}, {brett::Waikiki, {&GebautKikin1}}, {brett::TajMahal, {}}},
         0, 3, 15, 0, 5128 + 120 + 3001 + 438 + 300 + 150 + 15},
        {"either flag of a stage", {{brett::Royal, {&GebautRoyn1}}, {brett::Safari, {&GebautSafn2}}}, 500, 1, 10, 0,
         1000 + 3420 + 3300 + 1500},
        {"laps 5", {}, 0, 1, 5, 0, 3000},
        {"laps 14", {}, 0, 1, 14, 0, 1500},
        // More cash than 16 bits hold is counted in full.
        {"large cash", {}, 40000, 3, 20, 0, 240015},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SpielZuruecksetzen();
        for (const auto& [hotel, flags] : f.hotels) {
            Besitzer(hotel) = "player1";
            for (std::string* g : flags) *g = "true";
        }
        if (BesitzerKiki.empty()) {  // a computer's hotel counts nothing
            BesitzerKiki = "c1";
            GebautKikip = "true";
        }
        GeldSpieler = f.geld;
        Schwierigkeit = f.schwierigkeit;
        SpielerRunden = f.runden;
        EXPECT_EQ(PunkteBerechnen(f.uhr), f.punkte);
    }
}

TEST_F(Bestenliste, AFirstWinWritesOneEntry) {
    ASSERT_TRUE(BestenlisteAktualisieren("Anna", 23456));
    EXPECT_EQ(bytes(), "Anna\r\n 23456 \r\n");
}

TEST_F(Bestenliste, TheNewEntryTakesItsPlace) {
    struct Fall {
        const char* name;
        std::string vorher;
        int punkte;
        std::string nachher;
    };
    const std::string sechster = eintraege({{"Name1", 90000}, {"Name2", 80000}, {"Name3", 70000}, {"Name4", 60000},
                                            {"Name5", 50000}, {"Neu", 45000}, {"Name6", 40000}, {"Name7", 30000},
                                            {"Name8", 20000}});
    const Fall faelle[] = {
        {"nine, all above", neunEintraege(), 9000, neunEintraege()},
        {"above the sixth", neunEintraege(), 45000, sechster},
        {"a tie goes below", "A\r\n 500 \r\nB\r\n 300 \r\n", 500, "A\r\n 500 \r\nNeu\r\n 500 \r\nB\r\n 300 \r\n"},
        {"after the last of fewer than nine", "A\r\n 500 \r\n", 100, "A\r\n 500 \r\nNeu\r\n 100 \r\n"},
        {"more than nine by hand are cut", neunEintraege() + "Zehn\r\n 5 \r\nElf\r\n 4 \r\n", 1,
         neunEintraege()},
        {"a score that is no number counts as lower", "A\r\nviel\r\nB\r\n200\r\n", 100,
         "Neu\r\n 100 \r\nA\r\nviel\r\nB\r\n200\r\n"},
        {"read lines are written back unchanged", "Zoë\r\n  77  \r\n", 5, "Zoë\r\n  77  \r\nNeu\r\n 5 \r\n"},
        {"a file that ends after a name", "A\r\n 500 \r\nB", 100, "A\r\n 500 \r\nNeu\r\n 100 \r\n"},
        {"a pair with an empty line is dropped", "A\r\n\r\nB\r\n 300 \r\n", 100, "B\r\n 300 \r\nNeu\r\n 100 \r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(plat::utf8ToCp1252(f.vorher));
        ASSERT_TRUE(BestenlisteAktualisieren("Neu", f.punkte));
        EXPECT_EQ(bytes(), plat::utf8ToCp1252(f.nachher));
    }
}

// A name that holds line ends could forge entries: they are taken out.
TEST_F(Bestenliste, LineEndsInANameAreTakenOut) {
    ASSERT_TRUE(BestenlisteAktualisieren("Ev\r\n 99999 \r\nil\n", 700));
    EXPECT_EQ(bytes(), "Ev 99999 il\r\n 700 \r\n");
    EXPECT_EQ(BestenlisteAusDatei().size(), 1u);
}

TEST_F(Bestenliste, ABadFileNeverUpsetsTheReader) {
    const std::string faelle[] = {
        "",
        "\r\n\r\n\r\n",
        "nur ein Name",
        std::string("\0\0\0\r\n\xff\xfe\x81\r\n", 10),
        std::string(100000, '\n'),
        std::string(100000, 'x'),
        "A\r\n 1e999 \r\nB\r\n -inf \r\nC\r\nnan\r\nD\r\n 0x10 \r\nE\r\n+\r\nF\r\n 12 34 \r\n",
        neunEintraege().substr(0, 37),
    };
    for (const std::string& f : faelle) {
        const std::vector<BestenEintrag> liste = BestenlisteLesen(f);
        EXPECT_LE(liste.size(), 9u);
        for (const BestenEintrag& e : liste) EXPECT_FALSE(e.name.empty() || e.wert.empty());
        const std::vector<BestenEintrag> neu = BestenlisteEintragen(liste, "Neu", 50);
        EXPECT_LE(neu.size(), 9u);
        // What is written reads back as the same list.
        std::string geschrieben;
        for (const std::string& z : BestenlisteZeilen(neu)) geschrieben += plat::utf8ToCp1252(z) + "\r\n";
        EXPECT_EQ(BestenlisteLesen(geschrieben), neu);
    }
    // None of those odd scores is a number above 50: the new entry stands first.
    EXPECT_EQ(BestenlisteEintragen(BestenlisteLesen(faelle[6]), "Neu", 50).front().name, "Neu");
}

// A folder that takes no writes keeps the old list as it was.
TEST_F(Bestenliste, AListThatCannotBeWrittenStaysAsItWas) {
    schreibe(neunEintraege());
    const std::string ordner = plat::dataFolder();
    const bool root = geteuid() == 0;
    if (root) plat::testing::setDataReadOnly(true);
    else ASSERT_EQ(chmod(ordner.c_str(), 0555), 0);
    EXPECT_FALSE(BestenlisteAktualisieren("Neu", 95000));
    if (!root) chmod(ordner.c_str(), 0755);
    plat::testing::setDataReadOnly(false);
    EXPECT_EQ(bytes(), neunEintraege());
}

// Two copies of the game winning at the same moment, again and again: every
// win is written, and no entry of one is lost under the other's.
TEST_F(Bestenliste, TwoCopiesWinningAtOnceLoseNoEntry) {
    constexpr int kRunden = 25, kSiege = 4;  // two copies' wins of a round fit into the nine places
    for (int runde = 0; runde < kRunden; ++runde) {
        SCOPED_TRACE(runde);
        plat::deleteFile(datei());
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t kopien[2];
        for (int k = 0; k < 2; ++k) {
            kopien[k] = fork();
            ASSERT_GE(kopien[k], 0);
            if (kopien[k] == 0) {
                close(start[1]);
                char c;
                [[maybe_unused]] const ssize_t n = read(start[0], &c, 1);  // both start when the pipe closes
                bool alle = true;
                for (int i = 0; i < kSiege; ++i)
                    alle = BestenlisteAktualisieren("Kopie" + std::to_string(k) + "-" + std::to_string(i),
                                                    1000 + 10 * i + k) && alle;
                std::_Exit(alle ? 0 : 1);  // the data folder is the parent's: no clean-up
            }
        }
        close(start[0]);
        close(start[1]);
        for (pid_t kopie : kopien) {
            int status = 0;
            ASSERT_EQ(waitpid(kopie, &status, 0), kopie);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a win was not written";
        }
        std::set<std::string> namen;
        for (const BestenEintrag& e : BestenlisteAusDatei()) namen.insert(e.name);
        EXPECT_EQ(namen.size(), 2u * kSiege);
    }
}

TEST_F(Bestenliste, TheViewerShowsNamesAndScoresSideBySide) {
    struct Fall {
        const char* name;
        std::string datei;  // "" for none
        std::string namen, werte;
    };
    const Fall faelle[] = {
        {"three entries: the first score without its blank", "Anna\r\n 900 \r\nBen\r\n 800 \r\nCem\r\n 70 \r\n",
         "Anna\r\nBen\r\nCem\r\n", "900 \r\n 800 \r\n 70 \r\n"},
        {"no file: one empty line each", "", "\r\n", "\r\n"},
        {"a first score without a blank keeps its first digit", "Anna\r\n900\r\nBen\r\n 800 \r\n", "Anna\r\nBen\r\n",
         "900\r\n 800 \r\n"},
        {"a pair with a missing score is left out", "Anna\r\n\r\nBen\r\n 800 \r\nCem", "Ben\r\n", "800 \r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        plat::deleteFile(datei());
        if (!f.datei.empty()) schreibe(f.datei);
        HoF& h = plat::the<HoF>();
        h.show();
        EXPECT_EQ(h.Namending.caption(), f.namen);
        EXPECT_EQ(h.Zahlending.caption(), f.werte);
        EXPECT_EQ(h.Label3.caption(), "DIE BESTEN");
        plat::testing::click(h.SSCommand1);
        EXPECT_FALSE(plat::isLoaded<HoF>());
        plat::DoEvents();
    }
}

}  // namespace
