// Building blocks of the RIFF files tests make (WAV sounds, AVI clips).
#pragma once

#include <cstdint>
#include <string>

inline void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 255);
}

// A chunk: its id, its size, its body, padded to an even length.
inline std::string chunk(const std::string& id, const std::string& body) {
    std::string s = id;
    put32(s, std::uint32_t(body.size()));
    s += body;
    if (body.size() & 1) s += '\0';
    return s;
}
