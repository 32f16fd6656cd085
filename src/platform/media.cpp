// The multimedia player. Position and length run on the game clock, so the
// end of a piece is seen the same way on the virtual clock; the mixer plays
// what it is handed on the audio thread (audio.h).
#include "media.h"

#include <algorithm>
#include <cctype>

#include "audio.h"
#include "internal.h"
#include "readers.h"
#include "system.h"

namespace plat {

namespace {

bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower((unsigned char)s[s.size() - suffix.size() + i]) != suffix[i]) return false;
    return true;
}

}  // namespace

struct MMControl::Impl {
    bool midi = false;
    std::int64_t length = 0;
    std::shared_ptr<audio::Voice> voice;  // null for a sound that does not play
    bool started = false;
    bool ended = false;
    Millis start = 0;

    ~Impl() {
        halt();
        audio::release(std::move(voice));
    }
    void halt();
};

namespace {
MMControl::Impl* musicOwner = nullptr;  // only one piece of music plays at a time
}

void MMControl::Impl::halt() {
    if (voice && (!midi || musicOwner == this)) audio::halt(voice);
    if (musicOwner == this) musicOwner = nullptr;
    if (started) ended = true;
}

MMControl::MMControl(std::string name, Form* owner) : name_(std::move(name)) {}

MMControl::~MMControl() = default;

// The audio library sees only a header that was checked against the file, and
// the length is the one that header gives: a damaged header can neither make
// it allocate without bound nor make a wait last for hours, and a sound that
// does not load takes no time. The length is the same with or without audio.
void MMControl::command(const std::string& cmdIn) {
    std::string cmd;
    for (char c : cmdIn) cmd += char(std::tolower((unsigned char)c));
    const bool waitThis = wait_;
    wait_ = false;
    if (cmd == "open") {
        if (impl_) return;
        const std::string real = mapPath(fileName_);
        auto bytes = detail::readRealFile(real, detail::kMediaFileLimit, detail::Links::Follow);
        if (!bytes || bytes->empty()) return;
        auto impl = std::make_unique<Impl>();
        impl->midi = endsWithNoCase(real, ".mid") || endsWithNoCase(real, ".midi");
        if (impl->midi) {
            impl->length = readers::midiLength(bytes->data(), bytes->size());
            impl->voice = audio::loadMusic(std::move(bytes));
        } else if (const auto facts = readers::readWav(bytes->data(), bytes->size())) {
            impl->length = facts->lengthMs;
            impl->voice = audio::loadWave(std::move(bytes), *facts);
        }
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
        }
        if (im.voice) audio::play(im.voice);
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

std::int64_t soundLength(const std::string& realPath) {
    const auto bytes = detail::readRealFile(realPath, detail::kMediaFileLimit, detail::Links::Follow);
    if (!bytes) return 0;
    if (bytes->size() >= 4 && std::equal(bytes->data(), bytes->data() + 4, "MThd"))
        return readers::midiLength(bytes->data(), bytes->size());
    const auto facts = readers::readWav(bytes->data(), bytes->size());
    return facts ? facts->lengthMs : 0;
}

}  // namespace audio

}  // namespace plat
