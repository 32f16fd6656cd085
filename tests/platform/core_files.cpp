// Paths the game's way, Windows-1252 text files, atomic writes.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core_internal.h"
#include "platform/internal.h"
#include "platform/system.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class FilesTest : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        data_ = plat::dataFolder();
        prog_ = plat::programFolder();
    }
    std::string data_, prog_;
};

TEST_F(FilesTest, Cp1252RoundTripWithCrLf) {
    const std::vector<std::string> lines = {"Jürgen Größe", "Straße €5 – „gut“", "", "ÄÖÜäöüß"};
    ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", lines));
    const std::string bytes = slurp(data_ + "/besten.sav");
    EXPECT_EQ(bytes.substr(0, 14), "J\xFCrgen Gr\xF6\xDF" "e\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\r\n");
    EXPECT_NE(bytes.find("\x80" "5 \x96 \x84gut\x93"), std::string::npos);
    EXPECT_EQ(plat::readTextLines(prog_ + "\\besten.sav"), lines);
}

TEST_F(FilesTest, ReadingAcceptsEveryLineEnd) {
    struct Case { const char* bytes; std::vector<std::string> lines; };
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"\xE4\r\n", {"ä"}},
    };
    for (const Case& c : cases) {
        spit(data_ + "/besten.sav", c.bytes);
        EXPECT_EQ(plat::readTextLines(prog_ + "\\besten.sav"), c.lines) << c.bytes;
    }
    EXPECT_FALSE(plat::readTextLines(prog_ + "\\charakter\\nobody.cha"));
}

TEST_F(FilesTest, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(plat::utf8ToCp1252("a\u4E2Db\xFF" "c"), "a?b?c");
    EXPECT_EQ(plat::cp1252ToUtf8(plat::utf8ToCp1252("\u20AC\u2122\u0178")), "\u20AC\u2122\u0178");
    EXPECT_EQ(plat::charOutsideCp1252("J\u00FCrgen \u20AC\u0178"), std::nullopt);
    EXPECT_EQ(plat::charOutsideCp1252("\u0416\u043E\u0440\u0430"), "\u0416");
    EXPECT_EQ(plat::charOutsideCp1252("ok \U0001F600"), "\U0001F600");
}

// No byte sequence that is not UTF-8 can turn into a character of its own:
// an overlong line feed would otherwise split a line of a file.
TEST_F(FilesTest, InvalidUtf8NeverBecomesAControlCharacterOrASlash) {
    for (const std::string bad : {"\xC0\x8A", "\xC0\xAF", "\xE0\x80\x8A", "\xF0\x80\x80\xAF", "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80", "\xC2", "\x80", "\xFE\xFF"}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        const std::string out = plat::utf8ToCp1252("a" + bad + "b");
        EXPECT_EQ(out.find_first_of("\r\n/\\"), std::string::npos);
        EXPECT_EQ(out.front(), 'a');
        EXPECT_EQ(out.back(), 'b');
        EXPECT_EQ(plat::charOutsideCp1252("a" + bad + "b"), "");
    }
}

TEST_F(FilesTest, AtomicWriteLeavesNoTempFileAndKeepsTheOldOneOnFailure) {
    ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", {"alt"}));
    ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", {"neu"}));
    EXPECT_EQ(slurp(data_ + "/besten.sav"), "neu\r\n");
    for (const auto& e : fs::directory_iterator(data_))
        EXPECT_TRUE(e.path().filename() == "besten.sav" || e.path().filename() == ".lumbo-lock") << e.path();

    // The rename cannot replace a folder: the write fails, the folder and its content stay.
    fs::create_directories(data_ + "/charakter/Max.cha");
    spit(data_ + "/charakter/Max.cha/inside", "x");
    EXPECT_FALSE(plat::writeTextLines(prog_ + "\\charakter\\Max.cha", {"Max"}));
    EXPECT_EQ(slurp(data_ + "/charakter/Max.cha/inside"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(data_ + "/charakter"), fs::directory_iterator()), 1);
    // A folder that does not exist.
    EXPECT_FALSE(plat::writeTextLines(prog_ + "\\nirgends\\x.txt", {"x"}));
}

