// Readers of the binary files the platform loads (the intro clip, WAV and MIDI
// files), working on bytes already in memory. Any bytes may come in: a damaged
// or hostile file gives an empty or shorter result, never a crash, a deep
// recursion or a range outside the bytes. The fuzzers in fuzz/ call them directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat::readers {

// An AVI clip whose video frames are JPEG pictures: where each frame's bytes
// lie, and the time of a frame from the main header.
struct ClipFrames {
    struct Range {
        std::size_t offset;
        std::size_t size;
    };
    std::vector<Range> frames;
    std::uint32_t usPerFrame = 66667;
};
ClipFrames readClip(const std::uint8_t* data, std::size_t size);

// The facts of a WAV file that can be played: its header checked against what
// the file holds. Nothing when the header is broken or the data would not fit.
struct WavFacts {
    std::uint16_t format;    // 1 PCM, 3 IEEE float
    std::uint16_t channels;  // 1 to 8
    std::uint32_t rate;      // 8000 to 192000 Hz
    std::uint16_t bits;
    std::size_t dataOffset;
    std::size_t dataSize;  // whole frames, within the file
    std::int64_t lengthMs;
};
std::optional<WavFacts> readWav(const std::uint8_t* data, std::size_t size);
// The same sound as a plain 44-byte-header WAV holding just what was checked,
// for the audio library to read.
std::vector<std::uint8_t> plainWav(const std::uint8_t* data, const WavFacts& facts);

// Duration in ms of a standard MIDI file from its tempo map; 0 when it cannot be read.
std::int64_t midiLength(const std::uint8_t* data, std::size_t size);

}  // namespace plat::readers
