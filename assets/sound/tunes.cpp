// The tunes: four background pieces, the sad tune and the win tune. Melodies
// are note lists; harmony, bass and comping are drawn from chord progressions.
#include <algorithm>
#include <utility>

#include "midi.h"
#include "recipes.h"

namespace snd {

namespace {

using namespace mid;

// Ticks in a quarter note. It has to divide by 4, since sixteenths are written as kBeat / 4 in
// whole numbers; otherwise four of them would fall short of a beat.
constexpr int kBeat = kPpq;

// Velocity stays within 1 to 127, because MIDI reads a note-on with velocity 0 as a note-off: 120
// with a velDelta of 14 gives 127, not 134. Keys are not clamped.
std::vector<Event> shift(std::vector<Event> ev, int ticks, int semis = 0, int velDelta = 0) {
    for (Event& e : ev) {
        e.tick += ticks;
        e.key += semis;
        e.vel = std::clamp(e.vel + velDelta, 1, 127);
    }
    return ev;
}

// Bass on the first beat (and the fifth on the middle beat of a four-beat bar),
// chords on the others: stride piano, march band and waltz alike.
void oomPah(const std::vector<Chord>& cs, int beatsPerBar, int bassCentre, int chordCentre, int bassVel,
            int chordVel, Track& bass, Track& chordsOut, int chordLen = kBeat / 2) {
    for (const Chord& c : cs) {
        for (int t = 0; t < c.len; t += kBeat) {
            // Counted from tick 0 of the song, not from the chord, so a chord that starts mid-bar
            // still meets the right beat. This needs sections that begin on whole bars. In a
            // waltz, tick 4 * kBeat gives 4 % 3 = 1, a chord beat.
            int beat = ((c.tick + t) / kBeat) % beatsPerBar;
            if (beat == 0) bass.notes.push_back({c.tick + t, kBeat, near(c.bass, bassCentre), bassVel});
            else if (beatsPerBar == 4 && beat == 2) {
                int pc = t == 0 ? c.bass : c.tones[2];  // a chord changing mid-bar starts on its root
                bass.notes.push_back({c.tick + t, kBeat, near(pc, bassCentre), bassVel - 6});
            } else
                for (int k : voicing(c, chordCentre)) chordsOut.notes.push_back({c.tick + t, chordLen, k, chordVel});
        }
    }
}

// Holds one voicing for the chord's whole length, so the harmony moves only where the chord list
// does.
void pad(const std::vector<Chord>& cs, int centre, int vel, Track& out) {
    for (const Chord& c : cs)
        for (int k : voicing(c, centre)) out.notes.push_back({c.tick, c.len, k, vel});
}

// Repeats the bass note within each chord and cuts the last one at the chord's end. With the
// default step of two beats, a four-beat chord gets two notes and a two-beat chord one.
void roots(const std::vector<Chord>& cs, int centre, int vel, Track& out, int every = 2 * kBeat) {
    for (const Chord& c : cs)
        for (int t = 0; t < c.len; t += every) out.notes.push_back({c.tick + t, std::min(every, c.len - t), near(c.bass, centre), vel});
}

// ---------------------------------------------------------------- s1: a rag

Song rag() {
    Song s{104, 4, {}};
    const int bar = 4 * kBeat;
    Track rh{"Piano right", 0, 0, 127, 70}, lh{"Piano left", 1, 0, 120, 58}, clar{"Clarinet", 2, 71, 88, 40},
        drums{"Drums", 9, 0, 70, 64};
    const std::string introM = "o4 l8 g g+ a a+ b >c c+ d | f4 d4 <b4 g4";
    const std::string introC = "G7 | G7";
    const std::string aM =
        "o5 e16 g8 e16 c8 e8 g4 e4 | c+16 e8 c+16 <a8> c+8 e4 g4 | f16 a8 f16 d8 f8 a4 f4 |"
        "<g16 b8 g16> d8 f8 b4 g4 | e16 g8 e16 >c8< g8 e4 c4 | <g+16 b8 g+16 e8 g+8 b4> d4 |"
        "<a8> c8 <a8 f8 g8 b8> d8 <b8 | >c4< g4 c4 r4";
    const std::string aC = "C | A7 | Dm | G7 | C | E7 | F G7 | C";
    const std::string bM =
        "o4 a8. g16 a8 >c8< r8 a8 >c4< | >d8. c16< a8 f8 r8 f8 a4 | g8. f16 e8 g8 r8 b-8 >c4< |"
        ">e8 d8 c8< b-8 g4 e4 | a8. g16 a8 >c8< r8 a8 >c4< | >d8. c16< a8 f+8 r8 a8 >d4< |"
        "g8 b-8 >d8< b-8 >c8< b-8 g8 e8 | f4 a4 f4 r4";
    const std::string bC = "F | F | C7 | C7 | F | D7 | Gm C7 | F";
    const std::string codaM = "o4 r8 g8 a8 b8 >c4< r4 | >[c e g >c]4< r4 <[g b >d f]4< >[c e g >c]4";

    // Start tick of the next section. The lambda captures it by reference and moves it on, so the
    // calls below have to stand in playing order.
    int t = 0;
    // Melody and chord string must both fill exactly the given number of bars, as only that number
    // moves t; a longer string would run into the next section.
    auto section = [&](const std::string& m, const std::string& c, int bars, int semis, bool clarinet) {
        auto cs = chords(c, bar, t);
        rh.add(shift(mml(m, t), 0, semis, 14));
        // An octave below the right hand in both uses: 12 - 12 = 0 in the raised B part, -12 in
        // the last A part.
        if (clarinet) clar.add(shift(mml(m, t), 0, semis - 12, -10));
        // Bass and chords can share the left-hand track: the bass takes beats 1 and 3, the chords
        // 2 and 4.
        oomPah(cs, 4, 38, 57, 100, 82, lh, lh);
        drums.add(grid(44, "..x...x.", kBeat / 2, t, bars));
        drums.add(grid(42, "o.o.o.o.", kBeat / 2, t, bars));
        t += bars * bar;
    };
    section(introM, introC, 2, 0, false);
    section(aM, aC, 8, 0, false);
    section(aM, aC, 8, 12, false);
    section(bM, bC, 8, 0, false);
    section(bM, bC, 8, 12, true);
    section(aM, aC, 8, 0, true);
    // The coda bypasses section, so it gets neither the velocity lift of 14 nor the stride; the
    // left hand holds a single low C instead.
    rh.add(mml(codaM, t));
    lh.notes.push_back({t, 2 * bar, 36, 90});
    // One pattern of 16 eighths spans both coda bars. Step 14 is the fourth beat of the second
    // bar, where the last chord falls.
    drums.add(grid(49, "........|......x.", kBeat / 2, t, 1));
    // The tracks are copied here, so notes added to them afterwards would not reach the song.
    s.tracks = {rh, lh, clar, drums};
    return s;
}

// ---------------------------------------------------------------- s2: a bossa nova

Song bossa() {
    Song s{132, 4, {}};
    const int bar = 4 * kBeat, e8 = kBeat / 2;
    Track flute{"Flute", 0, 73, 100, 72}, vib{"Vibraphone", 1, 11, 90, 84}, gtr{"Nylon guitar", 2, 24, 96, 50},
        bass{"Bass", 3, 32, 108, 64}, strings{"Strings", 4, 49, 64, 96}, drums{"Drums", 9, 0, 78, 64};
    const std::string aM =
        "o5 e4. g8^4 e4 | d8 e8^4 r2 | f4. a8^4 f4 | e8 d8^4 r2 | g4. b8^4 g4 | e8 c+8^2. |"
        "r8 d8 f8 a8 >c4< a4 | b2. r4";
    const std::string aC = "Cmaj7 | Cmaj7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7";
    const std::string bM =
        "o5 a4. >c8^4< a4 | a-4. >c8^4< a-4 | g4. b8^4 g4 | c+8 e8^4 r2 | f4. a8^4 >c4< |"
        "b8 a8 g8 f8^2 | e1 | r1";
    const std::string bC = "Fmaj7 | Fm6 | Em7 | A7 | Dm7 | G7 | Cmaj7 | Cmaj7";

    int t = 0;
    // Lays the accompaniment from t but leaves t alone, so that the melody can be placed at the
    // same tick before the caller moves on.
    auto groove = [&](const std::string& c, int bars, bool lush = false) {
        auto cs = chords(c, bar, t);
        if (lush) pad(cs, 67, 50, strings);
        for (const Chord& ch : cs) {
            for (int h = 0; h < ch.len; h += 2 * kBeat) {
                // Adding 12 before the remainder puts the fifth above the root even when its pitch
                // class is the smaller number: for G7, (2 - 7 + 12) % 12 = 7.
                int root = near(ch.bass, 40), fifth = root + (ch.tones[2] - ch.bass + 12) % 12;
                bass.notes.push_back({ch.tick + h, 3 * e8, root, 96});
                bass.notes.push_back({ch.tick + h + 3 * e8, e8, fifth, 84});
            }
            // The guitar's two-bar pattern: hits on 1, 2&, 4 then 2, 3& (eighths).
            const int first[] = {0, 3, 6}, second[] = {2, 5};
            // The bar's number in the whole song picks the half of the pattern. The intro has 2
            // bars and each section 8, so sections start on even bars and the guitar stays in step
            // with the two-bar drum pattern, which starts at t.
            bool odd = ((ch.tick / bar) % 2) == 1;
            for (int k : voicing(ch, 62)) {
                if (!odd) for (int p : first) gtr.notes.push_back({ch.tick + p * e8, 2 * e8, k, p == 0 ? 78 : 66});
                else for (int p : second) gtr.notes.push_back({ch.tick + p * e8, 2 * e8, k, 66});
            }
        }
        // Sixteen eighths are two bars, hence half as many repeats. The strokes at 0, 3, 6, 10 and
        // 13 match the guitar's hits: 10 - 8 = 2 and 13 - 8 = 5.
        drums.add(grid(37, "x..x..x...x..x..", e8, t, bars / 2));
        drums.add(grid(42, "xoxoxoxo", e8, t, bars));
        drums.add(grid(36, "o..o....", e8, t, bars));
        drums.add(grid(70, "oxooxooxoxooxoox", kBeat / 4, t, bars));
    };
    auto section = [&](const std::string& m, const std::string& c, Track* lead, int semis, bool lush) {
        groove(c, 8, lush);
        if (lead) lead->add(shift(mml(m, t), 0, semis));
        t += 8 * bar;
    };
    groove("Cmaj7 | G7", 2);
    t += 2 * bar;
    // Flute, then vibraphone an octave lower, then flute again. The strings enter with the second
    // round's B part and stay through the third.
    for (int round = 0; round < 3; ++round) {
        Track* lead = round == 1 ? &vib : &flute;
        section(aM, aC, lead, round == 1 ? -12 : 0, round == 2);
        section(bM, bC, lead, round == 1 ? -12 : 0, round > 0);
    }
    for (int k : voicing(chords("Cmaj7", bar, t)[0], 62)) gtr.notes.push_back({t, bar, k, 70});
    bass.notes.push_back({t, bar, 36, 90});
    flute.notes.push_back({t, bar, 79, 80});
    s.tracks = {flute, vib, gtr, bass, strings, drums};
    return s;
}

// ---------------------------------------------------------------- s3: a march

Song march() {
    Song s{112, 4, {}};
    const int bar = 4 * kBeat;
    Track tpt{"Trumpet", 0, 56, 104, 64}, glock{"Glockenspiel", 1, 9, 80, 80}, horns{"Horns", 2, 60, 84, 44},
        tuba{"Tuba", 3, 58, 110, 64}, drums{"Drums", 9, 0, 88, 64};
    const std::string aM =
        "o4 c4 f8. a16 >c4< a4 | >f4. e8 d4 c4< | b-4 g8. e16 g4 b-4 | a2 f4 r4 |"
        "c4 f8. a16 >c4< a4 | >d4. c8< b-4 f4 | a4 >c4< g4 b-4 | >f2.< r4";
    const std::string aC = "F | F | C7 | F | F | Bb | F C7 | F";
    const std::string bM =
        "o5 d2 f4 d4 | e-2 g4 e-4 | c4. d8 e-4 c4 | d2. r4 | d2 f4 b-4 | b2 g4 d4 | e-4 c4 f4 e-4 | d2. r4";
    const std::string bC = "Bb | Eb | F7 | Bb | Bb | G7 | Cm F7 | Bb";

    int t = 0;
    // Does not move t, so it serves both the sections and the two closing bars. The cymbal pattern
    // is one bar-long step played once, so it marks only the start of each call.
    auto band = [&](const std::string& c, int bars) {
        oomPah(chords(c, bar, t), 4, 41, 60, 100, 72, tuba, horns);
        drums.add(grid(38, "x..xx.x.x..xx.xx", kBeat / 4, t, bars));
        drums.add(grid(36, "X...x...x...x...", kBeat / 4, t, bars));
        drums.add(grid(49, "x", bar, t, 1));
    };
    auto section = [&](const std::string& m, const std::string& c, bool bells) {
        band(c, 8);
        tpt.add(mml(m, t));
        if (bells) glock.add(shift(mml(m, t), 0, 12, -10));
        t += 8 * bar;
    };
    // Each pattern holds two bars of 16 sixteenths, so it is played once and t moves on by two
    // bars.
    drums.add(grid(38, "x.x.x.x.x.x.x.x.|xxxxxxxxxxxxX...", kBeat / 4, t, 1));
    drums.add(grid(36, "X...............|X.......X.......", kBeat / 4, t, 1));
    t += 2 * bar;
    section(aM, aC, false);
    section(aM, aC, true);
    section(bM, bC, false);
    section(bM, bC, true);
    section(aM, aC, true);
    band("F | F", 2);
    tpt.add(mml("o4 r8 c8 f8 a8 >c4< r4 | >[f]4< r4 [c f a]4 r4", t));
    // The whole-bar rest puts these chords in the last bar, on beats 1 and 3 together with the
    // trumpet's.
    horns.add(mml("o4 r1 | [f a >c]4< r4 [f a >c]4< r4", t));
    s.tracks = {tpt, glock, horns, tuba, drums};
    return s;
}

// ---------------------------------------------------------------- s4: a waltz

Song waltz() {
    Song s{168, 3, {}};
    const int bar = 3 * kBeat;
    Track acc{"Accordion", 0, 21, 100, 60}, clar{"Clarinet", 1, 71, 92, 80}, strings{"Strings", 2, 48, 62, 40},
        pizz{"Pizzicato", 3, 45, 96, 76}, bass{"Bass", 4, 32, 110, 64}, drums{"Drums", 9, 0, 60, 64};
    const std::string aM =
        "o4 d4 g4 b4 | >d2.< | >c4< a4 f+4 | a2. | c4 f+4 a4 | >d2 c4< | b4 a4 g4 | g2. |"
        "d4 g4 b4 | >d2 f4< | >e2.< | >e4 d4 c4< | b2 g4 | a4 f+4 a4 | g2. | r2.";
    const std::string aC = "G | G | D7 | D7 | D7 | D7 | G | G | G | G7 | C | C | G/D | D7 | G | G";
    const std::string bM =
        "o5 e2 g4 | g2 e4 | f2 d4 | d2 <b4> | <b4> d4 f4 | a4 g4 f4 | e2 c4 | c2. |"
        "e2 g4 | b-2 g4 | a2. | a4 g4 f4 | e2 g4 | f4 d4 <b4> | c2. | r2.";
    // The final D7 is the dominant of G and leads back into the A part, which follows each B part.
    const std::string bC = "C | C | G7 | G7 | G7 | G7 | C | C | C | C7 | F | F | C/G | G7 | C | D7";

    int t = 0;
    auto accomp = [&](const std::string& c, int bars, bool lush) {
        auto cs = chords(c, bar, t);
        // With three beats to the bar, only the first gets a bass note; the fifth on the middle
        // beat needs a bar of four.
        oomPah(cs, 3, 40, 62, 96, 64, bass, pizz);
        if (lush) pad(cs, 64, 56, strings);
        drums.add(grid(36, "o..", kBeat, t, bars));
        drums.add(grid(38, ".oo", kBeat, t, bars));
        // One step lasts 8 bars, which gives one stroke per 8-bar phrase. The 4-bar intro and the
        // 2-bar ending get none, as 4 / 8 and 2 / 8 are 0 in whole numbers.
        drums.add(grid(81, "o", 8 * bar, t, bars / 8));
    };
    auto section = [&](const std::string& m, const std::string& c, Track& lead, bool lush) {
        accomp(c, 16, lush);
        lead.add(mml(m, t));
        t += 16 * bar;
    };
    accomp("G | D7 | G | D7", 4, false);
    t += 4 * bar;
    section(aM, aC, acc, false);
    section(bM, bC, acc, true);
    section(aM, aC, clar, true);
    section(bM, bC, clar, false);
    section(aM, aC, acc, true);
    accomp("G | G", 2, true);
    acc.add(mml("o4 [g b >d g]2.< | r2.", t));
    s.tracks = {acc, clar, strings, pizz, bass, drums};
    return s;
}

// ---------------------------------------------------------------- the sad tune

Song traurig() {
    Song s{66, 4, {}};
    const int bar = 4 * kBeat;
    Track oboe{"Oboe", 0, 68, 100, 64}, strings{"Strings", 1, 48, 80, 48}, bass{"Contrabass", 2, 43, 96, 72};
    oboe.add(mml("o5 v84 e4. d8 c4 <a4> | f4. e8 d4 <a4> | <b4.> c8 d4 <g+4> | <a2.> r4 | f4 d4 e4 <b4> | <a1>"));
    // The fifth bar holds two chords, so pad and bass both change on its third beat, under the
    // oboe's e.
    auto cs = chords("Am | Dm | E7 | Am | Dm E7 | Am", bar);
    pad(cs, 62, 60, strings);
    roots(cs, 40, 80, bass);
    s.tracks = {oboe, strings, bass};
    return s;
}

// ---------------------------------------------------------------- the win tune

Song win() {
    Song s{120, 4, {}};
    const int bar = 4 * kBeat;
    Track tpt{"Trumpet", 0, 56, 110, 64}, horns{"Horns", 1, 60, 90, 44}, strings{"Strings", 2, 48, 84, 84},
        timp{"Timpani", 3, 47, 100, 64}, drums{"Drums", 9, 0, 90, 64};
    tpt.add(mml("o4 g8. g16 g8. g16 >c2 | e4. d8 c4 e4 | f4. e8 f4 a4 | g2. e4 | a4. g8 e4 c4 |"
                "f4. e8 f4 a4 | g4. f8 e4 d4 | b4. a8 g4 f4 | e4 g4 >c2< | >c1<"));
    // One chord for each of the ten melody bars. No section repeats, so positions below are plain
    // multiples of bar, counted from 0.
    auto cs = chords("C | C | F | C | Am | F | G7 | G7 | C | C", bar);
    // Two horn hits per chord, the second softer. This relies on chords of a full bar; a half-bar
    // chord would run into the next one.
    for (const Chord& c : cs)
        for (int beat = 0; beat < 4; beat += 2)
            for (int k : voicing(c, 60)) horns.notes.push_back({c.tick + beat * kBeat, 2 * kBeat, k, beat ? 70 : 84});
    pad(cs, 72, 70, strings);
    for (const Chord& c : cs) timp.notes.push_back({c.tick, kBeat, near(c.bass, 43), 100});
    // This track is not on the drum channel, so 43 is a pitch, a G: a roll in sixteenths through
    // the eighth bar, since 8 * bar - 4 * kBeat is 7 * bar, leading to the C of the ninth.
    timp.add(grid(43, "xxxxxxxxxxxxxxxx", kBeat / 4, 8 * bar - 4 * kBeat + 0, 1));
    drums.add(grid(49, "X", bar, 0, 1));
    // Steps of two bars from index 4, played twice: strokes at indexes 4 and 6.
    drums.add(grid(49, "X", 2 * bar, 4 * bar, 2));
    drums.add(grid(38, "x.........x.x...", kBeat / 4, 0, 8));
    drums.add(grid(38, "xxxxxxxxxxxxxxxx", kBeat / 4, 7 * bar, 1));
    drums.add(grid(49, "X", bar, 8 * bar, 1));
    drums.add(grid(49, "X", bar, 9 * bar, 1));
    drums.add(grid(36, "X...", kBeat, 0, 10));
    s.tracks = {tpt, horns, strings, timp, drums};
    return s;
}

}  // namespace

// Builds and writes the tunes one after another. A failed write does not stop the rest; its file
// name, without the folder, goes into the result, so an empty list means success.
std::vector<std::string> writeTunes(const std::string& folder) {
    const std::vector<std::pair<const char*, Song (*)()>> all = {
        {"s1.mid", rag}, {"s2.mid", bossa}, {"s3.mid", march}, {"s4.mid", waltz}, {"traurig.mid", traurig}, {"win.mid", win},
    };
    std::vector<std::string> failed;
    for (const auto& [name, make] : all)
        if (!writeMidi(folder + "/" + name, make())) failed.push_back(name);
    return failed;
}

}  // namespace snd
