// A minimal Motion-JPEG AVI writer: one video stream, every frame a key frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace clip {

struct AviClip {
    int width, height, fps;
    std::vector<std::vector<std::uint8_t>> frames;  // JPEG bytes
};

bool writeAvi(const std::string& path, const AviClip& clip);

}  // namespace clip
