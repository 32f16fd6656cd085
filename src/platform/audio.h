// The audio stack behind the multimedia player: SDL2_mixer, loaded when the
// program starts and driven on a thread of its own. Loading the library and
// its dependencies, opening the device, converting a sound and loading the
// sound font for a tune never hold up the user interface; a command reaches
// the mixer within moments, in the order it was given. Platform use only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "readers.h"

namespace plat::detail {
class FileBytes;
}

namespace plat::audio {

// The last step of the mix, on the mixer's thread. The sources entered it at a
// quarter of their level (kMixVolume); their sum is doubled, so each sounds at
// half its own level and a sound over a tune has room below full scale, and
// whatever would still pass 90 % of it is held back at once and let go again
// smoothly: nothing ever clips.
class Limiter {
public:
    static constexpr double kMakeUp = 2;
    static constexpr int kCeiling = 29490;  // 90 % of full scale
    // Interleaved 16-bit samples of `channels` channels, changed in place.
    void process(std::int16_t* samples, int count, int channels);

private:
    double gain_ = 1;
};

// Starts loading the audio library on its thread (once; every call below starts it too).
void start();

// One sound as the mixer holds it. A player owns it from load to release.
struct Voice;
// A WAV file whose header was checked; the mixer gets the plain copy of what
// was checked, made on the audio thread.
std::shared_ptr<Voice> loadWave(std::shared_ptr<const detail::FileBytes> file, const readers::WavFacts& facts);
// A MIDI file as it was read, handed to the synthesizer (with the sound font) when it is first played.
std::shared_ptr<Voice> loadMusic(std::shared_ptr<const detail::FileBytes> file);
// Plays from the start; music stops any other music first.
void play(const std::shared_ptr<Voice>& v);
void halt(const std::shared_ptr<Voice>& v);
// Halts it and frees what the mixer holds of it.
void release(std::shared_ptr<Voice> v);

}  // namespace plat::audio
