// The multimedia player on the virtual clock, with small sound files made here.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/media.h"
#include "platform/system.h"
#include "support/fixture.h"

namespace {

void put16(std::string& s, int v) { s += char(v & 255); s += char((v >> 8) & 255); }
void put32(std::string& s, std::uint32_t v) { put16(s, int(v & 0xFFFF)); put16(s, int(v >> 16)); }
void putBE32(std::string& s, std::uint32_t v) {
    for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 255);
}

// A tone of ms milliseconds, 16-bit mono.
std::string wavBytes(int ms, int rate = 22050, int headerRate = 0) {
    std::string pcm;
    const int n = rate * ms / 1000;
    for (int i = 0; i < n; ++i) put16(pcm, int(8000 * std::sin(2 * M_PI * 440.0 * i / rate)));
    std::string s = "RIFF";
    put32(s, std::uint32_t(36 + pcm.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, 1);
    put32(s, std::uint32_t(headerRate ? headerRate : rate));
    put32(s, std::uint32_t((headerRate ? headerRate : rate) * 2));
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, std::uint32_t(pcm.size()));
    return s + pcm;
}

std::string bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s += char(b);
    return s;
}

// Two quarter notes at 120 bpm (1000 ms), then a tempo change to 240 bpm and two more (500 ms),
// in a tempo track and a note track, with running status.
std::string midiBytes() {
    const std::string tempo = bytes({0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,            // 500000 us a quarter
                                     0x87, 0x40, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90,  // at 960: 250000 us
                                     0, 0xFF, 0x2F, 0});
    const std::string notes = bytes({0, 0xC0, 0,                                   // programme: one data byte
                                     0, 0x90, 60, 100, 0x83, 0x60, 60, 0,          // running status from here
                                     0, 62, 100, 0x83, 0x60, 62, 0,
                                     0, 64, 100, 0x83, 0x60, 64, 0,
                                     0, 65, 100, 0x83, 0x60, 65, 0,
                                     0, 0xFF, 0x2F, 0});
    std::string s = "MThd";
    putBE32(s, 6);
    s += bytes({0, 1, 0, 2, 0x01, 0xE0});  // format 1, two tracks, 480 ticks a quarter
    for (const std::string* t : {&tempo, &notes}) {
        s += "MTrk";
        putBE32(s, std::uint32_t(t->size()));
        s += *t;
    }
    return s;
}

class MediaTest : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        dir_ = plat::testing::freshDataFolder();
        std::ofstream(dir_ + "/Piep.wav", std::ios::binary) << wavBytes(1000);
        std::ofstream(dir_ + "/lied.mid", std::ios::binary) << midiBytes();
    }
    std::string dir_;
};

TEST_F(MediaTest, LengthsFromTheFiles) {
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/Piep.wav"), 1000);
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/lied.mid"), 1500);
    std::ofstream(dir_ + "/kurz.wav", std::ios::binary) << wavBytes(250, 44100);
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/kurz.wav"), 250);
    std::ofstream(dir_ + "/kaputt.mid", std::ios::binary) << "MThd";
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/kaputt.mid"), 0);
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/fehlt.wav"), 0);
    // Nothing to map: an empty file, a folder in a sound's place.
    std::ofstream(dir_ + "/leer.wav", std::ios::binary).flush();
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/leer.wav"), 0);
    std::filesystem::create_directory(dir_ + "/ordner.wav");
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/ordner.wav"), 0);
}

