// The functions of SDL2_mixer (and of SDL through it) that the audio thread
// calls, looked up by name once the library is opened at run time.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace plat::audio {

#define LUMBO_MIXER_FUNCTIONS(F)                                                                                 \
    F(SDL_SetHint) F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_GetCurrentAudioDriver) F(SDL_RWFromConstMem) \
    F(SDL_NewAudioStream) F(SDL_AudioStreamPut) F(SDL_AudioStreamGet) F(SDL_AudioStreamClear)                   \
    F(SDL_FreeAudioStream) F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_QuerySpec) F(Mix_AllocateChannels)         \
    F(Mix_LoadWAV_RW) F(Mix_FreeChunk) F(Mix_PlayChannelTimed) F(Mix_HaltChannel) F(Mix_GetChunk) F(Mix_HookMusic) \
    F(Mix_Volume) F(Mix_SetPostMix)

// Each source (a sound, the tune) enters the mixer at a quarter of its level,
// so that four at full scale add up without the mixer's sum saturating; the
// finished mix then goes through the Limiter (audio.h).
constexpr int kMixVolume = MIX_MAX_VOLUME / 4;
constexpr double kMixShare = 0.25;

struct MixerApi {
#define LUMBO_DECLARE(name) decltype(&::name) name = nullptr;
    LUMBO_MIXER_FUNCTIONS(LUMBO_DECLARE)
#undef LUMBO_DECLARE
    // Opens the library; false when it or a function is missing.
    bool load();
};

}  // namespace plat::audio
