#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui.h"
#include "support/fixture.h"

using namespace plat;
namespace pt = plat::testing;

namespace {
struct Board : Form {
    Image token{this, "Imagee"};
    Image a{this, "Image2"};
    Image b{this, "Image3"};
    Image hidden{this, "Image4"};  // lies over b, hidden
    Label plain{this, "Label1"};   // no drag handlers
    std::vector<std::string> log;
    Board() : Form("Board") {
        token.move(0, 0, 300, 300);
        a.move(1500, 0, 300, 300);
        b.move(3000, 0, 300, 300);
        hidden.move(3000, 0, 300, 300);
        hidden.setVisible(false);
        plain.move(4500, 0, 300, 300);
        token.setDragMode(1);
        for (Image* t : {&a, &b, &hidden}) {
            t->onDragOver = [this, t](Control& src, double, double, int state) {
                static const char* names[] = {"enter", "leave", "over"};
                log.push_back(t->name() + " " + names[state] + " " + src.name());
            };
            t->onDragDrop = [this, t](Control& src, double x, double y) {
                log.push_back(t->name() + " drop " + src.name());
                dropX = x;
                dropY = y;
            };
        }
    }
    double dropX = -1, dropY = -1;
};
}  // namespace

using UiDrag = LumboTest;

TEST_F(UiDrag, EnterLeaveAndDropInOrder) {
    Board f;
    f.show();
    pt::drag(f.token, {&f.a, &f.a, &f.b});
    const std::vector<std::string> want = {"Image2 enter Imagee", "Image2 over Imagee", "Image2 leave Imagee",
                                           "Image3 enter Imagee", "Image3 drop Imagee"};
    EXPECT_EQ(f.log, want);
    EXPECT_DOUBLE_EQ(f.dropX, 150);  // the target's own twips, at its centre
    EXPECT_DOUBLE_EQ(f.dropY, 150);
}

TEST_F(UiDrag, NoDragWithoutAutomaticModeAndNoDropOutsideTargets) {
    Board f;
    f.show();
    f.token.setDragMode(0);
    int clicks = 0;
    f.token.onClick = [&] { ++clicks; };
    pt::drag(f.token, {&f.a});
    EXPECT_TRUE(f.log.empty());

    f.token.setDragMode(1);
    pt::click(f.token);  // a press starts a drag, so no click
    EXPECT_EQ(clicks, 0);
    f.log.clear();
    pt::drag(f.token, {&f.a, &f.plain});
    const std::vector<std::string> want = {"Image2 enter Imagee", "Image2 leave Imagee"};
    EXPECT_EQ(f.log, want);
}

TEST_F(UiDrag, DisabledWindowTakesNoDrops) {
    Board f;
    f.show();
    f.a.setEnabled(false);
    pt::drag(f.token, {&f.a});
    EXPECT_TRUE(f.log.empty());
}

TEST_F(UiDrag, TargetHiddenDuringDragGetsNoMoreEvents) {
    Board f;
    f.show();
    f.a.onDragOver = [&](Control&, double, double, int state) {
        f.log.push_back("a " + std::to_string(state));
        f.a.setVisible(false);
    };
    pt::drag(f.token, {&f.a, &f.a});
    const std::vector<std::string> want = {"a 0"};
    EXPECT_EQ(f.log, want);
}
