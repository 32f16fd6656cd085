/*
 * Turns compact text into timed note events and writes them out as a MIDI file. Melodies and drum
 * grids become events directly, while chord names become pitch classes that are placed near a
 * chosen key in a separate step. Times stay absolute ticks until the writer sorts each track's
 * messages and turns them into deltas. Unknown notes in a melody and unknown chord qualities
 * throw, whereas a file that cannot be opened is reported by returning false.
 */
#include "midi.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace mid {

namespace {

// Gives semitones above C in either case, or -1 for a character that is no note.
int pitchClass(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: return -1;
    }
}

// A cursor over text it only refers to, so the string must outlive it. The caller also moves i
// itself.
struct Reader {
    const std::string& s;
    std::size_t i = 0;
    void blanks() {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == '|')) ++i;
    }
    bool digit() const { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); }
    // Gives 0 when no digit follows, which length() never sees because it tests digit() first.
    int number() {
        int n = 0;
        while (digit()) n = n * 10 + (s[i++] - '0');
        return n;
    }
    int accidental() {
        int a = 0;
        while (i < s.size() && (s[i] == '+' || s[i] == '#' || s[i] == '-')) a += s[i++] == '-' ? -1 : 1;
        return a;
    }
    // A length (number and dots) or the default; ^ adds more lengths.
    int length(int fallback) {
        int len = fallback;
        if (digit()) {
            int n = number();
            if (n <= 0) throw std::runtime_error("bad length in note list");
            // Whole notes are 1920 ticks, so 4 gives 480 and 3 gives 640, a half-note triplet.
            len = 4 * kPpq / n;
        }
        // Each dot adds half of the previous addition: "4." is 480 + 240 = 720 and "4.." is 840.
        // The tie recurses, so "2^8" is 960 + 240 = 1200, and a bare ^ adds the default length.
        int add = len / 2;
        while (i < s.size() && s[i] == '.') { len += add; add /= 2; ++i; }
        if (i < s.size() && s[i] == '^') { ++i; len += length(fallback); }
        return len;
    }
};

}  // namespace

std::vector<Event> mml(const std::string& text, int start, int* end) {
    std::vector<Event> out;
    Reader r{text};
    // These settings carry on across bars until changed; bar marks are skipped as blanks.
    int octave = 4, deflen = kPpq, vel = 90, tick = start;
    for (r.blanks(); r.i < text.size(); r.blanks()) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[r.i++])));
        if (c == 'o') octave = r.number();
        else if (c == '<') --octave;
        else if (c == '>') ++octave;
        else if (c == 'l') deflen = r.length(deflen);
        else if (c == 'v') vel = std::clamp(r.number(), 1, 127);
        else if (c == 'r') tick += r.length(deflen);
        else if (c == '[') {
            // The length stands after the bracket, so the keys are collected first and the events
            // made once it is known. Octave shifts inside the bracket stay in force after it.
            std::vector<int> keys;
            for (r.blanks(); r.i < text.size() && text[r.i] != ']'; r.blanks()) {
                char n = text[r.i++];
                if (n == '<') { --octave; continue; }
                if (n == '>') { ++octave; continue; }
                int pc = pitchClass(n);
                if (pc < 0) throw std::runtime_error("bad note in chord: " + text.substr(r.i - 1, 8));
                keys.push_back(12 * (octave + 1) + pc + r.accidental());
            }
            ++r.i;
            int len = r.length(deflen);
            for (int k : keys) out.push_back({tick, len, k, vel});
            tick += len;
        } else {
            int pc = pitchClass(c);
            if (pc < 0) throw std::runtime_error("bad note list near: " + text.substr(r.i - 1, 12));
            // The accidental must be read before the length, as in "c+8". Octave 4 puts C at 12 *
            // 5 = 60.
            int key = 12 * (octave + 1) + pc + r.accidental();
            int len = r.length(deflen);
            out.push_back({tick, len, key, vel});
            tick += len;
        }
    }
    // Trailing rests are included, so a following passage can start from this tick.
    if (end) *end = tick;
    return out;
}

