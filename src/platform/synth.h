// The tunes: FluidSynth driven directly, its output handed to the mixer as its
// music. One synthesizer, with the sound font loaded once for the whole run,
// running at half the output rate with its reverb on one thread, and doubled
// to the output rate here. Driven from the audio thread (audio.cpp); the
// mixer's own thread renders it.
#pragma once

#include <string>

struct _SDL_AudioStream;

namespace plat::detail {
class FileBytes;
}

namespace plat::audio {

struct MixerApi;

class Synth {
public:
    explicit Synth(const MixerApi& mix) : mix_(mix) {}
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    // False when FluidSynth cannot be loaded: tunes then play nothing.
    bool load();
    // Starts the tune from its beginning in place of any other; false when it cannot play.
    bool play(const detail::FileBytes& midi, const char* soundFont);
    void stop();
    // Before the device closes; the sound font stays loaded.
    void deviceClosing();

private:
    static void render(void* self, unsigned char* out, int bytes);
    bool ready(const char* soundFont);
    // Renders frames of the tune into block_; false once it has died away.
    bool more(int frames);
    const MixerApi& mix_;
    struct Fluid;
    Fluid* fl_ = nullptr;
    bool failed_ = false;  // no sound font could be loaded
    void* settings_ = nullptr;
    void* synth_ = nullptr;
    void* player_ = nullptr;
    // To the output rate: doubled here, or by SDL for an unusual device.
    bool doubled_ = false;
    _SDL_AudioStream* stream_ = nullptr;
    short last_[3][2] = {};  // the latest input frames, for doubling
    short carry_[2] = {};    // an output frame made but not yet handed out
    bool carried_ = false;
    short block_[2 * 512];
    short twice_[2 * 2];
};

}  // namespace plat::audio