// A file is made as other programs make theirs: 0666 less the umask.
TEST_F(FilesTest, WrittenFilesTakeTheModeTheUmaskGives) {
    const mode_t vorher = ::umask(022);
    for (const auto& [maske, modus] : {std::pair{022, 0644}, {002, 0664}, {077, 0600}}) {
        ::umask(mode_t(maske));
        ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", {"x"}));
        struct stat st {};
        ASSERT_EQ(::stat((data_ + "/besten.sav").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode_t(modus)) << std::oct << maske;
    }
    ::umask(vorher);
}

// What the reader would refuse as far too large is never written: the file stays.
TEST_F(FilesTest, AFileTooLargeToReadBackIsNotWritten) {
    ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", {"alt"}));
    const std::vector<std::string> lang(plat::kTextFileLimit / 100, std::string(99, 'x'));
    EXPECT_FALSE(plat::writeTextLines(prog_ + "\\besten.sav", lang));
    EXPECT_TRUE(slurp(data_ + "/besten.sav") == "alt\r\n");
}

// Without HOME the data belong in the home folder the password database
// names, never in a folder every user shares; a relative XDG_DATA_HOME is
// no place at all.
TEST_F(FilesTest, TheDataFolderIsTheUsersOwnWithoutHome) {
    const std::string xdg = std::getenv("XDG_DATA_HOME");
    const char* h = std::getenv("HOME");
    const std::string home = h ? h : "";
    ::setenv("XDG_DATA_HOME", "relativ", 1);
    ::setenv("HOME", xdg.c_str(), 1);
    EXPECT_EQ(plat::dataFolder(), xdg + "/.local/share/lumbo");

    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_dir);
    const fs::path eigen = fs::path(pw->pw_dir) / ".local/share/lumbo";
    // What this test makes in the real home folder goes again.
    std::vector<fs::path> neu;
    for (fs::path p = eigen; p != pw->pw_dir && !fs::exists(p); p = p.parent_path()) neu.push_back(p);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    const std::string ordner = plat::dataFolder();
    const std::string besten = plat::mapPath(prog_ + "\\besten.sav");
    if (h) ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    for (const fs::path& p : neu) fs::remove(p);
    EXPECT_EQ(ordner, eigen.string());
    EXPECT_EQ(besten, eigen.string() + "/besten.sav");
}

// Only the files in it are never links: the folder itself may be one.
TEST_F(FilesTest, ALinkedDataFolderIsUsed) {
    const std::string woanders = data_ + "-woanders";
    fs::rename(data_, woanders);
    fs::create_directory_symlink(woanders, data_);
    ASSERT_TRUE(plat::writeTextLines(prog_ + "\\besten.sav", {"da"}));
    EXPECT_EQ(plat::readTextLines(prog_ + "\\besten.sav"), std::vector<std::string>{"da"});
    EXPECT_EQ(slurp(woanders + "/besten.sav"), "da\r\n");
    fs::remove(data_);
    fs::remove_all(woanders);
}

// Missing its sound folder, the program names its own folder, where it
// looked, and never takes another installation's.
TEST_F(FilesTest, TheProgramFolderIsAlwaysTheProgramsOwn) {
    const std::string bin = data_ + "/bin";
    fs::create_directories(bin);
    EXPECT_EQ(plat::detail::programFolderOf(bin), bin);
    fs::create_directories(bin + "/sound");
    EXPECT_EQ(plat::detail::programFolderOf(bin), bin);
}

// A sound is read on the UI thread and made playable later on the audio thread:
// the bytes it was read as must outlive the file being cut short or rewritten.
TEST_F(FilesTest, BytesReadKeepTheirContentWhenTheFileIsCutShort) {
    const std::string path = data_ + "/klang.wav";
    const std::string content(256 * 1024, 'w');
    spit(path, content);
    const auto bytes = plat::detail::readRealFile(path, plat::detail::kMediaFileLimit, plat::detail::Links::Follow);
    ASSERT_TRUE(bytes);
    fs::resize_file(path, 0);
    spit(path, "neu");
    ASSERT_EQ(bytes->size(), content.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), content);

    EXPECT_FALSE(plat::detail::readRealFile(data_ + "/fehlt.wav", plat::detail::kMediaFileLimit, plat::detail::Links::Follow));
    fs::create_directories(data_ + "/ordner.wav");
    const auto folder = plat::detail::readRealFile(data_ + "/ordner.wav", plat::detail::kMediaFileLimit, plat::detail::Links::Follow);
    EXPECT_TRUE(!folder || folder->empty());
}

