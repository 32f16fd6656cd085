#include "frontend/intro.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/assistent.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "support/fixture.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "frontend/charakter.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

class Start : public LumboTest {
protected:
    void TearDown() override {
        plat::unload<Intro>();
        // Unloading the menu runs the quit sequence, which takes the board and the menu down.
        plat::unload<Menu>();
        plat::unload<Menu2>();
        SpielZuruecksetzen();
        KleineSchrift = false;
        LumboTest::TearDown();
    }
};

TEST_F(Start, IntroEndsAfter9500ms) {
    plat::the<Intro>().show();
    plat::clock::advance(9499);
    EXPECT_FALSE(plat::isLoaded<Menu>());
    EXPECT_TRUE(plat::isLoaded<Intro>());
    plat::clock::advance(1);
    ASSERT_TRUE(plat::isLoaded<Menu>());
    EXPECT_TRUE(plat::the<Menu>().isShown());
    EXPECT_FALSE(plat::isLoaded<Intro>());
}

// A click on the window or on the clip that covers it, or a key while the
// stage has the keyboard and no window has it yet (as when the desktop, or a
// click on the stage's empty part, gave it the focus).
TEST_F(Start, ClickOrKeyEndsTheIntroAtOnce) {
    plat::stage::show();
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        Intro& intro = plat::the<Intro>();
        intro.show();
        plat::clock::advance(1000);
        if (weg == 0) plat::testing::userClick(intro);
        if (weg == 1) plat::testing::userClick(intro.Animation1);
        if (weg == 2) plat::testing::userKey('x');
        EXPECT_FALSE(plat::isLoaded<Intro>());
        ASSERT_TRUE(plat::isLoaded<Menu>());
        EXPECT_TRUE(plat::the<Menu>().isShown());
        // The timer is gone with the intro: nothing happens at 9500 ms.
        plat::the<Menu>().hide();
        plat::clock::advance(9000);
        EXPECT_FALSE(plat::the<Menu>().isShown());
        TearDown();
        SetUp();
    }
}

// An installation damaged as a broken disk or a hand would do it: the clip a
// nest of lists, every WAV header claiming 1 Hz, every tune cut in half, an
// empty character file. The game reaches its menu, a game starts and the car
// drives, and no sound played with Wait holds it up.
TEST_F(Start, ADamagedInstallationStillPlays) {
    namespace fs = std::filesystem;
    const std::string prog = std::string(std::getenv("XDG_DATA_HOME")) + "/programm";
    fs::create_directories(prog + "/sound");
    for (const auto& e : fs::directory_iterator(plat::programFolder() + "/sound")) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (e.path().extension() == ".wav" && b.size() > 44) b.replace(24, 8, std::string("\1\0\0\0\2\0\0\0", 8));
        if (e.path().extension() == ".mid") b.resize(b.size() / 2);
        std::ofstream(prog + "/sound/" + e.path().filename().string(), std::ios::binary) << b;
    }
    std::string clip = "RIFF";
    auto put32 = [&clip](std::uint32_t v) { for (int i = 0; i < 4; ++i) clip += char(v >> (8 * i)); };
    put32(4 + 12 * 200000);
    clip += "AVI ";
    for (int i = 200000 - 1; i >= 0; --i) {
        clip += "LIST";
        put32(std::uint32_t(4 + 12 * i));
        clip += "hdrl";
    }
    std::ofstream(prog + "/ani.hvi", std::ios::binary) << clip;
    struct Ordner {
        explicit Ordner(const std::string& p) { plat::testing::setProgramFolder(p); }
        ~Ordner() { plat::testing::setProgramFolder(""); }
    } ordner(prog);
    Programmpfad = prog;
    plat::makeFolder(CharakterOrdner());
    std::ofstream(plat::mapPath(CharakterOrdner() + "\\leer.cha"));

    const plat::Millis t0 = plat::now();
    plat::the<Intro>().show();
    ASSERT_EQ(plat::testing::messages().size(), 1u);
    EXPECT_EQ(plat::testing::messages()[0], "Fehler Beim Intro: Datei ist kein lesbarer Film: " + prog + "/ani.hvi");
    plat::clock::advance(9500);
    EXPECT_EQ(plat::now() - t0, 9500);
    ASSERT_TRUE(plat::isLoaded<Menu>() && plat::the<Menu>().isShown());

    const plat::Millis t1 = plat::now();
    plat::testing::click(plat::the<Menu>().Spieln);  // its click sound is played with Wait
    EXPECT_EQ(plat::now(), t1);
    Menu2& dialog = plat::the<Menu2>();
    ASSERT_EQ(dialog.File1.listCount(), 1);
    dialog.File1.setListIndex(0);
    plat::testing::clearMessages();
    plat::testing::click(dialog.Command3);
    EXPECT_EQ(plat::testing::messages(), std::vector<std::string>{"Fehler beim laden der Charakterdatei: Einlesen hinter Dateiende"});
    plat::testing::click(dialog.Command2);
    Form1& brett = plat::the<Form1>();
    ASSERT_TRUE(brett.isShown());

    // The car drives with its sound played with Wait.
    plat::clock::advance(30000);  // the greeting
    plat::testing::scriptRnd(std::vector<float>(20, 0.5f));
    plat::testing::click(brett.WüButton);
    plat::clock::advance(100);
    const plat::Millis t2 = plat::now();
    plat::testing::click(brett.WüButton);
    EXPECT_LT(plat::now() - t2, 10000);  // the drive itself; the sound's header would have said 19 h
    EXPECT_GT(PositionR, 0);
}

TEST_F(Start, IntroRescalesItselfOnlyAt96Dpi) {
    for (auto [dpi, breite] : {std::pair{96, 4500.0}, std::pair{120, 3600.0}}) {
        plat::testing::setDpi(dpi);
        Intro& intro = plat::the<Intro>();
        EXPECT_DOUBLE_EQ(intro.width(), breite) << dpi;
        plat::unload<Intro>();
        plat::DoEvents();
    }
}

}  // namespace
