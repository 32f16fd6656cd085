// Real output: SDL's disk driver writes what the mixer plays to a file, which
// must hold more than silence for every sound and tune.
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/media.h"
#include "platform/system.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

void put16(std::string& s, int v) { s += char(v & 255); s += char((v >> 8) & 255); }
void put32(std::string& s, std::uint32_t v) { put16(s, int(v & 0xFFFF)); put16(s, int(v >> 16)); }

std::string toneWav() {
    std::string pcm;
    for (int i = 0; i < 11025; ++i) put16(pcm, int(10000 * std::sin(2 * M_PI * 660.0 * i / 22050)));
    std::string s = "RIFF";
    put32(s, std::uint32_t(36 + pcm.size()));
    s += "WAVEfmt ";
    put32(s, 16); put16(s, 1); put16(s, 1); put32(s, 22050); put32(s, 44100); put16(s, 2); put16(s, 16);
    s += "data";
    put32(s, std::uint32_t(pcm.size()));
    return s + pcm;
}

std::string noteMidi() {
    const unsigned char b[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                               'M', 'T', 'r', 'k', 0, 0, 0, 13,
                               0, 0x90, 69, 120, 0x83, 0x60, 0x80, 69, 0, 0, 0xFF, 0x2F, 0};
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

class SoundOutputTest : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        out_ = plat::testing::freshDataFolder() + "/out.raw";
        plat::audio::shutdown();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        ASSERT_TRUE(plat::audio::available());
    }
    void TearDown() override {
        plat::audio::shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LumboTest::TearDown();
    }

    // Plays a file and watches the output (16-bit samples) for a sound well above silence.
    bool heard(const std::string& path) {
        const auto from = fs::file_size(out_);
        plat::MMControl m("player");
        m.setFileName(path);
        m.command("open");
        m.command("play");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        bool loud = false;
        while (!loud && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream in(out_, std::ios::binary);
            in.seekg(std::streamoff(from));
            std::int16_t s;
            while (!loud && in.read(reinterpret_cast<char*>(&s), 2)) loud = std::abs(int(s)) > 300;
        }
        m.command("close");
        return loud;
    }

    std::string out_;
};

TEST_F(SoundOutputTest, AWaveAndATuneMadeHereAreHeard) {
    const std::string dir = fs::path(out_).parent_path().string();
    std::ofstream(dir + "/ton.wav", std::ios::binary) << toneWav();
    std::ofstream(dir + "/ton.mid", std::ios::binary) << noteMidi();
    EXPECT_TRUE(heard(dir + "/ton.wav"));
    EXPECT_TRUE(heard(dir + "/ton.mid"));
}

TEST_F(SoundOutputTest, EverySoundAndTuneOfTheProgramIsHeard) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(plat::programFolder() + "/sound", ec)) {
        const std::string ext = e.path().extension().string();
        if (ext == ".wav" || ext == ".mid") files.push_back(e.path().string());
    }
    if (files.empty()) GTEST_SKIP() << "no sound folder beside the program yet";
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) EXPECT_TRUE(heard(f)) << f;
}

}  // namespace
