#include "frontend/charakter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/spielstand.h"
#include "support/spiel_fixture.h"
#include "frontend/menu2.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace fs = std::filesystem;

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

// Every file under the data folder.
std::set<std::string> alleDateien() {
    std::set<std::string> d;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(std::getenv("XDG_DATA_HOME"), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) d.insert(it->path().string());
    return d;
}

// Where the file of a name would land if the name were taken as it stands.
fs::path woDieDateiLandete(const std::string& name) {
    return fs::path(plat::mapPath(CharakterOrdner() + "\\" + name + ".cha")).lexically_normal();
}

const std::string kAbgelehnt = "Unter diesem Namen kann kein Charakter gespeichert werden: ";

TEST_F(Charakterdatei, NamesThatWouldLeaveTheFolderAreRefused) {
    const std::set<std::string> vorher = alleDateien();
    for (const std::string& name :
         std::vector<std::string>{"..", "../boese", "../../boese", "a/b", "a\\b", "..\\boese", "x\ty", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        plat::testing::clearMessages();
        Menu2& d = dialog();
        d.Text1.setText(name);
        plat::testing::click(d.Command4);
        ASSERT_EQ(plat::testing::messages().size(), 1u);
        EXPECT_EQ(plat::testing::messages()[0],
                  kAbgelehnt + "Ein Name darf weder \"..\" noch \"/\" oder \"\\\" noch Steuerzeichen enthalten.");
        EXPECT_EQ(d.File1.listCount(), 0);
        EXPECT_EQ(alleDateien(), vorher);
        EXPECT_FALSE(fs::exists(woDieDateiLandete(name)));
    }
}

// Whatever can be saved can be loaded and deleted: a name is judged by one rule
// whether it is typed or read from the file list.
TEST_F(Charakterdatei, NamesThatCanBeSavedCanBeLoadedAndDeleted) {
    for (const std::string& name : std::vector<std::string>{"Dr.", ".", "*x", "?", " Anna ", "\u20ACuro \u00DF",
                                                           std::string(251, 'n'), "\u00FC" + std::string(248, 'u')}) {
        SCOPED_TRACE(name);
        plat::testing::clearMessages();
        Menu2& d = dialog();
        d.Text1.setText(name);
        d.Text2.setText("Spitz");
        plat::testing::click(d.Command4);
        waehle(name + ".cha");
        d.Text1.setText("anders");
        plat::testing::click(d.Command3);
        EXPECT_EQ(d.Text1.text(), name);
        EXPECT_EQ(d.Text2.text(), "Spitz");
        plat::testing::click(d.Command5);
        EXPECT_EQ(d.File1.listCount(), 0);
        EXPECT_TRUE(plat::testing::messages().empty()) << plat::testing::messages()[0];
    }
}

// A name the file cannot hold unchanged is refused, saying why; it can still be played.
TEST_F(Charakterdatei, NamesTheFileCannotHoldAreRefusedWithTheReason) {
    struct Fall {
        std::string name, spitzname, meldung;
    };
    const std::string zuLang = "Der Name ist zu lang für einen Dateinamen (höchstens 251 Bytes, ein Umlaut zählt zwei).";
    const Fall faelle[] = {
        {"Жора", "", kAbgelehnt + "Das Zeichen „Ж“ kann eine Charakterdatei nicht aufnehmen."},
        {"Max \U0001F600", "", kAbgelehnt + "Das Zeichen „\U0001F600“ kann eine Charakterdatei nicht aufnehmen."},
        {std::string(252, 'n'), "", kAbgelehnt + zuLang},
        {"\u00FC" + std::string(250, 'u'), "", kAbgelehnt + zuLang},
        {"Anna", "Жора", "Unter diesem Spitznamen kann kein Charakter gespeichert werden: Das Zeichen „Ж“ kann eine "
                         "Charakterdatei nicht aufnehmen."},
        {"Anna", "An\r\nna", "Unter diesem Spitznamen kann kein Charakter gespeichert werden: Steuerzeichen kann eine "
                             "Charakterdatei nicht aufnehmen."},
    };
    const std::set<std::string> vorher = alleDateien();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        plat::testing::clearMessages();
        Menu2& d = dialog();
        d.Text1.setText(f.name);
        d.Text2.setText(f.spitzname);
        plat::testing::click(d.Command4);
        ASSERT_EQ(plat::testing::messages().size(), 1u);
        EXPECT_EQ(plat::testing::messages()[0], f.meldung);
        EXPECT_EQ(alleDateien(), vorher);
    }
    // Bytes that are no UTF-8 never reach a text box (it shows them as "�"), but
    // the rule refuses them all the same: an overlong line feed or "/" would
    // otherwise be written as one.
    for (const std::string name : {"a\xC0\x8A" "b", "\xC0\xAF" "boese", "x\xED\xA0\x80"}) {
        EXPECT_EQ(CharakterNameFehler(name), kAbgelehnt + "Der Text ist ungültig kodiert.");
        std::string fehler;
        EXPECT_FALSE(CharakterSpeichern({name, "", "Rot", " 153 "}, fehler));
    }
    EXPECT_EQ(alleDateien(), vorher);
    Menu2& d = dialog();
    d.Text1.setText("Жора");
    plat::testing::click(d.Command2);
    EXPECT_EQ(SpielerName, "Жора");
}

