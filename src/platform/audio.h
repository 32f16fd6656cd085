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
