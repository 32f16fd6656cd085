#include "frontend/charakter.h"

#include <fstream>
#include <iterator>

#include "core/spielstand.h"
#include "support/spiel_fixture.h"
#include "frontend/menu2.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

std::string dateiBytes(const std::string& gamePath) {
    std::ifstream in(plat::mapPath(gamePath), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schreibeBytes(const std::string& dateiname, const std::string& bytes) {
    plat::makeFolder(CharakterOrdner());
    std::ofstream(plat::mapPath(CharakterOrdner() + "\\" + dateiname), std::ios::binary) << bytes;
}

class Charakterdatei : public FensterTest {
protected:
    Menu2& dialog() {
        Menu2& d = plat::the<Menu2>();
        d.show();
        return d;
    }
    void waehle(const std::string& datei) {
        Menu2& d = dialog();
        d.File1.refreshList();
        for (int i = 0; i < d.File1.listCount(); ++i)
            if (d.File1.list(i) == datei) d.File1.setListIndex(i);
        ASSERT_EQ(d.File1.fileName(), datei);
    }
};

TEST_F(Charakterdatei, SavesFourLinesInWindows1252WithCrLf) {
    Menu2& d = dialog();
    plat::testing::typeText(d.Text1, "Jürgen");
    plat::testing::typeText(d.Text2, "Jü");
    d.List1.setListIndex(1);
    plat::testing::click(d.Command4);
    EXPECT_EQ(dateiBytes(CharakterOrdner() + "\\Jürgen.cha"), "J\xFCrgen\r\nJ\xFC\r\nGr\xFCn\r\n 153 \r\n");
    ASSERT_EQ(d.File1.listCount(), 1);
    EXPECT_EQ(d.File1.list(0), "Jürgen.cha");
    EXPECT_TRUE(plat::testing::messages().empty());
}

TEST_F(Charakterdatei, LoadFillsTheDialogAndKeepsTheNumberAsRead) {
    schreibeBytes("Anna.cha", "Anna\r\nAnni\r\nBlau\r\n145\r\nmehr\r\n");
    waehle("Anna.cha");
    Menu2& d = dialog();
    plat::testing::click(d.Command3);
    EXPECT_TRUE(plat::testing::messages().empty());
    EXPECT_EQ(d.Text1.text(), "Anna");
    EXPECT_EQ(d.Text2.text(), "Anni");
    EXPECT_EQ(d.List1.list(d.List1.listIndex()), "Blau");
    EXPECT_EQ(CharakterNummer, 145);
    EXPECT_FALSE(d.Picture1.picture().isNull());
    // Saved again untouched, the fourth line is written as it was read.
    plat::testing::click(d.Command4);
    EXPECT_EQ(dateiBytes(CharakterOrdner() + "\\Anna.cha"), "Anna\r\nAnni\r\nBlau\r\n145\r\n");
    // An arrow makes it a number of the dialog again.
    plat::testing::click(d.klickr);
    plat::testing::click(d.Command4);
    EXPECT_EQ(dateiBytes(CharakterOrdner() + "\\Anna.cha"), "Anna\r\nAnni\r\nBlau\r\n 146 \r\n");
}

TEST_F(Charakterdatei, EmptyNameIsTheFileDotCha) {
    Menu2& d = dialog();
    plat::testing::click(d.Command4);
    waehle(".cha");
    plat::testing::typeText(d.Text1, "weg");
    plat::testing::click(d.Command3);
    EXPECT_EQ(d.Text1.text(), "");
    EXPECT_TRUE(plat::testing::messages().empty());
}

TEST_F(Charakterdatei, NamesThatWouldLeaveTheFolderAreRefused) {
    for (const std::string& name : std::vector<std::string>{"..", "../boese", "a/b", "a\\b", "x\ty", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        plat::testing::clearMessages();
        EXPECT_FALSE(CharakterNameFehler(name).empty());
        Menu2& d = dialog();
        d.Text1.setText(name);
        plat::testing::click(d.Command4);
        ASSERT_EQ(plat::testing::messages().size(), 1u);
        EXPECT_EQ(plat::testing::messages()[0], CharakterNameFehler(name));
        EXPECT_EQ(d.File1.listCount(), 0);
    }
    EXPECT_TRUE(plat::listFiles(Programmpfad, "*.cha").empty());
    EXPECT_TRUE(CharakterNameFehler("Jürgen der Große").empty());
}

TEST_F(Charakterdatei, BadFilesLeaveTheDialogUsable) {
    struct Fall {
        const char* datei;
        std::string bytes;
        const char* grund;
    };
    const Fall faelle[] = {
        {"drei.cha", "Drei\r\nD\r\nRot\r\n", "Einlesen hinter Dateiende"},
        {"leer.cha", "", "Einlesen hinter Dateiende"},
        {"binaer.cha", std::string("Bi\0n\x01r\r\nX\r\nRot\r\n150\r\n", 21), "Die Datei enthält keinen Text."},
    };
    Menu2& d = dialog();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        schreibeBytes(f.datei, f.bytes);
        plat::testing::clearMessages();
        d.Text1.setText("vorher");
        waehle(f.datei);
        plat::testing::click(d.Command3);
        ASSERT_EQ(plat::testing::messages().size(), 1u);
        EXPECT_EQ(plat::testing::messages()[0], std::string("Fehler beim laden der Charakterdatei: ") + f.grund);
        EXPECT_EQ(d.Text1.text(), "vorher");
        EXPECT_EQ(CharakterNummer, 153);
    }
    // A good file loads after them.
    schreibeBytes("gut.cha", "Gut\r\n\r\nGelb\r\n 150 \r\n");
    waehle("gut.cha");
    plat::testing::clearMessages();
    plat::testing::click(d.Command3);
    EXPECT_TRUE(plat::testing::messages().empty());
    EXPECT_EQ(d.Text1.text(), "Gut");
    EXPECT_EQ(CharakterNummer, 150);
}

TEST_F(Charakterdatei, PictureNumberOutsideTheCharactersBecomesTheFirst) {
    Menu2& d = dialog();
    for (const char* zeile : {" 999 ", "140", "-3", "156"}) {
        SCOPED_TRACE(zeile);
        schreibeBytes("z.cha", std::string("Z\r\n\r\nRot\r\n") + zeile + "\r\n");
        waehle("z.cha");
        plat::testing::click(d.Command3);
        EXPECT_EQ(CharakterNummer, 141);
        EXPECT_FALSE(d.Picture1.picture().isNull());
    }
    // Not a number at all: the message, and the arrows go on from the number before.
    schreibeBytes("z.cha", "Z\r\n\r\nRot\r\nabc\r\n");
    waehle("z.cha");
    plat::testing::clearMessages();
    plat::testing::click(d.Command3);
    ASSERT_EQ(plat::testing::messages().size(), 1u);
    EXPECT_EQ(plat::testing::messages()[0], "Fehler beim laden der Charakterdatei: Typen unverträglich");
    plat::testing::click(d.klickr);
    EXPECT_EQ(CharakterNummer, 142);
}

TEST_F(Charakterdatei, DeleteRemovesTheSelectedFileOnly) {
    schreibeBytes("a.cha", "A\r\n\r\nRot\r\n 153 \r\n");
    schreibeBytes("b.cha", "B\r\n\r\nRot\r\n 153 \r\n");
    Menu2& d = dialog();
    d.File1.refreshList();
    d.File1.setListIndex(-1);
    plat::testing::click(d.Command5);
    EXPECT_EQ(d.File1.listCount(), 2);
    waehle("a.cha");
    plat::testing::click(d.Command5);
    ASSERT_EQ(d.File1.listCount(), 1);
    EXPECT_EQ(d.File1.list(0), "b.cha");
    EXPECT_TRUE(plat::testing::messages().empty());
}

TEST(CharakterZeile, NumberFormat) {
    EXPECT_EQ(NummerAlsZeile(153), " 153 ");
    std::string fehler;
    EXPECT_EQ(NummerAusZeile(" 153 ", fehler), 153);
    EXPECT_EQ(NummerAusZeile("\t141", fehler), 141);
    EXPECT_FALSE(NummerAusZeile("", fehler));
    EXPECT_FALSE(NummerAusZeile("15 3", fehler));
    EXPECT_FALSE(NummerAusZeile("99999", fehler));
    EXPECT_EQ(fehler, "Überlauf");
}

}  // namespace
