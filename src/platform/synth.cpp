#include "synth.h"

#include <dlfcn.h>

#include <algorithm>
#include <fluidsynth.h>

#include "internal.h"
#include "mixer_api.h"

namespace plat::audio {

namespace {
// Half the output rate: the sound font's samples hold little above it, and
// the synthesizer and its reverb cost half as much.
constexpr int kSynthRate = 22050;
// SDL_mixer's own loudness for FluidSynth tunes at full volume.
constexpr double kGain = 1.2;
}  // namespace

struct Synth::Fluid {
#define LUMBO_FLUID_FUNCTIONS(F)                                                                                      \
    F(new_fluid_settings) F(delete_fluid_settings) F(fluid_settings_setnum) F(fluid_settings_setint) F(new_fluid_synth) \
    F(delete_fluid_synth) F(fluid_synth_sfload) F(fluid_synth_set_interp_method)                                    \
    F(fluid_synth_system_reset) F(fluid_synth_write_s16) F(fluid_synth_get_active_voice_count) F(new_fluid_player)  \
    F(delete_fluid_player) F(fluid_player_add_mem) F(fluid_player_set_loop) F(fluid_player_play) F(fluid_player_get_status)
#define LUMBO_DECLARE(name) decltype(&::name) name = nullptr;
    LUMBO_FLUID_FUNCTIONS(LUMBO_DECLARE)
#undef LUMBO_DECLARE
};

bool Synth::load() {
    if (fl_) return true;
    void* lib = dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return false;
    auto* f = new Fluid;
    bool all = true;
#define LUMBO_LOOK_UP(name) all = (f->name = reinterpret_cast<decltype(f->name)>(dlsym(lib, #name))) && all;
    LUMBO_FLUID_FUNCTIONS(LUMBO_LOOK_UP)
#undef LUMBO_LOOK_UP
    if (!all) {
        delete f;
        return false;
    }
    // FluidSynth loads a sound font in an OpenMP team as large as the
    // machine, whose threads then spin while they wait. OpenMP came with Qt,
    // before its settings could come from the environment; a team of one on
    // the audio thread, which loads the font, starts none.
    if (auto threads = reinterpret_cast<void (*)(int)>(dlsym(lib, "omp_set_num_threads"))) threads(1);
    fl_ = f;
    return true;
}

bool Synth::ready(const char* soundFont) {
    if (!fl_ || !soundFont || failed_) return false;
    if (!synth_) {
        fluid_settings_t* s = fl_->new_fluid_settings();
        fluid_synth_t* synth = nullptr;
        if (s) {
            fl_->fluid_settings_setnum(s, "synth.sample-rate", kSynthRate);
            fl_->fluid_settings_setnum(s, "synth.gain", kGain * kMixShare);
            fl_->fluid_settings_setint(s, "synth.cpu-cores", 1);
            // The tunes ask for a little reverb but no chorus.
            fl_->fluid_settings_setint(s, "synth.chorus.active", 0);
            // Only the instruments a tune chooses are read from the font, and kept in plain memory.
            fl_->fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
            fl_->fluid_settings_setint(s, "synth.lock-memory", 0);
            synth = fl_->new_fluid_synth(s);
        }
        if (!synth || fl_->fluid_synth_sfload(synth, soundFont, 1) == FLUID_FAILED) {
            // Not tried again: tunes play nothing.
            if (synth) fl_->delete_fluid_synth(synth);
            if (s) fl_->delete_fluid_settings(s);
            failed_ = true;
            return false;
        }
        // Straight lines between the samples: at half the output rate the
        // font's samples lose nothing to it, and every voice costs less.
        fl_->fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
        settings_ = s;
        synth_ = synth;
    }
    if (!stream_ && !doubled_) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (!mix_.Mix_QuerySpec(&freq, &format, &channels)) return false;
        doubled_ = freq == 2 * kSynthRate && format == AUDIO_S16SYS && channels == 2;
        if (!doubled_) stream_ = mix_.SDL_NewAudioStream(AUDIO_S16SYS, 2, kSynthRate, format, Uint8(channels), freq);
    }
    return doubled_ || stream_;
}

