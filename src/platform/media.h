// The multimedia player: one per sound, driven by command strings.
#pragma once

#include <memory>
#include <string>

#include "clock.h"

namespace plat {

class Form;

// Plays a WAV or MIDI file. Commands: "open" loads FileName, "play" starts it
// (with Wait set, "play" returns only when the sound has ended, the clock
// having moved on by its length), "stop", "close". Position and length are
// milliseconds on the game clock, so "has the piece ended" works the same on
// the virtual clock. A play that has reached its end does not start again
// until the player is closed and opened again. A missing file, an unknown
// command or a machine without audio plays nothing and raises nothing.
class MMControl {
public:
    explicit MMControl(std::string name = {}, Form* owner = nullptr);
    ~MMControl();
    MMControl(const MMControl&) = delete;
    MMControl& operator=(const MMControl&) = delete;

    const std::string& name() const { return name_; }
    void setFileName(const std::string& gamePath) { fileName_ = gamePath; }
    const std::string& fileName() const { return fileName_; }
    void setDeviceType(const std::string& t) { deviceType_ = t; }
    void setWait(bool w) { wait_ = w; }  // applies to the next command only, as on the original
    bool wait() const { return wait_; }

    void command(const std::string& cmd);

    bool isOpen() const;
    bool isPlaying() const;
    // ms since "play", held at the length once ended; -1 when not open, so a
    // closed player never reads as having come to the end of its piece.
    std::int64_t position() const;
    std::int64_t length() const;    // ms of the loaded sound; 0 when not open
    // The last command that did something ("open", "play", "close"), for tests.
    const std::string& lastCommand() const { return last_; }

    struct Impl;

private:
    std::string name_;
    std::string fileName_;
    std::string deviceType_;
    bool wait_ = false;
    std::string last_;
    std::unique_ptr<Impl> impl_;
};

namespace audio {
// Whether sound output is available at all (false without a device; nothing fails then).
bool available();
// Length in ms of a WAV or standard MIDI file, 0 when it cannot be read.
std::int64_t soundLength(const std::string& realPath);
// Closes the device; the next sound opens it again with the environment of then
// (tests switch the audio driver). No player may hold a sound meanwhile.
void shutdown();
}  // namespace audio

}  // namespace plat
