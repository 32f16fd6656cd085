#include "readers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace plat::readers {

namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t be32(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t((p[0] << 8) | p[1]); }

bool isId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The end of a chunk's body, never past the end of what holds it.
std::size_t bodyEnd(std::size_t body, std::uint32_t size, std::size_t limit) {
    return size > limit - body ? limit : body + size;
}

// Whole milliseconds of a double, saturated (a tempo map can describe years).
std::int64_t toMs(double ms) {
    if (!(ms > 0)) return 0;
    if (ms >= double(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(ms);
}

}  // namespace

// Nested lists are walked with a stack of their own, so no nesting can exhaust
// the program's stack.
ClipFrames readClip(const std::uint8_t* b, std::size_t n) {
    ClipFrames clip;
    if (n < 12 || !isId(b, "RIFF") || !isId(b + 8, "AVI ")) return clip;
    struct Level {
        std::size_t at, end;
        bool inMovie;
    };
    std::vector<Level> levels{{12, bodyEnd(8, le32(b + 4), n), false}};
    while (!levels.empty()) {
        Level& lv = levels.back();
        if (lv.end - std::min(lv.at, lv.end) < 8) {
            levels.pop_back();
            continue;
        }
        const std::uint8_t* id = b + lv.at;
        const std::uint32_t size = le32(id + 4);
        const std::size_t body = lv.at + 8;
        const std::size_t end = bodyEnd(body, size, lv.end);
        const bool inMovie = lv.inMovie;
        // The next chunk of this level (past the end when the size claims more than is left).
        lv.at = end < lv.end ? end + (size & 1) : lv.end;
        if (isId(id, "LIST") && end - body >= 4) {
            levels.push_back({body + 4, end, inMovie || isId(b + body, "movi")});
        } else if (isId(id, "avih") && end - body >= 4) {
            if (std::uint32_t us = le32(b + body)) clip.usPerFrame = us;
        } else if (inMovie && (std::memcmp(id + 2, "dc", 2) == 0 || std::memcmp(id + 2, "db", 2) == 0)) {
            if (end > body) clip.frames.push_back({body, end - body});
        }
    }
    return clip;
}

std::optional<WavFacts> readWav(const std::uint8_t* b, std::size_t n) {
    if (n < 12 || !isId(b, "RIFF") || !isId(b + 8, "WAVE")) return std::nullopt;
    std::optional<WavFacts> fmt;
    for (std::size_t at = 12; n - at >= 8;) {
        const std::uint8_t* id = b + at;
        const std::uint32_t size = le32(id + 4);
        const std::size_t body = at + 8;
        if (isId(id, "fmt ")) {
            // One format, before the data, as the audio library reads it.
            if (fmt || size < 16 || size > n - body) return std::nullopt;
            const std::uint8_t* f = b + body;
            WavFacts w{le16(f), le16(f + 2), le32(f + 4), le16(f + 14), 0, 0, 0};
            const std::uint16_t blockAlign = le16(f + 12);
            if (w.format == 0xFFFE) {  // extensible: the plain format is in the sub-format's first bytes
                if (size < 40) return std::nullopt;
                w.format = le16(f + 24);
            }
            const bool pcm = w.format == 1 && (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32);
            const bool flt = w.format == 3 && (w.bits == 32 || w.bits == 64);
            if (!(pcm || flt) || w.channels < 1 || w.channels > 8 || w.rate < 8000 || w.rate > 192000 ||
                blockAlign != w.channels * (w.bits / 8))
                return std::nullopt;
            fmt = w;
        } else if (isId(id, "data")) {
            if (!fmt || size > n - body) return std::nullopt;
            const std::size_t frame = std::size_t(fmt->channels) * (fmt->bits / 8);
            fmt->dataOffset = body;
            fmt->dataSize = size / frame * frame;
            fmt->lengthMs = std::int64_t(fmt->dataSize / frame * 1000 / fmt->rate);
            return fmt;
        }
        if (size > n - body) break;
        at = body + size + (size & 1);
        if (at > n) break;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> plainWav(const std::uint8_t* b, const WavFacts& w) {
    const std::uint32_t blockAlign = std::uint32_t(w.channels) * (w.bits / 8);
    std::uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
    auto put = [&h](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    put(4, std::uint32_t(36 + w.dataSize), 4);
    put(20, w.format, 2);
    put(22, w.channels, 2);
    put(24, w.rate, 4);
    put(28, w.rate * blockAlign, 4);
    put(32, blockAlign, 2);
    put(34, w.bits, 2);
    std::memcpy(h + 36, "data", 4);
    put(40, std::uint32_t(w.dataSize), 4);
    std::vector<std::uint8_t> out(sizeof h + w.dataSize);
    std::memcpy(out.data(), h, sizeof h);
    if (w.dataSize) std::memcpy(out.data() + sizeof h, b + w.dataOffset, w.dataSize);
    return out;
}

std::int64_t midiLength(const std::uint8_t* b, std::size_t n) {
    if (n < 14 || !isId(b, "MThd")) return 0;
    const std::uint32_t hlen = be32(b + 4);
    const int tracks = be16(b + 10);
    const std::uint16_t division = be16(b + 12);
    struct Tempo {
        std::uint64_t tick;
        std::uint32_t usPerQuarter;
    };
    std::vector<Tempo> tempos;
    std::uint64_t endTick = 0;
    std::size_t at = hlen > n - 8 ? n : 8 + std::size_t(hlen);
    for (int t = 0; t < tracks && n - at >= 8;) {
        const std::uint32_t len = be32(b + at + 4);
        const bool isTrack = isId(b + at, "MTrk");
        std::size_t p = at + 8;
        const std::size_t end = bodyEnd(p, len, n);
        at = end;
        if (!isTrack) continue;
        ++t;
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        auto varLen = [&](std::uint64_t& v) {
            v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                const std::uint8_t c = b[p++];
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return true;
            }
            return false;
        };
        while (p < end) {
            std::uint64_t delta;
            if (!varLen(delta)) break;
            tick += delta;
            if (p >= end) break;
            std::uint8_t c = b[p];
            if (c & 0x80) {
                ++p;
                if (c < 0xF0) status = c;
            } else if (!status) {
                break;
            } else {
                c = status;
            }
            if (c == 0xFF) {
                if (p >= end) break;
                const std::uint8_t type = b[p++];
                std::uint64_t len2;
                if (!varLen(len2) || len2 > end - p) break;
                if (type == 0x51 && len2 == 3) tempos.push_back({tick, (std::uint32_t(b[p]) << 16) | (b[p + 1] << 8) | b[p + 2]});
                p += len2;
                if (type == 0x2F) break;
            } else if (c == 0xF0 || c == 0xF7) {
                std::uint64_t len2;
                if (!varLen(len2) || len2 > end - p) break;
                p += len2;
            } else {
                const int hi = c & 0xF0;
                p += std::min<std::size_t>(end - p, (hi == 0xC0 || hi == 0xD0) ? 1 : 2);
            }
        }
        endTick = std::max(endTick, tick);
    }
    if (division & 0x8000) {
        const int fps = -std::int8_t(division >> 8);
        const int perFrame = division & 0xFF;
        if (fps <= 0 || !perFrame) return 0;
        return toMs(double(endTick) * 1000.0 / (double(fps) * perFrame));
    }
    if (!division) return 0;
    std::stable_sort(tempos.begin(), tempos.end(), [](const Tempo& a, const Tempo& x) { return a.tick < x.tick; });
    double us = 0;
    std::uint64_t lastTick = 0;
    std::uint32_t tempo = 500000;
    for (const Tempo& tp : tempos) {
        if (tp.tick >= endTick) break;
        us += double(tp.tick - lastTick) * tempo / division;
        lastTick = tp.tick;
        tempo = tp.usPerQuarter;
    }
    us += double(endTick - lastTick) * tempo / division;
    return toMs(us / 1000.0);
}

}  // namespace plat::readers