TEST_F(FilesTest, PathsIgnoreCaseAndBackslashes) {
    const std::string root = plat::testing::freshDataFolder();  // any scratch folder will do
    fs::create_directories(root + "/Sound");
    spit(root + "/Sound/Haus.wav", "RIFF");
    for (const char* p : {"\\sound\\haus.wav", "\\Sound\\Haus.wav", "\\SOUND\\HAUS.WAV", "/sound/haus.wav"})
        EXPECT_EQ(plat::mapPath(root + p), root + "/Sound/Haus.wav") << p;
    // Missing parts keep the spelling given.
    EXPECT_EQ(plat::mapPath(root + "\\sound\\neu.wav"), root + "/Sound/neu.wav");
}

TEST_F(FilesTest, WrittenFilesLiveInTheDataFolder) {
    EXPECT_EQ(plat::mapPath(prog_ + "\\besten.sav"), data_ + "/besten.sav");
    EXPECT_EQ(plat::mapPath(prog_ + "\\BESTEN.SAV"), data_ + "/BESTEN.SAV");
    ASSERT_TRUE(plat::makeFolder(prog_ + "\\charakter"));
    EXPECT_TRUE(fs::is_directory(data_ + "/charakter"));
    EXPECT_EQ(plat::mapPath(prog_ + "\\Charakter\\Max.cha"), data_ + "/charakter/Max.cha");
    // Everything else stays beside the program.
    EXPECT_EQ(plat::mapPath(prog_ + "\\ani.hvi"), prog_ + "/ani.hvi");
}

TEST_F(FilesTest, ListsDeletesAndTestsFiles) {
    ASSERT_TRUE(plat::makeFolder(prog_ + "\\charakter"));
    for (const char* n : {"zoe.cha", "Anna.CHA", "bert.cha", "notes.txt", "cha"})
        spit(data_ + "/charakter/" + n, "x");
    fs::create_directories(data_ + "/charakter/folder.cha");
    EXPECT_EQ(plat::listFiles(prog_ + "\\charakter", "*.cha"),
              (std::vector<std::string>{"Anna.CHA", "bert.cha", "zoe.cha"}));
    EXPECT_TRUE(plat::listFiles(prog_ + "\\nirgends", "*.cha").empty());

    EXPECT_TRUE(plat::fileExists(prog_ + "\\charakter\\BERT.cha"));
    EXPECT_FALSE(plat::fileExists(prog_ + "\\charakter\\folder.cha"));
    EXPECT_TRUE(plat::deleteFile(prog_ + "\\charakter\\Bert.cha"));
    EXPECT_FALSE(plat::fileExists(prog_ + "\\charakter\\bert.cha"));
    EXPECT_FALSE(plat::deleteFile(prog_ + "\\charakter\\bert.cha"));
}

TEST_F(FilesTest, ScreenFactsFollowTheDpi) {
    EXPECT_EQ(plat::screenDpi(), 96);
    EXPECT_DOUBLE_EQ(plat::twipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(plat::screenWidthTwips(), 12000.0);
    plat::testing::setDpi(120);
    EXPECT_DOUBLE_EQ(plat::twipsPerPixelY(), 12.0);
    EXPECT_DOUBLE_EQ(plat::screenHeightTwips(), 7200.0);
}

TEST_F(FilesTest, BoxesAndBeepAreRecordedInTests) {
    plat::MsgBox("Hallo");
    plat::testing::answerInputBox("Max");
    EXPECT_EQ(plat::InputBox("Wer?"), "Max");
    EXPECT_EQ(plat::InputBox("Noch einmal?"), "");
    plat::Beep();
    EXPECT_EQ(plat::testing::messages(), std::vector<std::string>{"Hallo"});
    EXPECT_EQ(plat::testing::inputPrompts(), (std::vector<std::string>{"Wer?", "Noch einmal?"}));
    EXPECT_EQ(plat::testing::beeps(), 1);
}


TEST_F(FilesTest, CustomResourcesByTypeAndId) {
    const auto die = plat::resourceBytes("wuerfel", 201);
    ASSERT_TRUE(die);
    EXPECT_EQ(std::string(die->begin() + 1, die->begin() + 4), "PNG");
    EXPECT_EQ(plat::resourceBytes("WUERFEL", 201), die);
    EXPECT_FALSE(plat::resourceBytes("WUERFEL", 9999));
    EXPECT_FALSE(plat::resourceBytes("", 201));
}

}  // namespace
