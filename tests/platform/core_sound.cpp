// Real output: SDL's disk driver writes what the mixer plays to a file, which
// must hold more than silence for every sound and tune.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/media.h"
#include "platform/system.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

void put16(std::string& s, int v) { s += char(v & 255); s += char((v >> 8) & 255); }
void put32(std::string& s, std::uint32_t v) { put16(s, int(v & 0xFFFF)); put16(s, int(v >> 16)); }

std::string toneWav(double amplitude = 10000, int samples = 11025) {
    std::string pcm;
    for (int i = 0; i < samples; ++i) put16(pcm, int(amplitude * std::sin(2 * M_PI * 660.0 * i / 22050)));
    std::string s = "RIFF";
    put32(s, std::uint32_t(36 + pcm.size()));
    s += "WAVEfmt ";
    put32(s, 16); put16(s, 1); put16(s, 1); put32(s, 22050); put32(s, 44100); put16(s, 2); put16(s, 16);
    s += "data";
    put32(s, std::uint32_t(pcm.size()));
    return s + pcm;
}

// Six notes struck as hard as MIDI allows, held 1.5 s.
std::string chordMidi() {
    std::string t;
    const int notes[] = {48, 55, 60, 64, 67, 72};
    for (int n : notes) t += std::string{0, char(0x90), char(n), 127};
    t += std::string{char(0x8B), 0x20, char(0x80), char(notes[0]), 0};
    for (int k = 1; k < 6; ++k) t += std::string{0, char(0x80), char(notes[k]), 0};
    t += std::string{0, char(0xFF), 0x2F, 0};
    std::string s = "MThd";
    s += std::string{0, 0, 0, 6, 0, 0, 0, 1, 0x01, char(0xE0)};
    s += "MTrk";
    s += std::string{0, 0, 0, char(t.size())};
    return s + t;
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

    // The loudest sample written from byte `from` on, once `ms` have passed.
    int peakAfter(std::uintmax_t from, int ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        std::ifstream in(out_, std::ios::binary);
        in.seekg(std::streamoff(from));
        int peak = 0;
        std::int16_t s;
        while (in.read(reinterpret_cast<char*>(&s), 2)) peak = std::max(peak, std::abs(int(s)));
        return peak;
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

// The loudest sound the program could have over the loudest tune: the mix
// keeps below full scale, and both are still heard loud.
TEST_F(SoundOutputTest, ALoudSoundOverALoudTuneNeverReachesFullScale) {
    const std::string dir = fs::path(out_).parent_path().string();
    std::ofstream(dir + "/laut.wav", std::ios::binary) << toneWav(32000, 33075);
    std::ofstream(dir + "/akkord.mid", std::ios::binary) << chordMidi();
    const auto from = fs::file_size(out_);
    plat::MMControl ton("ton"), musik("musik");
    ton.setFileName(dir + "/laut.wav");
    musik.setFileName(dir + "/akkord.mid");
    musik.command("open");
    musik.command("play");
    ton.command("open");
    ton.command("play");
    const int peak = peakAfter(from, 1800);
    ton.command("close");
    musik.command("close");
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 20000);
}

}  // namespace

// The mix's last step on its own: quiet passes raised, loud peaks held under
// the ceiling at once and the gain back soon after.
TEST(Limiter, HoldsPeaksUnderTheCeilingAndLetsGo) {
    plat::audio::Limiter l;
    std::vector<std::int16_t> leise(200, 1000), laut(200, 30000), danach(44100, 1000);
    for (std::size_t i = 0; i < laut.size(); i += 2) laut[i] = -32768;
    l.process(leise.data(), int(leise.size()), 2);
    EXPECT_EQ(leise.front(), 2000);
    EXPECT_EQ(leise.back(), 2000);
    l.process(laut.data(), int(laut.size()), 2);
    for (std::int16_t s : laut) EXPECT_LE(std::abs(int(s)), plat::audio::Limiter::kCeiling);
    l.process(danach.data(), int(danach.size()), 2);
    EXPECT_LT(danach.front(), 1000);
    EXPECT_GE(danach.back(), 1990);
}
