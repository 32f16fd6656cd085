#include <gtest/gtest.h>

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
