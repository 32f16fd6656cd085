// The multimedia player on SDL2_mixer. Position and length run on the game
// clock, so the end of a piece is seen the same way on the virtual clock.
#include "media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "readers.h"
#include "system.h"
#include "ui.h"

namespace plat {

namespace {

enum class AudioState { Unopened, Open, Unavailable };
AudioState audioState = AudioState::Unopened;
bool discarding = false;  // the dummy driver throws the output away: no tune need be synthesized

const char* soundFont() {
    static const char* fonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
    for (const char* f : fonts)
        if (std::ifstream(f).good()) return f;
    return nullptr;
}

bool openAudio() {
    if (audioState == AudioState::Unopened) {
        audioState = AudioState::Unavailable;
        if (const char* sf = soundFont()) setenv("SDL_SOUNDFONTS", sf, 0);
        // SDL would otherwise swallow SIGINT and SIGTERM into events nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            Mix_Init(MIX_INIT_MID);
            if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) {
                Mix_AllocateChannels(16);
                if (const char* sf = soundFont()) Mix_SetSoundFonts(sf);
                audioState = AudioState::Open;
                const char* driver = SDL_GetCurrentAudioDriver();
                discarding = driver && std::string(driver) == "dummy";
            } else {
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return audioState == AudioState::Open;
}

bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower((unsigned char)s[s.size() - suffix.size() + i]) != suffix[i]) return false;
    return true;
}

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct MMControl::Impl {
    std::string path;
    bool midi = false;
    std::int64_t length = 0;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    int channel = -1;
    bool started = false;
    bool ended = false;
    Millis start = 0;

    ~Impl() { release(); }
    void loadWave(const std::vector<std::uint8_t>& bytes);
    void halt();
    void release() {
        halt();
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
};

// The audio library sees only a header that was checked against the file, and
// the length is what it decoded: a damaged header can neither make it allocate
// without bound nor make a wait last for hours. A sound that does not load
// takes no time. Without audio output the checked header gives the length.
void MMControl::Impl::loadWave(const std::vector<std::uint8_t>& bytes) {
    const auto facts = readers::readWav(bytes.data(), bytes.size());
    if (!facts) return;
    if (!openAudio()) {
        length = facts->lengthMs;
        return;
    }
    const std::vector<std::uint8_t> plain = readers::plainWav(bytes.data(), *facts);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(plain.data(), int(plain.size())), 1);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0) return;
    const std::int64_t frameBytes = std::int64_t(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frameBytes <= 0) return;
    const std::int64_t frames = std::int64_t(chunk->alen) / frameBytes;
    length = (frames * 1000 + freq / 2) / freq;
}

namespace {
MMControl::Impl* musicOwner = nullptr;  // only one piece of music plays at a time
}

void MMControl::Impl::halt() {
    if (channel >= 0 && chunk && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
    channel = -1;
    if (musicOwner == this) {
        if (music) Mix_HaltMusic();
        musicOwner = nullptr;
    }
    if (started) ended = true;
}

MMControl::MMControl(std::string name, Form* owner) : name_(std::move(name)) {}

MMControl::~MMControl() = default;

void MMControl::command(const std::string& cmdIn) {
    std::string cmd;
    for (char c : cmdIn) cmd += char(std::tolower((unsigned char)c));
    const bool waitThis = wait_;
    wait_ = false;
    if (cmd == "open") {
        if (impl_) return;
        const std::string real = mapPath(fileName_);
        const auto bytes = readAll(real);
        if (bytes.empty()) return;
        auto impl = std::make_unique<Impl>();
        impl->path = real;
        impl->midi = endsWithNoCase(real, ".mid") || endsWithNoCase(real, ".midi");
        if (impl->midi) impl->length = readers::midiLength(bytes.data(), bytes.size());
        else impl->loadWave(bytes);
        impl_ = std::move(impl);
        last_ = "open";
    } else if (cmd == "play") {
        if (!impl_ || impl_->started) return;
        Impl& im = *impl_;
        im.started = true;
        im.start = now();
        last_ = "play";
        if (im.midi) {
            if (musicOwner && musicOwner != &im) musicOwner->halt();
            musicOwner = &im;
            if (!im.music && openAudio() && !discarding) im.music = Mix_LoadMUS(im.path.c_str());
            if (im.music) Mix_PlayMusic(im.music, 1);
        } else if (im.chunk) {
            im.channel = Mix_PlayChannel(-1, im.chunk, 0);
        }
        // The player may be closed meanwhile; nothing of it is touched after the wait.
        if (waitThis && im.length > 0) waitBlocked(im.length);
    } else if (cmd == "stop") {
        if (impl_) impl_->halt();
        last_ = "stop";
    } else if (cmd == "close") {
        if (!impl_) return;
        impl_.reset();
        last_ = "close";
    }
}

bool MMControl::isOpen() const { return impl_ != nullptr; }

bool MMControl::isPlaying() const {
    return impl_ && impl_->started && !impl_->ended && now() - impl_->start < impl_->length;
}

std::int64_t MMControl::position() const {
    if (!impl_) return -1;  // a closed player is at no end, so nothing restarts over another tune
    if (!impl_->started) return 0;
    if (impl_->ended) return impl_->length;
    return std::min<std::int64_t>(now() - impl_->start, impl_->length);
}

std::int64_t MMControl::length() const { return impl_ ? impl_->length : 0; }

namespace audio {

bool available() { return openAudio(); }

std::int64_t soundLength(const std::string& realPath) {
    const auto bytes = readAll(realPath);
    if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "MThd")
        return readers::midiLength(bytes.data(), bytes.size());
    const auto facts = readers::readWav(bytes.data(), bytes.size());
    return facts ? facts->lengthMs : 0;
}

void shutdown() {
    if (audioState != AudioState::Open) {
        audioState = AudioState::Unopened;
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musicOwner = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioState = AudioState::Unopened;
}

}  // namespace audio

}  // namespace plat
