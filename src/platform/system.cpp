// Screen facts, waits, the random generator, message and input boxes, the beep.
#include "system.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstring>

#include "core_internal.h"
#include "internal.h"
#include "testing.h"

namespace plat {

// ---- the screen -------------------------------------------------------------

int screenDpi() {
    if (int d = detail::dpiOverride()) return d;
    if (QGuiApplication::instance())
        if (QScreen* s = QGuiApplication::primaryScreen()) return int(std::lround(s->logicalDotsPerInchX()));
    return 96;
}
double twipsPerPixelX() { return 1440.0 / screenDpi(); }
double twipsPerPixelY() { return 1440.0 / screenDpi(); }
double screenWidthTwips() { return kStageWidth * twipsPerPixelX(); }
double screenHeightTwips() { return kStageHeight * twipsPerPixelY(); }

// ---- the event loop and waits ---------------------------------------------------

namespace {
bool ending = false;
int blockedDepth = 0;
}  // namespace

bool detail::programEnding() { return ending; }

void DoEvents() {
    if (!QCoreApplication::instance()) return;
    {
        detail::BusyScope busy;
        QCoreApplication::processEvents();
        if (clock::isVirtual()) clock::advance(0);
    }
    detail::tidyUpAtTopLevel();
}

bool waitUntil(const std::function<bool()>& done, Millis limitMs) {
    if (done()) return true;
    if (!QCoreApplication::instance()) return false;
    detail::BusyScope busy;
    const Millis deadline = now() + std::max<Millis>(0, limitMs);
    if (clock::isVirtual()) {
        for (;;) {
            QCoreApplication::processEvents();
            if (done()) return true;
            if (ending || now() >= deadline) return false;
            if (detail::runWaitingAction()) continue;
            const Millis next = clock::nextDue();
            if (next < 0 || next > deadline) {
                // Nothing will happen before the limit: the limit passes.
                clock::advance(deadline - now());
                return done();
            }
            clock::advance(std::max<Millis>(0, next - now()));
        }
    }
    // Sleeps in the event loop; each event or the limit wakes it to test again.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    limit.start(int(std::min<Millis>(std::max<Millis>(0, deadline - now()), 1 << 30)));
    while (!done()) {
        if (ending || now() >= deadline) return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void waitBlocked(Millis ms) {
    if (++blockedDepth == 1) detail::setInputBlocked(true);
    if (clock::isVirtual()) {
        detail::BusyScope busy;
        clock::advance(ms);
    } else {
        waitUntil([] { return false; }, ms);
    }
    if (--blockedDepth == 0) detail::setInputBlocked(false);
}

void endProgram() {
    ending = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

// ---- random numbers -------------------------------------------------------------

namespace {
constexpr std::uint32_t kRndStart = 0x50000;
std::uint32_t rndState = kRndStart;
Millis virtualMidnight = 0;  // the virtual clock's time of day counts from here

}  // namespace

double secondsSinceMidnight() {
    if (clock::isVirtual()) return std::fmod(double(now() - virtualMidnight) / 1000.0, 86400.0);
    const QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

float Rnd() {
    float v;
    const bool scripted = detail::nextScriptedRnd(v);
    rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return scripted ? v : float(rndState) / 16777216.0f;
}

void Randomize() {
    // The seed is the time as a single, widened to a double; the high word of
    // that double, folded to 16 bits, replaces the middle of the state.
    const double seed = float(secondsSinceMidnight());
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t hi = std::uint32_t(bits >> 32);
    const std::uint32_t mix = ((hi & 0xFFFFu) ^ (hi >> 16)) << 8;
    rndState = (rndState & 0xFF0000FFu) | mix;
    rndState &= 0xFFFFFFu;
}

void testing::restartRnd() { rndState = kRndStart; }
void testing::restartTimeOfDay() { virtualMidnight = now(); }

// ---- message box, input box, beep -------------------------------------------

void MsgBox(const std::string& text) {
    if (detail::testMode()) {
        detail::recordMessage(text);
        return;
    }
    detail::showMessageBox("Lumbo", text);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    if (detail::testMode()) return detail::nextInputAnswer(prompt);
    return detail::showInputBox(title, prompt, defaultText);
}

void Beep() {
    if (detail::testMode()) {
        detail::countBeep();
        return;
    }
    QApplication::beep();
}

}  // namespace plat
