// The intro jingle: a short brass fanfare in C with bass, timpani, snare,
// cymbals and a glockenspiel sparkle at the end. Times are in beats.
#include <cmath>

#include "recipes.h"

namespace snd {

namespace {

// Half a second per beat; every beat position and note length below is scaled by this, so changing
// it alters the tempo of the whole piece.
constexpr double kBeat = 0.5;  // 120 beats per minute
constexpr double kLead = 0.05;  // a breath of silence before the first note

// Turns a beat into seconds, so beat 13 lands at 0.05 + 6.5 = 6.55 s; the add functions take their
// start in seconds.
double at(double beat) { return kLead + beat * kBeat; }

struct Note {
    double beat, len;
    int key;
};

// Brass: a round body plus a bright "blat" at the attack, with late vibrato.
void brass(Buffer& b, double beat, double len, int key, double amp) {
    double hz = midiHz(key), secs = len * kBeat;
    std::vector<Partial> body, blat;
    for (int k = 1; k <= 16; ++k) {
        // A partial at 3500 Hz is halved and one at 7000 Hz cut to a fifth, so high notes keep
        // fewer bright partials.
        double soft = 1.0 / (1.0 + std::pow(k * hz / 3500.0, 2));  // the bell of the horn rounds off the top
        body.push_back({static_cast<double>(k), std::pow(k, -1.3) * soft});
        blat.push_back({static_cast<double>(k), std::pow(k, -0.7) * soft});
    }
    // The depth climbs to 0.4 percent over the first 0.3 s, which leaves short notes almost
    // steady.
    auto vib = [](double t) { return 1.0 + 0.004 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 5.5 * t); };
    // The release ends at 0.92 * secs + 0.12, before the tone's end at secs + 0.15, so no note is
    // cut while sounding: a one-beat note is silent by 0.58 s of 0.65 s.
    addTone(b, at(beat), secs + 0.15, hz, amp, body,
            [=](double t) { return adsr(t, secs * 0.92, 0.025, 0.1, 0.8, 0.12); }, vib);
    addTone(b, at(beat), secs + 0.15, hz, amp * 0.5, blat, [=](double t) { return attackDecay(t, 0.015, 0.06); },
            vib);
}

void bass(Buffer& b, double beat, double len, int key) {
    double secs = len * kBeat;
    addTone(b, at(beat), secs + 0.1, midiHz(key), 0.5, {{1, 1}, {2, 0.5, 0.2}, {3, 0.3, 0.1}, {4, 0.15, 0.08}},
            [=](double t) { return adsr(t, secs * 0.9, 0.005, 0.2, 0.6, 0.08); });
}

void timpani(Buffer& b, double beat, int key, double amp) {
    // Seeding from beat and key gives a stroke the same noise on each run and leaves the generator
    // shared by snare and crash untouched.
    Noise rng(static_cast<std::uint32_t>(beat * 100 + key));
    addTone(b, at(beat), 1.2, midiHz(key), amp, {{1, 1}, {1.5, 0.4, 0.3}, {1.98, 0.25, 0.2}, {2.44, 0.1, 0.15}},
            [](double t) { return attackDecay(t, 0.003, 0.45); },
            [](double t) { return 1.0 + 0.03 * std::exp(-t / 0.05); });
    addNoise(b, rng, at(beat), 0.1, amp * 0.4, 1.0, [](double t) { return attackDecay(t, 0.001, 0.015); },
             [](double) { return 600.0; });
}

// rng is taken by reference and advances with each sample, so reordering the snare and crash calls
// changes their noise.
void snare(Buffer& b, Noise& rng, double beat, double amp) {
    addNoise(b, rng, at(beat), 0.25, amp, 0.6, [](double t) { return attackDecay(t, 0.001, 0.05); },
             [](double) { return 4000.0; });
    addTone(b, at(beat), 0.08, 200, 0.5 * amp, {{1, 1}, {1.6, 0.4}}, [](double t) { return attackDecay(t, 0.001, 0.02); });
}

void crash(Buffer& b, Noise& rng, double beat, double amp) {
    addNoise(b, rng, at(beat), 2.0, amp, 0.5, [](double t) { return attackDecay(t, 0.002, 0.6); },
             [](double) { return 8000.0; });
    addNoise(b, rng, at(beat), 1.5, amp * 0.5, 2.0, [](double t) { return attackDecay(t, 0.002, 0.4); },
             [](double) { return 5200.0; });
}

}  // namespace

