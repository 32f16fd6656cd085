// Tunes as note lists: a compact note notation, chord progressions and drum
// grids, and a writer of standard MIDI files (format 1, tempo track first).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mid {

constexpr int kPpq = 480;  // ticks per quarter note

struct Event {
    int tick, len, key, vel;
};

struct Track {
    Track(std::string n, int ch, int prog, int vol = 100, int pn = 64)
        : name(std::move(n)), channel(ch), program(prog), volume(vol), pan(pn) {}
    std::string name;
    int channel;  // 0-based; 9 is the drum channel
    int program;  // General MIDI, 0-based
    int volume = 100;
    int pan = 64;
    std::vector<Event> notes;
    void add(const std::vector<Event>& more) { notes.insert(notes.end(), more.begin(), more.end()); }
};

struct Song {
    int bpm;
    int beatsPerBar;
    std::vector<Track> tracks;
};

// Notes: c d e f g a b (+ or # sharp, - flat), then a length (1 whole, 2, 4, 8,
// 16, 3/6/12 triplets), dots, and ^length ties; r rest; o5 octave; < > octave
// down/up; l8 default length; v90 velocity; [c e g]4 a chord. Middle C is o4 c.
// Returns the notes from start; end receives the tick after the last one.
std::vector<Event> mml(const std::string& text, int start = 0, int* end = nullptr);

// "C | F G7 | Am7/E" one bar per '|'-separated group, chords in a bar share it evenly.
struct Chord {
    int tick, len;
    int root;                // pitch class 0..11
    int bass;                // pitch class of the bass note
    std::vector<int> tones;  // pitch classes
};
std::vector<Chord> chords(const std::string& text, int barTicks, int start = 0);

// The chord's tones voiced close to centre (each within centre-5 .. centre+6).
std::vector<int> voicing(const Chord& c, int centre);
// The nearest key of pitch class pc to centre.
int near(int pc, int centre);

// One drum over a grid: 'X' accent, 'x' normal, 'o' soft, other characters rest
// ('|' is skipped as a bar marker).
std::vector<Event> grid(int key, const std::string& steps, int stepTicks, int start = 0, int times = 1);

bool writeMidi(const std::string& path, const Song& song);

}  // namespace mid
