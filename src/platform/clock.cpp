/*
 * Runs the program's timers off one list and one time source, either the steady clock or a virtual
 * time moved by hand. In real mode a single QTimer waits for the earliest due time and its timeout
 * fires what is due; in virtual mode advance steps from one due time to the next. Both paths end
 * in Timer::fire, which sets the next due time before it runs the handler. The shared state has no
 * lock, so all of this belongs on one thread.
 */
#include "clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core_internal.h"
#include "internal.h"
#include "ui.h"

namespace plat {

namespace {

constexpr int kGranularity = 16;

struct Entry {
    Timer* timer;
    std::uint64_t serial;  // tells a live timer from a new one at a reused address
    Form* owner;
};

struct ClockState {
    bool virtualMode = false;
    Millis virtualNow = 0;
    std::vector<Entry> timers;  // in creation order: ties fire in this order
    std::uint64_t nextSerial = 1;
    QPointer<QTimer> wake;      // real mode: one precise timer for the earliest due (owned by the application)
    // Handlers and BusyScopes active now, nested ones included. Pending destruction waits until
    // this is 0.
    int busy = 0;
};

ClockState& st() {
    static ClockState s;
    return s;
}

Millis realNow() {
    using namespace std::chrono;
    // Time counts from the first call and does not jump when the system clock is changed.
    static const auto start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

// The result points into the vector and goes stale when a timer is created or destroyed, so keep
// the serial, not the entry, across a handler.
Entry* entryOf(const Timer* t) {
    for (auto& e : st().timers)
        if (e.timer == t) return &e;
    return nullptr;
}

bool alive(const Timer* t, std::uint64_t serial) {
    const Entry* e = entryOf(t);
    return e && e->serial == serial;
}

int effective(int interval) { return std::max(interval, kGranularity); }

// The earliest timer that may fire now (armed, handler not running).
Timer* earliest() {
    Timer* best = nullptr;
    for (auto& e : st().timers) {
        Timer* t = e.timer;
        if (!t->armed() || t->runningNow()) continue;
        // The strict comparison lets the timer created first win a tie.
        if (!best || t->due() < best->due()) best = t;
    }
    return best;
}

void scheduleReal() {
    ClockState& s = st();
    if (s.virtualMode || !QCoreApplication::instance()) return;
    if (!s.wake) {
        s.wake = new QTimer(QCoreApplication::instance());
        s.wake->setSingleShot(true);
        s.wake->setTimerType(Qt::PreciseTimer);
        QObject::connect(s.wake, &QTimer::timeout, [] { detail::fireDueRealTimers(); });
    }
    Timer* t = earliest();
    if (!t) {
        s.wake->stop();
        return;
    }
    Millis wait = std::max<Millis>(0, t->due() - realNow());
    // QTimer takes an int, so the wait is capped at 2^30 ms, about 12 days. A wake that comes too
    // early finds nothing due and is set again.
    s.wake->start(int(std::min<Millis>(wait, 1 << 30)));
}

}  // namespace

Millis now() { return st().virtualMode ? st().virtualNow : realNow(); }

Timer::Timer(std::string name, int intervalMs, bool enabled) : Timer(nullptr, std::move(name), intervalMs, enabled) {}

Timer::Timer(Form* owner, std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), interval_(std::max(0, intervalMs)), enabled_(enabled), owner_(owner) {
    ClockState& s = st();
    // The entry must be in the list before reschedule, which searches it for the earliest timer.
    s.timers.push_back({this, s.nextSerial++, owner});
    if (owner) owner->registerTimer(this);
    reschedule();
}

Timer::~Timer() {
    ClockState& s = st();
    auto it = std::find_if(s.timers.begin(), s.timers.end(), [this](const Entry& e) { return e.timer == this; });
    if (it != s.timers.end()) {
        if (it->owner) it->owner->forgetTimer(this);
        s.timers.erase(it);
    }
    scheduleReal();
}

bool Timer::armed() const { return enabled_ && interval_ > 0 && !(owner_ && owner_->unloading()); }

void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    reschedule();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    reschedule();
}

void Timer::reschedule() {
    if (armed()) due_ = now() + effective(interval_);
    scheduleReal();
}

void Timer::fire() {
    if (running_ || !armed()) return;
    ClockState& s = st();
    const Entry* e = entryOf(this);
    if (!e) return;
    const std::uint64_t serial = e->serial;
    // Late ticks do not pile up: a timer that fell behind fires once and starts afresh.
    const Millis t = now();
    // Counting from the old due time keeps small delays from adding up. With an interval of 100
    // and due at 1000, a tick at 1030 sets 1100, but one at 1250 sets 1350.
    Millis next = due_ + effective(interval_);
    if (next <= t) next = t + effective(interval_);
    due_ = next;
    running_ = true;
    auto handler = onTimer;  // the handler may replace onTimer or close the window
    ++s.busy;
    if (handler) handler();
    --s.busy;
    detail::handOverDrawing();
    // The handler may have destroyed this timer, so the member is touched only if address and
    // serial still match.
    if (alive(this, serial)) running_ = false;
    scheduleReal();
}

namespace detail {

int busyDepth() { return st().busy; }
BusyScope::BusyScope() { ++st().busy; }
BusyScope::~BusyScope() {
    --st().busy;
    handOverDrawing();
}

void tidyUpAtTopLevel() {
    if (st().busy == 0) runPendingDestruction();
}

void fireDueRealTimers() {
    ClockState& s = st();
    // Snapshot: each due timer fires at most once per pass, in due order.
    std::vector<std::pair<Timer*, std::uint64_t>> due;
    const Millis t = realNow();
    for (auto& e : s.timers)
        if (e.timer->armed() && !e.timer->runningNow() && e.timer->due() <= t) due.push_back({e.timer, e.serial});
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first->due() < b.first->due(); });
    for (auto& [timer, serial] : due) {
        // An earlier handler in this pass may have destroyed, disabled or restarted this timer.
        // alive comes first because it compares the address without touching the object.
        if (!alive(timer, serial) || !timer->armed() || timer->due() > realNow()) continue;
        timer->fire();
        tidyUpAtTopLevel();
    }
    scheduleReal();
}

}  // namespace detail

namespace clock {

void useVirtual() { st().virtualMode = true; }
bool isVirtual() { return st().virtualMode; }

Millis nextDue() {
    Timer* t = earliest();
    return t ? t->due() : -1;
}

void advance(Millis ms) {
    ClockState& s = st();
    if (!s.virtualMode) return;
    const Millis target = s.virtualNow + std::max<Millis>(0, ms);
    for (;;) {
        // Looked up afresh each round, since a handler may add or restart timers. Advancing 100
        // with a 30 ms timer just started fires at 30, 60 and 90.
        Timer* t = earliest();
        if (!t || t->due() > target) break;
        // The time moves before the tick, so the handler sees its own due time in now(); an
        // overdue timer does not turn time back.
        s.virtualNow = std::max(s.virtualNow, t->due());
        t->fire();
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        detail::tidyUpAtTopLevel();
    }
    // A handler may itself have called advance and gone beyond this target.
    s.virtualNow = std::max(s.virtualNow, target);
}

}  // namespace clock

}  // namespace plat