// A header the file cannot back takes no time and plays nothing: a wait on it
// must not hold the game, and the audio library never sees it.
TEST_F(MediaTest, DamagedWaveHeadersTakeNoTime) {
    const std::string gut = wavBytes(500);
    auto mit = [&](size_t at, std::initializer_list<int> b) {
        std::string s = gut;
        for (int v : b) s[at++] = char(v);
        return s;
    };
    struct Fall { const char* datei; std::string bytes; };
    const Fall faelle[] = {
        {"ein_hertz.wav", wavBytes(500, 22050, 1)},
        {"null_hertz.wav", mit(24, {0, 0, 0, 0})},
        {"daten_zu_lang.wav", mit(40, {0, 0, 0, 0x7F})},
        {"kanaele.wav", mit(22, {0xFF, 0xFF})},
        {"bits.wav", mit(34, {3, 0})},
        {"abgeschnitten.wav", gut.substr(0, 30)},
        {"kein_riff.wav", "RIFX" + gut.substr(4)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::ofstream(dir_ + "/" + f.datei, std::ios::binary) << f.bytes;
        EXPECT_EQ(plat::audio::soundLength(dir_ + "/" + f.datei), 0);
        plat::MMControl m("MMControl2");
        m.setFileName(dir_ + "\\" + f.datei);
        m.command("open");
        EXPECT_EQ(m.length(), 0);
        m.setWait(true);
        const plat::Millis t0 = plat::now();
        m.command("play");
        EXPECT_EQ(plat::now(), t0);
        m.command("close");
    }
    // Chunks the header check passes over, and a data size cut to whole frames.
    std::string mitListe = gut;
    mitListe.insert(36, std::string("LIST\x05\0\0\0abcde\0", 14));
    std::ofstream(dir_ + "/liste.wav", std::ios::binary) << mitListe + "x";
    EXPECT_EQ(plat::audio::soundLength(dir_ + "/liste.wav"), 500);
}

TEST_F(MediaTest, MissingFileOrUnknownCommandPlaysNothing) {
    plat::MMControl m("MMControl1");
    m.setFileName(dir_ + "\\sound\\fehlt.wav");
    for (const char* c : {"open", "play", "sprung", "stop", "close"}) m.command(c);
    EXPECT_FALSE(m.isOpen());
    EXPECT_FALSE(m.isPlaying());
    EXPECT_EQ(m.length(), 0);
    // A player that is not open never reads as at the end of a piece.
    EXPECT_NE(m.position(), m.length());
}

TEST_F(MediaTest, PositionRunsOnTheGameClockAndHoldsAtTheEnd) {
    plat::MMControl m("MMControl1");
    m.setFileName(dir_ + "\\PIEP.WAV");
    m.command("open");
    ASSERT_TRUE(m.isOpen());
    EXPECT_EQ(m.length(), 1000);
    EXPECT_EQ(m.position(), 0);
    m.command("play");
    plat::clock::advance(400);
    EXPECT_EQ(m.position(), 400);
    EXPECT_TRUE(m.isPlaying());
    plat::clock::advance(5000);
    EXPECT_EQ(m.position(), 1000);
    EXPECT_FALSE(m.isPlaying());

    // An ended play does not start again until closed and opened.
    m.command("play");
    EXPECT_EQ(m.position(), 1000);
    m.command("open");
    EXPECT_EQ(m.position(), 1000);
    m.command("close");
    EXPECT_NE(m.position(), m.length());  // closed, it is at no end, however it was closed
    m.command("open");
    m.command("play");
    plat::clock::advance(100);
    EXPECT_EQ(m.position(), 100);
}

TEST_F(MediaTest, WaitHoldsPlayForTheSoundsLengthOnce) {
    plat::MMControl m("MMControl2");
    m.setFileName(dir_ + "\\piep.wav");
    m.command("open");
    m.setWait(true);
    const plat::Millis t0 = plat::now();
    m.command("play");
    EXPECT_EQ(plat::now() - t0, 1000);
    EXPECT_EQ(m.position(), m.length());
    EXPECT_FALSE(m.wait());  // the flag applied to that one command
    m.command("close");
    m.command("open");
    const plat::Millis t1 = plat::now();
    m.command("play");
    EXPECT_EQ(plat::now(), t1);
}

TEST_F(MediaTest, OnlyOneMusicPlaysAtATime) {
    plat::MMControl board("MMControl1"), win("MMControl1");
    board.setFileName(dir_ + "\\lied.mid");
    win.setFileName(dir_ + "\\lied.mid");
    board.command("open");
    board.command("play");
    plat::clock::advance(200);
    EXPECT_EQ(board.position(), 200);
    win.command("open");
    win.command("play");
    EXPECT_EQ(board.position(), board.length());  // replaced: it reads as ended
    plat::clock::advance(200);
    EXPECT_EQ(win.position(), 200);
}

}  // namespace