Buffer introJingle() {
    // The buffer lasts 8.05 + 0.75 = 8.8 s and the add functions stop at its end, so the strokes
    // on beat 16 ring for 0.75 s at most.
    Buffer b = silence(at(16) + 0.75);
    Noise rng(7);
    const double third = 1.0 / 3;
    const std::vector<Note> melody = {
        {0, third, 67}, {third, third, 67}, {2 * third, third, 67},
        {1, 1, 72}, {2, 0.5, 76}, {2.5, 0.5, 79}, {3, 1, 84},
        {4, 1.5, 81}, {5.5, 0.5, 79}, {6, 0.5, 77}, {6.5, 0.5, 81}, {7, 1, 84},
        {8, 1.5, 86}, {9.5, 0.5, 84}, {10, 0.5, 83}, {10.5, 0.5, 81}, {11, 0.5, 79}, {11.5, 0.5, 77},
        {12, third, 79}, {12 + third, third, 79}, {12 + 2 * third, third, 79}, {13, 3, 84},
    };
    for (const Note& n : melody) brass(b, n.beat, n.len, n.key, 0.35);

    struct Chord { double beat, len; std::vector<int> keys; };
    const std::vector<Chord> chords = {
        {1, 0.9, {60, 64, 67}}, {2.5, 0.45, {60, 64, 67}}, {3, 0.9, {64, 67, 72}},
        {4, 1.4, {65, 69, 72}}, {5.5, 0.45, {65, 69, 72}}, {7, 0.9, {65, 69, 72}},
        {8, 1.4, {59, 62, 65, 67}}, {9.5, 0.45, {59, 62, 65, 67}}, {11, 0.9, {59, 62, 65, 67}},
        {13, 3, {60, 64, 67, 72}},
    };
    for (const Chord& c : chords)
        for (int k : c.keys) brass(b, c.beat, c.len, k - 12, 0.12);

    const std::vector<Note> line = {
        {1, 1, 36}, {2, 1, 43}, {3, 1, 48}, {4, 1, 41}, {5, 1, 48}, {6, 1, 41}, {7, 1, 45},
        {8, 1, 43}, {9, 1, 50}, {10, 1, 43}, {11, 1, 47}, {13, 3, 36},
    };
    for (const Note& n : line) bass(b, n.beat, n.len, n.key);

    timpani(b, 0, 43, 0.5);
    timpani(b, 1, 36, 0.8);
    timpani(b, 4, 36, 0.6);
    timpani(b, 8, 43, 0.7);
    timpani(b, 13, 36, 0.9);
    // 0.125 is exact in binary, so this makes 16 strokes up to beat 15.875, rising from 0.12 to
    // about 0.31, and leaves beat 16 to the single stroke below.
    for (double r = 14; r < 15.9; r += 0.125) timpani(b, r, 36, 0.12 + 0.1 * (r - 14));
    timpani(b, 16, 36, 0.6);

    for (double s : {1.0, 3.0, 4.0, 7.0, 8.0}) snare(b, rng, s, 0.35);
    for (double s = 11; s < 12.9; s += 0.25) snare(b, rng, s, 0.2 + 0.15 * (s - 11));
    snare(b, rng, 13, 0.7);
    crash(b, rng, 1, 0.35);
    crash(b, rng, 13, 0.5);
    crash(b, rng, 16, 0.35);

    const int sparkle[] = {84, 88, 91, 96, 91, 96, 100, 103};
    for (int i = 0; i < 8; ++i) addBell(b, at(13.5 + 0.25 * i), midiHz(sparkle[i]), 0.12, 0.4);

    // Must come last, since it measures the whole mix; the levels above therefore count only
    // relative to each other. The 10 ms fade-in falls inside the 50 ms lead, so the first attack
    // stays sharp.
    finish(b, -13.0, 0.01, 0.5);
    return b;
}

}  // namespace snd