TEST_F(Charakterdatei, AWriteThatFailsSaysSo) {
    plat::makeFolder(Programmpfad);
    std::ofstream(plat::mapPath(CharakterOrdner()), std::ios::binary) << "kein Ordner";
    Menu2& d = dialog();
    d.Text1.setText("Anna");
    plat::testing::click(d.Command4);
    ASSERT_EQ(plat::testing::messages().size(), 1u);
    EXPECT_EQ(plat::testing::messages()[0], "Fehler beim Speichern der Charakterdatei: Die Datei konnte nicht geschrieben werden.");
}

// A save cut short leaves its temporary file; the next write of the folder removes it.
TEST_F(Charakterdatei, LeftoversOfAnInterruptedSaveGoAtTheNextSave) {
    schreibeBytes(".lumbo-tmp-Ab12Cd", "Hal");
    schreibeBytes("Bleibt.cha", "B\r\n\r\nRot\r\n 153 \r\n");
    Menu2& d = dialog();
    d.Text1.setText("Anna");
    plat::testing::click(d.Command4);
    EXPECT_EQ(plat::listFiles(CharakterOrdner(), "*"), (std::vector<std::string>{"Anna.cha", "Bleibt.cha"}));
}

// A file the dialog could neither load nor delete is not listed: a name the
// rules refuse, a link.
TEST_F(Charakterdatei, TheListShowsOnlyWhatCanBeLoaded) {
    for (const char* name : {"Anna.cha", "\xFF\xFE.cha", "Zeile\numbruch.cha", "\xD0\x96\xD0\xBE.cha", "a\\b.cha",
                             "a..b.cha"}) {
        plat::makeFolder(CharakterOrdner());
        std::ofstream(plat::mapPath(CharakterOrdner()) + "/" + name, std::ios::binary) << "A\r\n\r\nRot\r\n 153 \r\n";
    }
    const std::string ordner = plat::mapPath(CharakterOrdner());
    ASSERT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 6);
    fs::create_symlink(ordner + "/Anna.cha", ordner + "/Link.cha");
    Menu2& d = dialog();
    d.File1.refreshList();
    ASSERT_EQ(d.File1.listCount(), 1);
    EXPECT_EQ(d.File1.list(0), "Anna.cha");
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
    for (const char* zeile : {" 999 ", "140", "-3", "156", "40000", " 70000 ", "-99999999999", "1e400"}) {
        SCOPED_TRACE(zeile);
        d.Text1.setText("vorher");
        schreibeBytes("z.cha", std::string("Z\r\n\r\nRot\r\n") + zeile + "\r\n");
        waehle("z.cha");
        plat::testing::click(d.Command3);
        EXPECT_TRUE(plat::testing::messages().empty());
        EXPECT_EQ(d.Text1.text(), "Z");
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
    // Loading reads the folder again; the loaded file stays the one selected.
    waehle("b.cha");
    plat::testing::click(d.Command3);
    plat::testing::click(d.Command5);
    EXPECT_EQ(d.File1.listCount(), 0);
    EXPECT_TRUE(plat::testing::messages().empty());
}

TEST(CharakterZeile, NumberFormat) {
    EXPECT_EQ(NummerAlsZeile(153), " 153 ");
    std::string fehler;
    EXPECT_EQ(NummerAusZeile(" 153 ", fehler), 153);
    EXPECT_EQ(NummerAusZeile("\t141", fehler), 141);
    EXPECT_FALSE(NummerAusZeile("", fehler));
    EXPECT_FALSE(NummerAusZeile("15 3", fehler));
    EXPECT_EQ(fehler, "Typen unverträglich");
    EXPECT_EQ(NummerAusZeile("99999", fehler), 99999);
}

}  // namespace
