// Timers and waits on the virtual clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/system.h"
#include "support/fixture.h"

using plat::Millis;
using plat::Timer;
namespace clk = plat::clock;

namespace {

class ClockTest : public LumboTest {
protected:
    // Logs the times (from start_) at which t fires.
    void record(Timer& t) {
        t.onTimer = [this] { fired_.push_back(plat::now() - start_); };
    }
    void SetUp() override {
        LumboTest::SetUp();
        start_ = plat::now();
    }
    Millis start_ = 0;
    std::vector<Millis> fired_;
};

TEST_F(ClockTest, TimerSemantics) {
    struct Case {
        const char* what;
        int interval;
        bool enabled;
        std::function<void(Timer&)> midway;  // done at 30 ms
        std::vector<Millis> expected;         // fire times within 100 ms
    };
    const std::vector<Case> cases = {
        {"interval 0 never fires", 0, true, nullptr, {}},
        {"disabled never fires", 40, false, nullptr, {}},
        {"plain interval", 40, true, nullptr, {40, 80}},
        {"below 16 ms counts as 16", 1, true, nullptr, {16, 32, 48, 64, 80, 96}},
        {"5 ms counts as 16", 5, true, nullptr, {16, 32, 48, 64, 80, 96}},
        {"setting Interval restarts", 40, true, [](Timer& t) { t.setInterval(40); }, {70}},
        {"Interval 0 stops it", 20, true, [](Timer& t) { t.setInterval(0); }, {20}},
        {"switching on restarts", 40, false, [](Timer& t) { t.setEnabled(true); }, {70}},
        {"switching on again does not restart", 40, true, [](Timer& t) { t.setEnabled(true); }, {40, 80}},
        {"off and on restarts", 20, true, [](Timer& t) { t.setEnabled(false); t.setEnabled(true); }, {20, 50, 70, 90}},
        {"negative interval counts as 0", -5, true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_ = plat::now();
        fired_.clear();
        Timer t("t", c.interval, c.enabled);
        record(t);
        clk::advance(30);
        if (c.midway) c.midway(t);
        clk::advance(70);
        EXPECT_EQ(fired_, c.expected);
    }
}

TEST_F(ClockTest, SettersNeverTickAndDueTimersFireInOrder) {
    Timer a("a", 30, false), b("b", 20, false), c("c", 20, false);
    std::string order;
    a.onTimer = [&] { order += 'a'; };
    b.onTimer = [&] { order += 'b'; };
    c.onTimer = [&] { order += 'c'; };
    a.setEnabled(true);
    b.setEnabled(true);
    c.setEnabled(true);
    a.setInterval(30);
    EXPECT_EQ(order, "");
    EXPECT_EQ(clk::nextDue(), plat::now() + 20);
    clk::advance(60);
    // Equal due times fire in creation order.
    EXPECT_EQ(order, "bcabcabc");
    a.setEnabled(false);
    b.setEnabled(false);
    c.setEnabled(false);
    EXPECT_EQ(clk::nextDue(), -1);
}

TEST_F(ClockTest, NoTickOfATimerWhileItsHandlerRuns) {
    Timer slow("slow", 20, true), other("other", 20, true);
    int slowTicks = 0, otherTicks = 0;
    slow.onTimer = [&] {
        ++slowTicks;
        if (slowTicks == 1) plat::waitBlocked(100);  // others tick meanwhile, this one does not
    };
    other.onTimer = [&] { ++otherTicks; };
    clk::advance(20);
    EXPECT_EQ(slowTicks, 1);
    EXPECT_EQ(otherTicks, 6);  // 20, then 40..120 inside the wait
    // The five ticks it missed come as one, at once (120), then on schedule (140).
    clk::advance(20);
    EXPECT_EQ(slowTicks, 3);
}

TEST_F(ClockTest, DestroyedTimerNeverFires) {
    // Both are due at 20 ms; the first one's handler destroys the other.
    Timer first("first", 20, true);
    auto victim = std::make_unique<Timer>("victim", 20, true);
    int victimTicks = 0;
    victim->onTimer = [&] { ++victimTicks; };
    first.onTimer = [&] { victim.reset(); };
    clk::advance(100);
    EXPECT_EQ(victimTicks, 0);

    // A timer that destroys itself in its own handler.
    auto self = std::make_unique<Timer>("self", 20, true);
    int selfTicks = 0;
    self->onTimer = [&] { ++selfTicks; self.reset(); };
    clk::advance(100);
    EXPECT_EQ(selfTicks, 1);
    EXPECT_FALSE(self);
}

TEST_F(ClockTest, WaitUntilMovesTimeToTheNextDueTimer) {
    Timer t("t", 500, true);
    bool done = false;
    t.onTimer = [&] { done = true; };
    const Millis t0 = plat::now();
    EXPECT_TRUE(plat::waitUntil([&] { return done; }, 2000));
    EXPECT_EQ(plat::now() - t0, 500);

    // Nothing due before the limit: the limit passes and the wait gives up.
    t.setEnabled(false);
    const Millis t1 = plat::now();
    EXPECT_FALSE(plat::waitUntil([] { return false; }, 300));
    EXPECT_EQ(plat::now() - t1, 300);

    // A timer due after the limit does not fire inside the wait.
    done = false;
    t.setInterval(1000);
    t.setEnabled(true);
    EXPECT_FALSE(plat::waitUntil([&] { return done; }, 400));
    EXPECT_FALSE(done);
}

TEST_F(ClockTest, WaitUntilRunsQueuedActionsBeforeMovingTime) {
    bool done = false;
    plat::testing::whenWaiting([&] { done = true; });
    const Millis t0 = plat::now();
    EXPECT_TRUE(plat::waitUntil([&] { return done; }, 5000));
    EXPECT_EQ(plat::now(), t0);
}

TEST_F(ClockTest, WaitBlockedLetsTimePassWithTimersTicking) {
    Timer t("t", 100, true);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    const Millis t0 = plat::now();
    plat::waitBlocked(350);
    EXPECT_EQ(plat::now() - t0, 350);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
