/*
 * Assembles a whole Motion-JPEG AVI in memory and writes it to disk in one pass at the end. Each
 * chunk stores its size ahead of its body, so the nested parts are built from the inside out:
 * stream headers, header list, frame data with its index, then the complete body. One pass over
 * the frames finds the largest for the buffer fields, and a second appends the pictures and
 * records where each one starts.
 */
#include "avi.h"

#include <algorithm>
#include <fstream>

namespace clip {

namespace {

struct Bytes {
    std::vector<std::uint8_t> b;
    // Low byte first, whatever the byte order of the machine: 0x1234 is stored as 34 12. Bits
    // above the lowest 16 are dropped.
    void u16(std::uint32_t v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
    // Takes exactly four characters and no terminator, so short names need their padding, as in
    // "AVI ".
    void fourcc(const char* s) { b.insert(b.end(), s, s + 4); }
    void bytes(const std::vector<std::uint8_t>& v) { b.insert(b.end(), v.begin(), v.end()); }
    // A chunk: id, size, body, padded to an even length.
    void chunk(const char* id, const std::vector<std::uint8_t>& body) {
        fourcc(id);
        u32(static_cast<std::uint32_t>(body.size()));
        bytes(body);
        // The pad byte is not counted in the size field. A body of 5 bytes is stored with size 5
        // but takes 8 + 5 + 1 = 14 bytes.
        if (body.size() % 2) b.push_back(0);
    }
    void list(const char* type, const std::vector<std::uint8_t>& body) {
        fourcc("LIST");
        // The list type counts towards the size, hence the 4. No padding is needed because the
        // lists here hold only chunks and lists of even length.
        u32(static_cast<std::uint32_t>(body.size() + 4));
        fourcc(type);
        bytes(body);
    }
};

}  // namespace

// The frame rate must not be zero, as it is a divisor below. Returns false if the file cannot be
// opened or a write fails.
bool writeAvi(const std::string& path, const AviClip& c) {
    const auto frames = static_cast<std::uint32_t>(c.frames.size());
    std::uint32_t largest = 0;
    for (const auto& f : c.frames) largest = std::max(largest, static_cast<std::uint32_t>(f.size()));

    Bytes avih;
    avih.u32(1000000 / c.fps);                 // microseconds per frame
    avih.u32(largest * c.fps);                 // max bytes per second
    avih.u32(0);                               // padding granularity
    avih.u32(0x10);                            // has an index
    avih.u32(frames);
    avih.u32(0);                               // initial frames
    avih.u32(1);                               // streams
    avih.u32(largest);                         // suggested buffer size
    avih.u32(static_cast<std::uint32_t>(c.width));
    avih.u32(static_cast<std::uint32_t>(c.height));
    for (int i = 0; i < 4; ++i) avih.u32(0);

    Bytes strh;
    strh.fourcc("vids");
    strh.fourcc("MJPG");
    strh.u32(0);  // flags
    strh.u16(0);  // priority
    strh.u16(0);  // language
    strh.u32(0);  // initial frames
    strh.u32(1);  // scale
    strh.u32(static_cast<std::uint32_t>(c.fps));  // rate: frames per second = rate / scale
    strh.u32(0);  // start
    strh.u32(frames);
    strh.u32(largest);
    strh.u32(0xFFFFFFFFu);  // quality: default
    strh.u32(0);            // sample size: varies
    // The last four 16-bit values are the target rectangle: left, top, right, bottom.
    strh.u16(0); strh.u16(0);
    strh.u16(static_cast<std::uint32_t>(c.width)); strh.u16(static_cast<std::uint32_t>(c.height));

    Bytes strf;  // BITMAPINFOHEADER
    strf.u32(40);
    strf.u32(static_cast<std::uint32_t>(c.width));
    strf.u32(static_cast<std::uint32_t>(c.height));
    strf.u16(1);   // planes
    strf.u16(24);  // bits per pixel
    strf.fourcc("MJPG");
    strf.u32(static_cast<std::uint32_t>(c.width * c.height * 3));
    strf.u32(0); strf.u32(0); strf.u32(0); strf.u32(0);

    Bytes strl;
    strl.chunk("strh", strh.b);
    strl.chunk("strf", strf.b);
    Bytes hdrl;
    hdrl.chunk("avih", avih.b);
    hdrl.list("strl", strl.b);

    // Index offsets count from the 'movi' type field, as players expect.
    Bytes movi, idx1;
    for (const auto& f : c.frames) {
        idx1.fourcc("00dc");
        idx1.u32(0x10);  // key frame
        // Must be taken before the frame is appended, while the buffer size still equals the start
        // of its chunk. The first offset is 4; after a frame of 5 bytes the next is 14 + 4 = 18.
        idx1.u32(static_cast<std::uint32_t>(movi.b.size() + 4));
        idx1.u32(static_cast<std::uint32_t>(f.size()));
        movi.chunk("00dc", f);
    }

    Bytes body;
    body.fourcc("AVI ");
    body.list("hdrl", hdrl.b);
    body.list("movi", movi.b);
    body.chunk("idx1", idx1.b);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write("RIFF", 4);
    // The body already includes the "AVI " type, so nothing is added; the 8 bytes of "RIFF" and
    // this size are not counted.
    const std::uint32_t n = static_cast<std::uint32_t>(body.b.size());
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((n >> (8 * i)) & 0xFF));
    out.write(reinterpret_cast<const char*>(body.b.data()), static_cast<std::streamsize>(body.b.size()));
    return static_cast<bool>(out);
}

}  // namespace clip
