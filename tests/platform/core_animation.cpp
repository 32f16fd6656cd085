// The clip player with a small clip made here, and the program's own clip.
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "support/fixture.h"
#include "support/riff.h"

namespace {

// An AVI of JPEG frames, one colour each, usPerFrame apart.
std::string clipBytes(int frames, std::uint32_t usPerFrame) {
    std::string avih;
    put32(avih, usPerFrame);
    avih += std::string(52, '\0');
    std::string movi = "movi";
    for (int i = 0; i < frames; ++i) {
        plat::Canvas c(40, 30, plat::rgb(60 * i, 200, 255 - 60 * i));
        const auto jpeg = c.jpegBytes();
        movi += chunk("00dc", std::string(jpeg.begin(), jpeg.end()));
    }
    const std::string body = "AVI " + chunk("LIST", "hdrl" + chunk("avih", avih)) + chunk("LIST", movi);
    return chunk("RIFF", body);
}

class AnimationTest : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        dir_ = plat::testing::freshDataFolder();
        std::ofstream(dir_ + "/film.hvi", std::ios::binary) << clipBytes(3, 100000);
    }
    std::string dir_;
    plat::Form form_{"Intro"};
};

TEST_F(AnimationTest, PlaysItsFramesAtTheClipsRateAndStopsOnTheLast) {
    plat::Animation a(&form_, "Animation1");
    ASSERT_TRUE(a.open(dir_ + "\\FILM.hvi")) << a.lastError();
    EXPECT_EQ(a.frameCount(), 3);
    EXPECT_EQ(a.lastError(), "");
    a.play();
    EXPECT_EQ(a.currentFrame(), 0);
    plat::clock::advance(100);
    EXPECT_EQ(a.currentFrame(), 1);
    plat::clock::advance(1000);
    EXPECT_EQ(a.currentFrame(), 2);

    a.play(2);  // two rounds: 0 1 2 0 1 2
    plat::clock::advance(400);
    EXPECT_EQ(a.currentFrame(), 1);
    plat::clock::advance(1000);
    EXPECT_EQ(a.currentFrame(), 2);

    a.play(-1);
    plat::clock::advance(100 * 3 * 50 + 100);
    EXPECT_EQ(a.currentFrame(), 1);
    a.stop();
    plat::clock::advance(1000);
    EXPECT_EQ(a.currentFrame(), 1);
}

TEST_F(AnimationTest, MissingOrBrokenClipsShowNothingAndSayWhy) {
    plat::Animation a(&form_, "Animation1");
    EXPECT_FALSE(a.open(dir_ + "\\fehlt.hvi"));
    EXPECT_NE(a.lastError().find("nicht gefunden"), std::string::npos);
    std::ofstream(dir_ + "/kaputt.hvi", std::ios::binary) << "RIFF\x04\0\0\0AVI ";
    EXPECT_FALSE(a.open(dir_ + "\\kaputt.hvi"));
    EXPECT_FALSE(a.lastError().empty());
    EXPECT_FALSE(a.isOpen());
    a.play();  // nothing to play, nothing happens
    EXPECT_EQ(plat::clock::nextDue(), -1);
}

// Damage a disk or a hand can do: every size bounded by the file, any nesting
// walked without recursion, the message naming the real path.
TEST_F(AnimationTest, DamagedClipsAreRefusedLikeMissingOnes) {
    std::string tief;  // 200000 lists, each inside the one before (2.4 MB)
    for (int i = 200000 - 1; i >= 0; --i) {
        tief += "LIST";
        put32(tief, std::uint32_t(4 + 12 * i));
        tief += "hdrl";
    }
    const std::string gut = clipBytes(2, 100000);
    std::string zuGross = gut;
    zuGross[4] = zuGross[5] = zuGross[6] = zuGross[7] = '\xFF';  // the RIFF claims 4 GiB
    struct Fall { const char* datei; std::string bytes; int bilder; };
    const Fall faelle[] = {
        {"tief.hvi", chunk("RIFF", "AVI " + tief), 0},
        {"leer.hvi", "", 0},
        {"abgeschnitten.hvi", gut.substr(0, gut.size() / 2), 1},
        {"zu_gross.hvi", zuGross, 2},
    };
    plat::Animation a(&form_, "Animation1");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::ofstream(dir_ + "/" + f.datei, std::ios::binary) << f.bytes;
        EXPECT_EQ(a.open(dir_ + "\\" + f.datei), f.bilder > 0);
        EXPECT_EQ(a.frameCount(), f.bilder);
        if (f.bilder == 0) { EXPECT_EQ(a.lastError(), "Datei ist kein lesbarer Film: " + dir_ + "/" + f.datei); }
    }
    EXPECT_FALSE(a.open(dir_ + "\\fehlt.hvi"));
    EXPECT_EQ(a.lastError(), "Datei nicht gefunden: " + dir_ + "/fehlt.hvi");
}

// 35 bytes of GIF claim a screen of 5600 x 5600 pixels: decoded as it stood,
// each showing of the frame took 120 MB.
TEST_F(AnimationTest, AFrameThatClaimsAGiantPictureIsNotDecoded) {
    std::ifstream in(std::string(LUMBO_SOURCE_DIR) + "/fuzz/corpus/bild/logischer_schirm_5600.gif", std::ios::binary);
    const std::string gif{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(gif.size(), 35u);
    std::string avih;
    put32(avih, 100000);
    avih += std::string(52, '\0');
    const std::string movi = "movi" + chunk("00dc", gif) + chunk("00dc", gif);
    std::ofstream(dir_ + "/riesig.hvi", std::ios::binary)
        << chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + chunk("avih", avih)) + chunk("LIST", movi));
    plat::Animation a(&form_, "Animation1");
    a.move(0, 0, 3000, 3000);
    ASSERT_TRUE(a.open(dir_ + "\\riesig.hvi"));
    form_.show();
    auto spitzeKb = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return r.ru_maxrss;
    };
    const long vorher = spitzeKb();
    a.play();
    for (int i = 0; i < 3; ++i) {
        plat::clock::advance(100);
        plat::testing::grab(form_, dir_ + "/bild.png");
    }
    EXPECT_LT(spitzeKb() - vorher, 20 * 1024);
}

TEST_F(AnimationTest, TheProgramsClipOpens) {
    const std::string clip = plat::programFolder() + "\\ani.hvi";
    if (!plat::fileExists(clip)) GTEST_SKIP() << "no clip beside the program yet";
    plat::Animation a(&form_, "Animation1");
    ASSERT_TRUE(a.open(clip)) << a.lastError();
    EXPECT_GT(a.frameCount(), 10);
}

}  // namespace