std::vector<Chord> chords(const std::string& text, int barTicks, int start) {
    std::vector<Chord> out;
    std::size_t pos = 0;
    int bar = 0;
    // The <= lets the last bar through; with no further '|' bend is the text size, and pos then
    // passes it. An empty bar adds no chord but still takes up its time.
    while (pos <= text.size()) {
        std::size_t bend = text.find('|', pos);
        if (bend == std::string::npos) bend = text.size();
        std::vector<std::string> names;
        std::string cur;
        for (std::size_t i = pos; i < bend; ++i) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                if (!cur.empty()) names.push_back(cur), cur.clear();
            } else cur += text[i];
        }
        if (!cur.empty()) names.push_back(cur);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::string& n = names[k];
            Chord c{};
            c.len = barTicks / static_cast<int>(names.size());
            // Counting from the bar's own start keeps rounding in the division above from building
            // up over bars.
            c.tick = start + bar * barTicks + static_cast<int>(k) * c.len;
            std::size_t i = 0;
            // Adding 11 modulo 12 lowers by a semitone without going negative: "Db" is (2 + 11) %
            // 12 = 1.
            c.root = (pitchClass(n[i++]) + 12) % 12;
            while (i < n.size() && (n[i] == '#' || n[i] == 'b')) c.root = (c.root + (n[i++] == '#' ? 1 : 11)) % 12;
            std::string q, slash;
            std::size_t sl = n.find('/', i);
            // The quality is what lies between root and slash, so "Am7/E" leaves "m7" here and E
            // for the bass.
            q = n.substr(i, sl == std::string::npos ? std::string::npos : sl - i);
            std::vector<int> iv;
            if (q.empty()) iv = {0, 4, 7};
            else if (q == "m") iv = {0, 3, 7};
            else if (q == "7") iv = {0, 4, 7, 10};
            else if (q == "maj7") iv = {0, 4, 7, 11};
            else if (q == "m7") iv = {0, 3, 7, 10};
            else if (q == "6") iv = {0, 4, 7, 9};
            else if (q == "m6") iv = {0, 3, 7, 9};
            else if (q == "dim") iv = {0, 3, 6, 9};
            else if (q == "m7b5") iv = {0, 3, 6, 10};
            else if (q == "aug") iv = {0, 4, 8};
            else if (q == "9") iv = {0, 4, 10, 14};
            else if (q == "sus4") iv = {0, 5, 7};
            else throw std::runtime_error("unknown chord: " + n);
            // Folding to one octave turns the ninth, 14, into 2; the order is no longer ascending,
            // which voicing() mends by sorting.
            for (int v : iv) c.tones.push_back((c.root + v) % 12);
            c.bass = c.root;
            if (sl != std::string::npos) {
                std::size_t j = sl + 1;
                c.bass = (pitchClass(n[j++]) + 12) % 12;
                while (j < n.size() && (n[j] == '#' || n[j] == 'b')) c.bass = (c.bass + (n[j++] == '#' ? 1 : 11)) % 12;
            }
            out.push_back(c);
        }
        ++bar;
        pos = bend + 1;
    }
    return out;
}

int near(int pc, int centre) {
    // The double modulo keeps the distance in 0..11 even if centre is below pc. For pc 5 and
    // centre 60 it is 7, giving 53; that is more than 5 away, so 65 is returned.
    int k = centre - ((centre - pc) % 12 + 12) % 12;  // at or below centre
    return centre - k > 5 ? k + 12 : k;
}

