// The stored form of the pictures of windows: premultiplied ARGB32 pixels
// behind a short header, compressed by the resource compiler. Nothing needs
// decoding when they load. The generator writes them, the program reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat::pixels {

constexpr char kMagic[4] = {'L', 'P', 'X', '1'};
// Magic, width and height (32 bits, little-endian), 4 bytes reserved.
constexpr std::size_t kHeader = 16;
// Beside the pictures, ":/pic/sizes": one line "name width height" per picture,
// so a picture's size is known before its pixels are unpacked.
constexpr const char* kListName = "sizes";

inline std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

// Whether the bytes hold a picture of that size.
inline bool fits(const std::uint8_t* data, std::size_t size, int w, int h) {
    return w > 0 && h > 0 && size == kHeader + std::size_t(w) * std::size_t(h) * 4 &&
           std::memcmp(data, kMagic, 4) == 0 && le32(data + 4) == std::uint32_t(w) && le32(data + 8) == std::uint32_t(h);
}

}  // namespace plat::pixels
