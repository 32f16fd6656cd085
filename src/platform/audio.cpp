// SDL2_mixer on a thread of its own. The library is opened with dlopen, so the
// program starts without the dozens of libraries it pulls in (FluidSynth and
// its sound servers among them); a machine without it plays nothing.
#include "audio.h"

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "internal.h"
#include "media.h"
#include "mixer_api.h"
#include "synth.h"

namespace plat::audio {

struct Voice {
    // Touched on the audio thread only.
    std::vector<std::uint8_t> wave;  // until loaded
    std::shared_ptr<const detail::FileBytes> music;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
};

bool MixerApi::load() {
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return false;
    bool all = true;
#define LUMBO_LOOK_UP(name) all = (name = reinterpret_cast<decltype(name)>(dlsym(lib, #name))) && all;
    LUMBO_MIXER_FUNCTIONS(LUMBO_LOOK_UP)
#undef LUMBO_LOOK_UP
    return all;
}

// A tenth of a second, at the output rate asked for, for the gain to come
// most of the way back after a peak.
const double kRelease = 1 - std::exp(-1.0 / (0.1 * 44100));

void Limiter::process(std::int16_t* samples, int count, int channels) {
    for (int i = 0; i + channels <= count; i += channels) {
        int peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(int(samples[i + c])));
        const double raised = peak * kMakeUp;
        if (raised * gain_ > kCeiling) gain_ = kCeiling / raised;
        for (int c = 0; c < channels; ++c)
            samples[i + c] = std::int16_t(std::lround(samples[i + c] * kMakeUp * gain_));
        gain_ += (1 - gain_) * kRelease;
    }
}

namespace {

const char* soundFont() {
    static const char* fonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
    for (const char* f : fonts)
        if (std::ifstream(f).good()) return f;
    return nullptr;
}

class Engine {
public:
    Engine() {
        std::thread([this] { run(); }).detach();
        post([this] { loaded_ = mix_.load(); });
    }

    // Commands wait only when many are queued already, so a flood of them
    // cannot take memory without bound.
    void post(std::function<void()> job) {
        std::unique_lock lock(m_);
        roomy_.wait(lock, [this] { return jobs_.size() < 256; });
        jobs_.push_back(std::move(job));
        ready_.notify_one();
    }
    // Runs the job and waits for it.
    void call(std::function<void()> job) {
        std::mutex done;
        std::condition_variable cv;
        bool fertig = false;
        post([&] {
            job();
            std::lock_guard g(done);
            fertig = true;
            cv.notify_one();
        });
        std::unique_lock lock(done);
        cv.wait(lock, [&] { return fertig; });
    }

    // ---- on the audio thread ----
    bool open() {
        if (state_ == State::Unopened) {
            state_ = State::Unavailable;
            if (!loaded_) return false;
            // SDL would otherwise swallow SIGINT and SIGTERM into events nobody reads.
            mix_.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (mix_.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                if (mix_.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) {
                    mix_.Mix_AllocateChannels(16);
                    mix_.Mix_Volume(-1, kMixVolume);
                    int freq = 0;
                    Uint16 format = 0;
                    if (mix_.Mix_QuerySpec(&freq, &format, &channels_) && format == AUDIO_S16SYS && channels_ > 0)
                        mix_.Mix_SetPostMix(&Engine::postMix, this);
                    state_ = State::Open;
                    const char* driver = mix_.SDL_GetCurrentAudioDriver();
                    discarding_ = driver && std::string(driver) == "dummy";
                } else {
                    mix_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
                }
            }
        }
        return state_ == State::Open;
    }

    void close() {
        if (state_ == State::Open) {
            mix_.Mix_HaltChannel(-1);
            mix_.Mix_SetPostMix(nullptr, nullptr);
            synth_.deviceClosing();
            playingMusic_ = nullptr;
            mix_.Mix_CloseAudio();
            mix_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        state_ = State::Unopened;
    }

    void loadWave(Voice& v) {
        if (open()) v.chunk = mix_.Mix_LoadWAV_RW(mix_.SDL_RWFromConstMem(v.wave.data(), int(v.wave.size())), 1);
        v.wave = {};
    }

    void play(Voice& v) {
        if (v.music) {
            if (playingMusic_ && playingMusic_ != &v) halt(*playingMusic_);
            // The dummy driver throws the output away: no tune need be synthesized.
            if (open() && !discarding_ && synth_.load() && synth_.play(*v.music, soundFont())) playingMusic_ = &v;
        } else if (v.chunk) {
            v.channel = mix_.Mix_PlayChannelTimed(-1, v.chunk, 0, -1);
        }
    }

    void halt(Voice& v) {
        if (v.channel >= 0 && v.chunk && mix_.Mix_GetChunk(v.channel) == v.chunk) mix_.Mix_HaltChannel(v.channel);
        v.channel = -1;
        if (playingMusic_ == &v) {
            synth_.stop();
            playingMusic_ = nullptr;
        }
    }

    void free(Voice& v) {
        halt(v);
        if (v.chunk) mix_.Mix_FreeChunk(v.chunk);
        v.chunk = nullptr;
    }

private:
    // On the mixer's thread.
    static void postMix(void* self, Uint8* stream, int bytes) {
        auto& e = *static_cast<Engine*>(self);
        e.limiter_.process(reinterpret_cast<std::int16_t*>(stream), bytes / 2, e.channels_);
    }

    void run() {
        pthread_setname_np(pthread_self(), "lumbo-audio");
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
                roomy_.notify_all();
            }
            job();
        }
    }

    enum class State { Unopened, Open, Unavailable };
    MixerApi mix_;
    Synth synth_{mix_};
    bool loaded_ = false;
    State state_ = State::Unopened;
    bool discarding_ = false;
    Voice* playingMusic_ = nullptr;  // only one piece of music plays at a time
    int channels_ = 0;
    Limiter limiter_;  // the mixer's thread's only

    std::mutex m_;
    std::condition_variable ready_, roomy_;
    std::deque<std::function<void()>> jobs_;
};

// Lives as long as the process: its thread may still wait for a command at exit.
Engine& engine() {
    static Engine* e = new Engine();
    return *e;
}

}  // namespace

void start() { engine(); }

std::shared_ptr<Voice> loadWave(std::shared_ptr<const detail::FileBytes> file, const readers::WavFacts& facts) {
    auto v = std::make_shared<Voice>();
    engine().post([v, file = std::move(file), facts] {
        v->wave = readers::plainWav(file->data(), facts);
        engine().loadWave(*v);
    });
    return v;
}

std::shared_ptr<Voice> loadMusic(std::shared_ptr<const detail::FileBytes> file) {
    auto v = std::make_shared<Voice>();
    v->music = std::move(file);
    return v;
}

void play(const std::shared_ptr<Voice>& v) {
    engine().post([v] { engine().play(*v); });
}

void halt(const std::shared_ptr<Voice>& v) {
    engine().post([v] { engine().halt(*v); });
}

void release(std::shared_ptr<Voice> v) {
    if (v) engine().post([v] { engine().free(*v); });
}

bool available() {
    bool open = false;
    engine().call([&] { open = engine().open(); });
    return open;
}

void shutdown() {
    engine().call([] { engine().close(); });
}

}  // namespace plat::audio
