/*
 * Writes float samples as a mono 16-bit PCM WAV file: a 44-byte header, then one integer per
 * sample, with numbers stored low byte first.
 */
#include <cmath>
#include <cstdio>
#include <fstream>

#include "synth.h"

namespace snd {

namespace {
void put16(std::ofstream& f, std::uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool writeWav(const std::string& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const std::uint32_t data = static_cast<std::uint32_t>(b.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36.
    put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, data);
    for (float v : b) {
        // Clamped first, since a louder sample would wrap round in 16 bits; 1.0 becomes 32767.
        double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
    }
    return static_cast<bool>(f);
}

}  // namespace snd
