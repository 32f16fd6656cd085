// One clock for every timer of the game: the real monotonic clock in the
// program, a virtual clock that tests advance by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

using Millis = std::int64_t;

class Form;

// Milliseconds on the game clock (real or virtual).
Millis now();

// A timer with the semantics the game was written for: Interval and Enabled
// are separate settings, an Interval of 0 never fires, setting Interval or
// switching Enabled on restarts the countdown, ticks only come from the event
// loop (never from inside the setter), intervals below 16 ms behave as 16 ms,
// and a timer never ticks again while its own handler is still running.
class Timer {
public:
    explicit Timer(std::string name = {}, int intervalMs = 0, bool enabled = false);
    Timer(Form* owner, std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }

    int interval() const { return interval_; }
    void setInterval(int ms);  // restarts the countdown; negative counts as 0
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);  // off->on restarts the countdown

    // The handler; the timer stays alive while it runs even if it is switched off.
    std::function<void()> onTimer;

    // For the clock implementation.
    Millis due() const { return due_; }
    // A timer of a window that was closed is never armed again.
    bool armed() const;
    bool runningNow() const { return running_; }  // its handler is running
    void fire();

private:
    void reschedule();
    std::string name_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;
    Form* owner_ = nullptr;
    Millis due_ = 0;
};

namespace clock {
// Switch the whole program to the virtual clock (tests). Call before any timer exists.
void useVirtual();
bool isVirtual();
// Advance the virtual clock by ms, firing due timers in order of due time.
// Handlers run at their due time; pending window events are processed between ticks.
void advance(Millis ms);
// The due time of the earliest armed timer, or -1 when none is armed.
Millis nextDue();
}  // namespace clock

}  // namespace plat