std::vector<int> voicing(const Chord& c, int centre) {
    std::vector<int> keys;
    for (int pc : c.tones) keys.push_back(near(pc, centre));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<Event> grid(int key, const std::string& steps, int stepTicks, int start, int times) {
    std::vector<Event> out;
    int tick = start;
    for (int n = 0; n < times; ++n)
        for (char c : steps) {
            // Spaces and bar marks take no time, so a rest needs some other character, such as
            // '.'.
            if (c == '|' || c == ' ') continue;
            int vel = c == 'X' ? 112 : c == 'x' ? 88 : c == 'o' ? 60 : 0;
            if (vel) out.push_back({tick, stepTicks, key, vel});
            tick += stepTicks;
        }
    return out;
}

namespace {

// Writes seven bits per byte, highest group first, with the top bit set on all but the last: 480
// becomes 0x83 0x60. Five bytes are enough for 32 bits.
void varLen(std::vector<std::uint8_t>& o, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
    while (n) o.push_back(buf[--n]);
}

void meta(std::vector<std::uint8_t>& o, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    varLen(o, 0);
    o.push_back(0xFF);
    o.push_back(type);
    varLen(o, static_cast<std::uint32_t>(data.size()));
    o.insert(o.end(), data.begin(), data.end());
}

// The big-endian length precedes the data, so each body is built in memory before it is written.
void chunk(std::ofstream& f, const char* id, const std::vector<std::uint8_t>& body) {
    f.write(id, 4);
    std::uint32_t n = static_cast<std::uint32_t>(body.size());
    for (int s = 24; s >= 0; s -= 8) f.put(static_cast<char>((n >> s) & 0xFF));
    f.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

void endTrack(std::vector<std::uint8_t>& o, std::uint32_t delta) {
    varLen(o, delta);
    o.push_back(0xFF);
    o.push_back(0x2F);
    o.push_back(0x00);
}

}  // namespace

bool writeMidi(const std::string& path, const Song& song) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    std::vector<std::uint8_t> head = {0, 1, 0, 0, kPpq >> 8, kPpq & 0xFF};
    std::size_t ntracks = song.tracks.size() + 1;
    head[2] = static_cast<std::uint8_t>(ntracks >> 8);
    head[3] = static_cast<std::uint8_t>(ntracks & 0xFF);
    chunk(f, "MThd", head);

    // The latest note end, used to make the tempo track and the note tracks end together.
    int last = 0;
    for (const Track& t : song.tracks)
        for (const Event& e : t.notes) last = std::max(last, e.tick + e.len);

    std::vector<std::uint8_t> tempo;
    // Microseconds per quarter note, 500000 at 120 bpm. It is stored in three bytes, so bpm must
    // be at least 4.
    std::uint32_t usq = static_cast<std::uint32_t>(60000000 / song.bpm);
    meta(tempo, 0x03, text("Tempo"));
    meta(tempo, 0x51, {static_cast<std::uint8_t>(usq >> 16), static_cast<std::uint8_t>(usq >> 8),
                       static_cast<std::uint8_t>(usq)});
    // The denominator is a power of two, so 2 means quarter-note beats.
    meta(tempo, 0x58, {static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8});
    endTrack(tempo, static_cast<std::uint32_t>(last));
    chunk(f, "MTrk", tempo);

    for (const Track& t : song.tracks) {
        std::vector<std::uint8_t> o;
        std::uint8_t ch = static_cast<std::uint8_t>(t.channel & 0x0F);
        meta(o, 0x03, text(t.name));
        auto ctl = [&](std::uint8_t c, int v) {
            varLen(o, 0);
            o.insert(o.end(), {static_cast<std::uint8_t>(0xB0 | ch), c, static_cast<std::uint8_t>(v & 0x7F)});
        };
        varLen(o, 0);
        o.insert(o.end(), {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(t.program & 0x7F)});
        ctl(7, t.volume);
        ctl(10, t.pan);
        ctl(91, 40);  // a little room

        struct Msg { int tick; bool on; int key, vel; };
        std::vector<Msg> msgs;
        for (const Event& e : t.notes) {
            // Keys outside 0..127 do not fit a MIDI data byte, so such notes are dropped, as are
            // empty ones.
            if (e.len <= 0 || e.key < 0 || e.key > 127) continue;
            int len = t.channel == 9 ? std::min(e.len, kPpq / 4) : std::max(1, e.len - 8);  // a breath between notes
            msgs.push_back({e.tick, true, e.key, e.vel});
            msgs.push_back({e.tick + len, false, e.key, 0});
        }
        // At equal ticks offs go before ons; otherwise the end of one note would silence a repeat
        // of the same key starting there, as with drum steps of 120 ticks.
        std::stable_sort(msgs.begin(), msgs.end(), [](const Msg& a, const Msg& b) {
            return a.tick != b.tick ? a.tick < b.tick : (!a.on && b.on);
        });
        int now = 0;
        for (const Msg& m : msgs) {
            // Deltas are unsigned, so this relies on the sort and on no event starting before tick
            // 0.
            varLen(o, static_cast<std::uint32_t>(m.tick - now));
            now = m.tick;
            // The velocity is kept at 1 or more because a note-on with velocity 0 counts as a
            // note-off.
            o.insert(o.end(), {static_cast<std::uint8_t>((m.on ? 0x90 : 0x80) | ch), static_cast<std::uint8_t>(m.key),
                               static_cast<std::uint8_t>(m.on ? std::clamp(m.vel, 1, 127) : 64)});
        }
        endTrack(o, static_cast<std::uint32_t>(std::max(0, last - now)));
        chunk(f, "MTrk", o);
    }
    return static_cast<bool>(f);
}

}  // namespace mid
