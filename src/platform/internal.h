// Internals shared by the platform's own files. Never included by game code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"

class QWidget;

namespace plat { class Form; }

namespace plat::detail {

// Set by the test environment: message and input boxes are recorded and
// answered from a queue instead of being shown.
bool testMode();
void setTestMode(bool on);
// Set by a test: every file write fails as in a read-only folder.
bool writesRefused();

// Makes the fonts and pictures embedded in the program reachable as ":/..." (once).
void registerResources();

// The bytes of a file (a real path, not a game path), read whole once and shared
// by whoever needs them, so a sound or the clip is never copied again. Not mapped:
// a file cut short while mapped would end the program at the next read of it.
// Null when the file cannot be read: missing, no regular file (opened without
// blocking, so a FIFO cannot hold the game up), larger than the limit, or a
// link where links are refused.
enum class Links { Follow, Refuse };
// Sounds and the clip: a few megabytes at most.
constexpr std::size_t kMediaFileLimit = 64 * 1024 * 1024;
class FileBytes {
public:
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() = default;
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    friend std::shared_ptr<const FileBytes> readRealFile(const std::string& realPath, std::size_t limit, Links links);
    FileBytes() = default;
    std::unique_ptr<std::uint8_t[]> bytes_;  // not zeroed first: every byte kept is read
    std::size_t size_ = 0;
};
std::shared_ptr<const FileBytes> readRealFile(const std::string& realPath, std::size_t limit, Links links);

// The stage widget (created on first use, hidden until stage::show()).
QWidget* stageWidget();

// Modal boxes drawn on the stage (ui side); system.cpp routes MsgBox/InputBox here
// unless in test mode.
void showMessageBox(const std::string& title, const std::string& text);
std::string showInputBox(const std::string& title, const std::string& prompt, const std::string& def);
bool modalBoxOpen();

// Input blocking during waitBlocked (ui side installs the filter).
void setInputBlocked(bool blocked);

// The free face standing in for a font the game names ("Comic Sans MS" ...),
// or nullptr for a name the game does not use. Shared with the generators.
const char* gameFontFace(const std::string& gameFontName);
// The face to draw a game font name with (a default face for unknown names).
std::string mappedFontFamily(const std::string& gameFontName);

// Objects scheduled for destruction once control is back in the outermost event loop.
void destroyLater(std::function<void()> destroyer);
void runPendingDestruction();  // called by the clock/event loop at top level only

// What windows drew with box() is handed to the repaint when the handler that
// drew it ends (timers and every BusyScope).
void drawingPending(Form* f);
void drawingGone(Form* f);
void handOverDrawing();

// Nesting depth of running handlers and waits; 0 in the outermost event loop.
// Wrap every game handler the platform calls (clicks, keys, timers) in a BusyScope,
// so nothing is destroyed under a running handler.
int busyDepth();
struct BusyScope {
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// Test hooks (testing.h implementation lives on the core side).
void recordMessage(const std::string& text);
std::string nextInputAnswer(const std::string& prompt);
void countBeep();
// Runs one queued "when waiting" action; false when none is queued.
bool runWaitingAction();

// Scripted random draws; returns true and sets v when one is queued.
bool nextScriptedRnd(float& v);

}  // namespace plat::detail
