// The clip player with a small clip made here, and the program's own clip.
#include <fstream>
#include <string>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "support/fixture.h"

namespace {

void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 255);
}
std::string chunk(const std::string& id, const std::string& body) {
    std::string s = id;
    put32(s, std::uint32_t(body.size()));
    s += body;
    if (body.size() & 1) s += '\0';
    return s;
}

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

TEST_F(AnimationTest, TheProgramsClipOpens) {
    const std::string clip = plat::programFolder() + "\\ani.hvi";
    if (!plat::fileExists(clip)) GTEST_SKIP() << "no clip beside the program yet";
    plat::Animation a(&form_, "Animation1");
    ASSERT_TRUE(a.open(clip)) << a.lastError();
    EXPECT_GT(a.frameCount(), 10);
}

}  // namespace
