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

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t be32(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t((p[0] << 8) | p[1]); }

std::int64_t wavLength(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return 0;
    std::uint32_t rate = 0, channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = le32(&b[at + 4]);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            channels = le16(&b[body + 2]);
            rate = le32(&b[body + 4]);
            bits = le16(&b[body + 14]);
        } else if (id == "data") {
            const std::uint64_t frameBytes = std::uint64_t(channels) * ((bits + 7) / 8);
            if (!rate || !frameBytes) return 0;
            const std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - body);
            return std::int64_t(bytes * 1000 / (frameBytes * rate));
        }
        at = body + size + (size & 1);
    }
    return 0;
}

// A standard MIDI file's duration from its tempo map.
std::int64_t midiLength(const std::vector<std::uint8_t>& b) {
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd") return 0;
    const std::uint32_t hlen = be32(&b[4]);
    const int tracks = be16(&b[10]);
    const std::uint16_t division = be16(&b[12]);
    struct Tempo { std::uint64_t tick; std::uint32_t usPerQuarter; };
    std::vector<Tempo> tempos;
    std::uint64_t endTick = 0;
    size_t at = 8 + size_t(hlen);
    for (int t = 0; t < tracks && at + 8 <= b.size(); ++t) {
        const std::uint32_t len = be32(&b[at + 4]);
        const bool isTrack = std::string(b.begin() + at, b.begin() + at + 4) == "MTrk";
        size_t p = at + 8;
        const size_t end = std::min(b.size(), p + size_t(len));
        at = p + len;
        if (!isTrack) { --t; continue; }
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        auto varLen = [&](std::uint64_t& v) {
            v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                const std::uint8_t c = b[p++];
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return true;
            }
            return false;
        };
        while (p < end) {
            std::uint64_t delta;
            if (!varLen(delta)) break;
            tick += delta;
            if (p >= end) break;
            std::uint8_t c = b[p];
            if (c & 0x80) {
                ++p;
                if (c < 0xF0) status = c;
            } else if (!status) {
                break;
            } else {
                c = status;
            }
            if (c == 0xFF) {
                if (p >= end) break;
                const std::uint8_t type = b[p++];
                std::uint64_t n;
                if (!varLen(n) || p + n > end) break;
                if (type == 0x51 && n == 3) tempos.push_back({tick, (std::uint32_t(b[p]) << 16) | (b[p + 1] << 8) | b[p + 2]});
                p += n;
                if (type == 0x2F) break;
            } else if (c == 0xF0 || c == 0xF7) {
                std::uint64_t n;
                if (!varLen(n) || p + n > end) break;
                p += n;
            } else {
                const int hi = c & 0xF0;
                p += (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
            }
        }
        endTick = std::max(endTick, tick);
    }
    if (division & 0x8000) {
        const int fps = -std::int8_t(division >> 8);
        const int perFrame = division & 0xFF;
        if (fps <= 0 || !perFrame) return 0;
        return std::int64_t(endTick * 1000 / (std::uint64_t(fps) * perFrame));
    }
    if (!division) return 0;
    std::stable_sort(tempos.begin(), tempos.end(), [](auto& a, auto& x) { return a.tick < x.tick; });
    double us = 0;
    std::uint64_t lastTick = 0;
    std::uint32_t tempo = 500000;
    for (const Tempo& tp : tempos) {
        if (tp.tick >= endTick) break;
        us += double(tp.tick - lastTick) * tempo / division;
        lastTick = tp.tick;
        tempo = tp.usPerQuarter;
    }
    us += double(endTick - lastTick) * tempo / division;
    return std::int64_t(us / 1000.0);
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
    void halt();
    void release() {
        halt();
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
};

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
        impl->length = impl->midi ? midiLength(bytes) : wavLength(bytes);
        if (!impl->midi && openAudio()) impl->chunk = Mix_LoadWAV(real.c_str());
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
    if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "MThd") return midiLength(bytes);
    return wavLength(bytes);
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
