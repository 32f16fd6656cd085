#include <gtest/gtest.h>

#include "platform/system.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "support/fixture.h"

using namespace plat;
namespace pt = plat::testing;

namespace {
struct Box : Form {
    PictureBox pic{this, "Picture1"};
    Image car{&pic, "Image1"};
    Label label{this, "Label1"};
    Line line{this, "Line1"};
    Box() : Form("Box") {}
};
}  // namespace

using UiGeometry = LumboTest;

TEST_F(UiGeometry, TwipsFollowTheDpi) {
    struct Case { int dpi; double twips; double px; };
    for (Case c : {Case{96, 1500, 100}, Case{120, 1200, 100}, Case{96, -2532, -168.8}}) {
        pt::setDpi(c.dpi);
        Box f;
        f.label.setLeft(c.twips);
        f.setTop(c.twips);
        EXPECT_DOUBLE_EQ(f.label.pxLeft(), c.px) << c.dpi;
        EXPECT_DOUBLE_EQ(f.pxTop(), c.px) << c.dpi;
        EXPECT_DOUBLE_EQ(f.label.left(), c.twips) << c.dpi;
    }
    // The pixels stay; their reading in twips follows the screen.
    pt::setDpi(120);
    Box f;
    f.label.move(1200, 2400, 600, 120);
    pt::setDpi(96);
    EXPECT_DOUBLE_EQ(f.label.left(), 1500);
    EXPECT_DOUBLE_EQ(f.label.width(), 750);
    EXPECT_DOUBLE_EQ(f.label.height(), 150);
}

TEST_F(UiGeometry, PictureBoxScaleKeepsChildrenInPlace) {
    Box f;
    f.pic.setBorderStyle(0);
    f.pic.move(0, 0, 3000, 1500);
    f.car.move(1500, 300, 450, 450);
    EXPECT_DOUBLE_EQ(f.pic.scaleWidth(), 3000);

    // The rescaling's order: size first, then the range read back and divided.
    f.pic.setWidth(f.pic.width() / 0.8);
    f.pic.setHeight(f.pic.height() / 0.8);
    EXPECT_DOUBLE_EQ(f.pic.scaleWidth(), 3750);  // follows the new inner size until set
    f.pic.setScaleHeight(f.pic.scaleHeight() / 0.8);
    f.pic.setScaleWidth(f.pic.scaleWidth() / 0.8);
    EXPECT_DOUBLE_EQ(f.pic.scaleWidth(), 3000 * 1.5625);
    EXPECT_DOUBLE_EQ(f.car.pxLeft(), 100);
    EXPECT_DOUBLE_EQ(f.car.pxTop(), 20);
    // One unit inside is now 0.8 twips.
    EXPECT_DOUBLE_EQ(f.car.left(), 1500 * 1.25);
    f.car.setLeft(1500 * 1.5625);
    EXPECT_DOUBLE_EQ(f.car.pxLeft(), 125);
}

TEST_F(UiGeometry, SunkenBorderShrinksTheInnerArea) {
    Box f;
    f.pic.setBorderStyle(1);
    f.pic.move(0, 0, 3000, 1500);
    EXPECT_DOUBLE_EQ(f.pic.scaleWidth(), (200 - 4) * 15.0);
    EXPECT_DOUBLE_EQ(f.pic.scaleHeight(), (100 - 4) * 15.0);
}

TEST_F(UiGeometry, WindowStatesAndLines) {
    Box f;
    f.setWindowState(2);
    EXPECT_DOUBLE_EQ(f.width(), screenWidthTwips());
    EXPECT_DOUBLE_EQ(f.height(), screenHeightTwips());
    EXPECT_DOUBLE_EQ(f.left(), 0);

    f.line.setPoints(1500, 3000, 150, 1500);
    EXPECT_DOUBLE_EQ(f.line.x1(), 1500);
    EXPECT_DOUBLE_EQ(f.line.y2(), 1500);
    f.line.setX2(f.line.x2() / 0.8);
    EXPECT_DOUBLE_EQ(f.line.x2(), 187.5);
    EXPECT_DOUBLE_EQ(f.line.x1(), 1500);
}

TEST_F(UiGeometry, ControlsInCreationOrderAndByName) {
    Box f;
    const auto all = f.controls();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->name(), "Picture1");
    EXPECT_EQ(all[1]->name(), "Image1");
    EXPECT_EQ(all[1]->container(), &f.pic);
    EXPECT_EQ(f.find("Label1"), &f.label);
    EXPECT_EQ(f.find("nope"), nullptr);
    EXPECT_FALSE(f.car.hasFont());
    EXPECT_TRUE(f.pic.hasFont());
}

TEST_F(UiGeometry, BorderedWindowShowsItsWholeAreaBelowTheTitleBar) {
    pt::setDpi(120);
    Box f;
    f.setBorderStyle(1);
    f.move(0, 0, 1500, 1500);  // 125 x 125 pixels inside the frame
    f.label.move(1380, 1380, 120, 120);
    f.label.setBackColor(rgb(255, 0, 0));
    f.show();
    EXPECT_DOUBLE_EQ(f.width(), 1500);
    EXPECT_DOUBLE_EQ(f.height(), 1500);
    // The corner of the area, below the title bar and inside the frame, shows the label.
    EXPECT_EQ(pt::pixelAt(f, 3 + 124, 21 + 124), rgb(255, 0, 0));
    EXPECT_NE(pt::pixelAt(f, 3 + 124, 21 + 126), rgb(255, 0, 0));
}
