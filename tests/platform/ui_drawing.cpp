// A window's own drawing: boxes on its background beneath its controls, the
// clear, its own units, and the frame that stays above its controls.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "platform/system.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "support/fixture.h"

using namespace plat;
namespace pt = plat::testing;

namespace {
struct Leinwand : Form {
    Label deckel{this, "Deckel"};
    Leinwand() : Form("Leinwand") {
        setBorderStyle(0);
        setBackColor(rgb(0, 0, 0));
        move(0, 0, 3000, 1500);  // 200 x 100 pixels at 96 DPI
        deckel.move(1500, 0, 1500, 750);
        deckel.setBackColor(rgb(0, 0, 255));
        show();
    }
};
}  // namespace

using UiDrawing = LumboTest;

TEST_F(UiDrawing, BoxesLieOnTheBackgroundBeneathTheControls) {
    Leinwand f;
    const Color rot = rgb(255, 0, 0);
    f.box(150, 150, 300, 300, rot);  // both corners included: pixels 10 to 20
    for (auto [x, y, farbe] : {std::tuple{10, 10, rot}, {20, 20, rot}, {9, 15, rgb(0, 0, 0)}, {21, 15, rgb(0, 0, 0)}})
        EXPECT_EQ(pt::pixelAt(f, x, y), farbe) << x << "," << y;
    // Under the label the box is drawn but hidden; beside it, it shows.
    f.box(1400, 600, 1800, 900, rot);
    EXPECT_EQ(pt::pixelAt(f, 110, 45), rgb(0, 0, 255));
    EXPECT_EQ(pt::pixelAt(f, 110, 55), rot);
    // A later box paints over an earlier one; far outside nothing happens.
    f.box(300, 300, 150, 150, rgb(0, 255, 0));
    EXPECT_EQ(pt::pixelAt(f, 15, 15), rgb(0, 255, 0));
    f.box(-1e12, -1e12, -1e11, -1e11, rot);
    f.box(1e9, 1e9, 2e9, 2e9, rot);
    f.cls();
    EXPECT_EQ(pt::pixelAt(f, 15, 15), rgb(0, 0, 0));
    EXPECT_EQ(pt::pixelAt(f, 110, 55), rgb(0, 0, 0));
}

TEST_F(UiDrawing, AWindowsOwnUnits) {
    Leinwand f;
    f.setScaleUnits(2, 0.5);  // a unit is 2 twips across, half a twip down
    EXPECT_DOUBLE_EQ(f.scaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(f.scaleHeight(), 3000);
    f.deckel.move(10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(f.deckel.pxLeft(), 20 / 15.0);
    EXPECT_DOUBLE_EQ(f.deckel.pxTop(), 10 / 15.0);
    f.box(75, 300, 75, 300, rgb(255, 0, 0));  // 150 twips across, 150 down
    EXPECT_EQ(pt::pixelAt(f, 10, 10), rgb(255, 0, 0));
}

// A control reaching out of a framed window's area is cut off at the frame.
TEST_F(UiDrawing, TheFrameStaysAboveTheControls) {
    Leinwand f;
    f.setBorderStyle(3);
    f.deckel.move(-600, -600, 1500, 1500);
    Label spaet{&f, "Spaet"};
    spaet.setBackColor(rgb(0, 255, 0));
    spaet.move(-600, 300, 900, 300);
    f.deckel.zOrder(0);
    for (auto [x, y] : {std::pair{1, 30}, {5, 5}, {30, 2}}) {
        const Color c = pt::pixelAt(f, x, y);
        EXPECT_NE(c, rgb(0, 0, 255)) << x << "," << y;
        EXPECT_NE(c, rgb(0, 255, 0)) << x << "," << y;
    }
    EXPECT_EQ(pt::pixelAt(f, 30, 40), rgb(0, 0, 255));  // inside the area it shows
}

// A button that its window's edge would cut (the win screen's "Menü" lies a
// pixel past the screen's bottom) is drawn whole inside the window.
TEST_F(UiDrawing, AButtonPastTheWindowsEdgeIsDrawnInsideIt) {
    Leinwand f;
    SSCommand knopf(&f, "Knopf", "Menü");
    knopf.move(300, 900, 900, 615);  // rows 60 to 100 of a window 100 high
    const Picture bild = pt::snapshot(f);
    EXPECT_NE(pt::pixelAt(bild, 50, 80), rgb(0, 0, 0)) << "the button is there";
    for (int x = 25; x < 75; ++x) EXPECT_EQ(pt::pixelAt(bild, x, 99), rgb(0, 0, 0)) << "its rim lies on the edge at " << x;
}

// A control of a higher layer stays in front of its siblings of lower ones,
// whichever of them is brought to the front or sent to the back.
TEST_F(UiDrawing, LayersKeepTheirOrderWhateverIsBroughtToTheFront) {
    Leinwand f;
    const Color rot = rgb(255, 0, 0), gruen = rgb(0, 255, 0), blau = rgb(0, 0, 255);
    Label unten(&f, "Unten"), mitte(&f, "Mitte"), oben(&f, "Oben");
    for (auto [l, farbe] : {std::pair{&unten, rot}, {&mitte, gruen}, {&oben, blau}}) {
        l->move(0, 0, 300, 300);
        l->setBackColor(farbe);
    }
    oben.setLayer(2);
    mitte.setLayer(1);
    EXPECT_EQ(pt::pixelAt(f, 10, 10), blau);
    unten.zOrder(0);
    EXPECT_EQ(pt::pixelAt(f, 10, 10), blau);
    oben.zOrder(1);
    EXPECT_EQ(pt::pixelAt(f, 10, 10), blau);
    mitte.zOrder(0);
    oben.setVisible(false);
    EXPECT_EQ(pt::pixelAt(f, 10, 10), gruen);
}
