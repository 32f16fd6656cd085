#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "support/fixture.h"

using namespace plat;
namespace pt = plat::testing;

namespace {
int loads = 0, unloads = 0, destroyed = 0, ticks = 0;

struct Dialog : Form {
    CommandButton close{this, "Command1", "Schließen"};
    Timer tick{this, "Timer1", 100, true};
    Dialog() : Form("Dialog") {
        onLoad = [] { ++loads; };
        onUnload = [] { ++unloads; };
        tick.onTimer = [] { ++ticks; };
        close.move(0, 0, 1200, 450);
        close.onClick = [this] {
            unload<Dialog>();
            // Still safe to touch inside the handler that closed it.
            close.setCaption("zu");
            EXPECT_FALSE(isLoaded<Dialog>());
        };
    }
    ~Dialog() override { ++destroyed; }
};

struct SelfClosing : Form {
    SelfClosing() : Form("SelfClosing") {
        onLoad = [] {
            if (++loads == 1) unload<SelfClosing>();
        };
    }
};
}  // namespace

class UiLifecycle : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        loads = unloads = destroyed = ticks = 0;
    }
};

TEST_F(UiLifecycle, LoadOnFirstTouchUnloadAndLoadAgain) {
    EXPECT_FALSE(isLoaded<Dialog>());
    Dialog& d = the<Dialog>();
    EXPECT_EQ(&the<Dialog>(), &d);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(d.isShown());  // loading does not show
    EXPECT_EQ(d.findTimer("Timer1"), &d.tick);

    unload<Dialog>();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(isLoaded<Dialog>());
    EXPECT_EQ(loadedForms().size(), 0u);
    DoEvents();
    EXPECT_EQ(destroyed, 1);

    Dialog& again = the<Dialog>();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(isLoaded<Dialog>());
    unload<Dialog>();
    unload<Dialog>();  // not loaded: nothing happens
    EXPECT_EQ(unloads, 2);
    (void)again;
    DoEvents();
}

TEST_F(UiLifecycle, ClosedInsideItsOwnHandlerIsDestroyedLater) {
    Dialog& d = the<Dialog>();
    d.show();
    pt::click(d.close);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(destroyed, 0);
    DoEvents();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(UiLifecycle, TimersStopAtUnload) {
    the<Dialog>();
    clock::advance(250);
    EXPECT_EQ(ticks, 2);
    unload<Dialog>();
    clock::advance(500);
    EXPECT_EQ(ticks, 2);
    DoEvents();
    clock::advance(500);
    EXPECT_EQ(ticks, 2);
}

// A handler that switches a timer of its closed window back on (a slide that
// goes on after the close) must not bring the tick back.
TEST_F(UiLifecycle, ATimerOfAClosedWindowNeverTicksAgain) {
    Dialog& d = the<Dialog>();
    unload<Dialog>();
    d.tick.setEnabled(true);
    d.tick.setInterval(50);
    clock::advance(500);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(d.tick.armed());
    DoEvents();
}

// A click whose handler waits (a sound, a slide) takes no second click on the
// same control until it has returned; other controls still take theirs.
TEST_F(UiLifecycle, AClickDoesNotRunAgainWhileItsHandlerWaits) {
    Dialog& d = the<Dialog>();
    d.show();
    CommandButton other{&d, "Command2", "Anderer"};
    other.move(0, 600, 1200, 450);
    int runs = 0, inner = 0, others = 0;
    other.onClick = [&] { ++others; };
    d.close.onClick = [&] {
        ++runs;
        pt::click(d.close);  // the player clicks again while the handler waits
        pt::click(other);
        waitBlocked(0);
        ++inner;
    };
    pt::click(d.close);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(others, 1);
    pt::click(d.close);  // once returned, it takes clicks again
    EXPECT_EQ(runs, 2);
    unload<Dialog>();
    DoEvents();
}

// loaded<T>() never loads: it is null for a window not loaded or closing, so
// an unload handler reaching for a window closed before it brings nothing back.
TEST_F(UiLifecycle, TheNonLoadingAccessorYieldsNothingForClosedWindows) {
    EXPECT_EQ(loaded<Dialog>(), nullptr);
    EXPECT_FALSE(isLoaded<Dialog>());
    Dialog& d = the<Dialog>();
    EXPECT_EQ(loaded<Dialog>(), &d);
    Dialog* inUnload = &d;
    d.onUnload = [&] { inUnload = loaded<Dialog>(); };
    SelfClosing* other = nullptr;
    the<SelfClosing>();
    unload<SelfClosing>();
    d.onUnload.add([&] { other = loaded<SelfClosing>(); });
    unload<Dialog>();
    EXPECT_EQ(inUnload, nullptr) << "closing counts as closed";
    EXPECT_EQ(other, nullptr);
    EXPECT_FALSE(isLoaded<SelfClosing>()) << "nothing was loaded again";
    DoEvents();
}

// Handlers that other modules add run after the window's own, which
// assigning the own handler later does not drop.
TEST_F(UiLifecycle, AnEventKeepsTheHandlersOfEveryModule) {
    Form f("Fenster");
    std::string order;
    f.onClick.add([&] { order += "a"; });
    f.onClick = [&] { order += "own"; };
    f.onClick.add([&] { order += "b"; });
    f.onClick();
    EXPECT_EQ(order, "ownab");
    f.onClick = [&] { order += "new"; };
    order.clear();
    f.onClick();
    EXPECT_EQ(order, "newab");
}

// A window is enabled only when no hold is left; a hold outlives its window.
TEST_F(UiLifecycle, HoldsKeepAWindowDisabledUntilTheLastIsGivenBack) {
    Hold outliving;
    {
        Form board("Brett");
        Hold a, b;
        a.take(board);
        a.take(board);  // once only
        b.take(board);
        EXPECT_FALSE(board.enabled());
        board.setEnabled(true);
        EXPECT_FALSE(board.enabled()) << "a hold wins over setEnabled";
        a.giveBack();
        EXPECT_FALSE(board.enabled());
        b.giveBack();
        b.giveBack();
        EXPECT_TRUE(board.enabled());
        board.setEnabled(false);
        a.take(board);
        a.giveBack();
        EXPECT_FALSE(board.enabled()) << "giving back does not undo setEnabled(false)";
        board.setEnabled(true);
        outliving.take(board);
        EXPECT_TRUE(outliving.taken());
    }
    EXPECT_FALSE(outliving.taken());
    outliving.giveBack();
}

TEST_F(UiLifecycle, UnloadedInsideItsLoad) {
    // the<T>() hands out a fresh instance when Load closed the first one.
    SelfClosing& f = the<SelfClosing>();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(&the<SelfClosing>(), &f);
    unload<SelfClosing>();
    DoEvents();
}

TEST_F(UiLifecycle, GrabRendersTheWindow) {
    Dialog& d = the<Dialog>();
    d.move(0, 0, 1500, 1500);
    d.setBackColor(rgb(10, 200, 30));
    const std::string png = pt::freshDataFolder() + "/dialog.png";
    EXPECT_TRUE(pt::grab(d, png));
    EXPECT_EQ(pt::pixelAt(d, 90, 90), rgb(10, 200, 30));
    unload<Dialog>();
    DoEvents();
}

// The desktop destroyed the stage's window: nothing is left to play on or to
// close, so the program ends. The program's end is for good, hence a child process.
TEST_F(UiLifecycle, TheProgramEndsWithItsWindow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            stage::show();
            const bool davor = pt::programEnded();
            pt::destroyStageWindow();
            pt::removeDataFolder();
            std::_Exit(!davor && pt::programEnded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