// From the bytes the player read, never the file again: it may be another by now.
bool Synth::play(const detail::FileBytes& midi, const char* soundFont) {
    stop();
    if (!ready(soundFont)) return false;
    auto* synth = static_cast<fluid_synth_t*>(synth_);
    fluid_player_t* p = fl_->new_fluid_player(synth);
    if (!p) return false;
    if (fl_->fluid_player_add_mem(p, midi.data(), midi.size()) != FLUID_OK) {
        fl_->delete_fluid_player(p);
        return false;
    }
    fl_->fluid_player_set_loop(p, 1);
    fl_->fluid_player_play(p);
    player_ = p;
    if (stream_) mix_.SDL_AudioStreamClear(stream_);
    carried_ = false;
    mix_.Mix_HookMusic(&Synth::render, this);
    return true;
}

void Synth::stop() {
    if (!player_) return;
    // Once unhooked, the mixer no longer renders this: the player can go.
    mix_.Mix_HookMusic(nullptr, nullptr);
    fl_->delete_fluid_player(static_cast<fluid_player_t*>(player_));
    player_ = nullptr;
    fl_->fluid_synth_system_reset(static_cast<fluid_synth_t*>(synth_));
}

void Synth::deviceClosing() {
    stop();
    if (stream_) mix_.SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
    doubled_ = false;
}

namespace {
// Twice the rate: each input frame, then the frame halfway to the next one,
// from the four frames around it (a cubic half-band filter). The output lags
// the input by two frames.
void doubleRate(short (&last)[3][2], const short* in, int frames, short* out) {
    for (int i = 0; i < frames; ++i, in += 2, out += 4)
        for (int c = 0; c < 2; ++c) {
            const int a = last[0][c], b = last[1][c], d = last[2][c], e = in[c];
            const int mid = (9 * (b + d) - a - e) / 16;
            out[c] = short(b);
            out[2 + c] = short(mid < -32768 ? -32768 : mid > 32767 ? 32767 : mid);
            last[0][c] = short(b);
            last[1][c] = short(d);
            last[2][c] = short(e);
        }
}
}  // namespace

bool Synth::more(int frames) {
    auto* synth = static_cast<fluid_synth_t*>(synth_);
    if (fl_->fluid_player_get_status(static_cast<fluid_player_t*>(player_)) != FLUID_PLAYER_PLAYING &&
        fl_->fluid_synth_get_active_voice_count(synth) == 0)
        return false;
    return fl_->fluid_synth_write_s16(synth, frames, block_, 0, 2, block_, 1, 2) == FLUID_OK;
}

// On the mixer's thread, which holds the device meanwhile. The buffer is
// silence; the tune is written over it, and nothing is rendered once it has
// ended and its last note has died away.
void Synth::render(void* self, unsigned char* bytes, int size) {
    Synth& s = *static_cast<Synth*>(self);
    constexpr int kBlock = int(sizeof s.block_ / sizeof s.block_[0] / 2);
    if (!s.doubled_) {
        while (size > 0) {
            const int got = s.mix_.SDL_AudioStreamGet(s.stream_, bytes, size);
            if (got < 0) return;
            bytes += got;
            size -= got;
            if (got == 0 && (!s.more(kBlock) || s.mix_.SDL_AudioStreamPut(s.stream_, s.block_, int(sizeof s.block_)) != 0))
                return;
        }
        return;
    }
    auto* out = reinterpret_cast<short*>(bytes);
    int frames = size / 4;
    if (s.carried_ && frames > 0) {
        out[0] = s.carry_[0];
        out[1] = s.carry_[1];
        out += 2;
        --frames;
        s.carried_ = false;
    }
    while (frames >= 2) {
        const int n = std::min(kBlock, frames / 2);
        if (!s.more(n)) return;
        doubleRate(s.last_, s.block_, n, out);
        out += 4 * n;
        frames -= 2 * n;
    }
    if (frames == 1 && s.more(1)) {
        doubleRate(s.last_, s.block_, 1, s.twice_);
        out[0] = s.twice_[0];
        out[1] = s.twice_[1];
        s.carry_[0] = s.twice_[2];
        s.carry_[1] = s.twice_[3];
        s.carried_ = true;
    }
}

}  // namespace plat::audio
