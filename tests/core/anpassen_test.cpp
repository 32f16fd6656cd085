/*
 * Checks how FormAnpassen refits a dialog laid out at 120 DPI to a 96 DPI screen, where a pixel is
 * 15 twips instead of 12, so sizes must grow by 15 / 12 = 1.25 to cover the same pixels. The tests
 * build a fresh Dialog, adapt it once with mode 0 or 2, and read back places, fonts and scale
 * units. The last one switches the screen to 120 DPI and expects the same calls to change nothing.
 */
#include "core/anpassen.h"

#include "fixture.h"
#include "platform/system.h"

namespace {

// A small window as the game's dialogs are laid out at 120 DPI.
struct Dialog : plat::Form {
    plat::Label label{this, "Label1"};
    plat::Label klein{this, "Label2"};
    plat::Label achter{this, "Label3"};
    plat::Label gross{this, "Label4"};
    plat::PictureBox box{this, "Picture1"};
    plat::Line linie{this, "Line1"};
    plat::Image bild{this, "Image1"};
    Dialog() : plat::Form("Dialog") {
        move(600, 480, 5568, 3984);
        label.move(120, 240, 1812, 300);
        label.setFontSize(12);
        klein.setFontSize(7.8);
        achter.setFontSize(8);
        gross.setFontSize(8.25);
        // Without a border the inner scale starts out equal to the outer size, 2000 by 1000, so
        // the expected scale follows from these numbers alone.
        box.setBorderStyle(0);
        box.move(100, 200, 2000, 1000);
        linie.setPoints(240, 360, 1320, 480);
        bild.move(0, 0, 1000, 500);
    }
};

class Anpassen : public LumboTest {};

TEST_F(Anpassen, DialogGrowsByAQuarterAtItsPlace) {
    Dialog d;
    FormAnpassen(d, 0);
    EXPECT_DOUBLE_EQ(d.width(), 6960);
    EXPECT_DOUBLE_EQ(d.height(), 4980);
    EXPECT_DOUBLE_EQ(d.left(), 600);
    EXPECT_DOUBLE_EQ(d.top(), 480);
    EXPECT_DOUBLE_EQ(d.label.width(), 2265);
    EXPECT_DOUBLE_EQ(d.label.left(), 150);
    EXPECT_DOUBLE_EQ(d.linie.x2(), 1650);
    EXPECT_DOUBLE_EQ(d.linie.y2(), 600);
}

// Sizes 7.8 and 8 change to Small Fonts and even shrink, to 7.3 and 7.5, while 8.25 already lies
// beyond the limit and grows to 8.25 * 1.25 = 10.3125 in its own typeface.
TEST_F(Anpassen, FontRule) {
    Dialog d;
    FormAnpassen(d, 0);
    EXPECT_DOUBLE_EQ(d.label.font().size, 15);
    EXPECT_EQ(d.klein.font().name, "Small Fonts");
    EXPECT_NEAR(d.klein.font().size, 7.3, 1e-9);
    EXPECT_EQ(d.achter.font().name, "Small Fonts");
    EXPECT_DOUBLE_EQ(d.achter.font().size, 7.5);
    EXPECT_DOUBLE_EQ(d.gross.font().size, 10.3125);
    EXPECT_EQ(d.gross.font().name, "MS Sans Serif");
}

TEST_F(Anpassen, PictureBoxScaleAndChildrenKeepTheirDesignPixels) {
    Dialog d;
    // The child must exist before FormAnpassen runs; declared after d, it is also destroyed before
    // its parent.
    plat::Image kind(&d.box, "Kind");
    kind.move(400, 300, 240, 120);
    FormAnpassen(d, 0);
    EXPECT_DOUBLE_EQ(d.box.width(), 2500);
    // 1.5625 is 1.25 * 1.25. The box's 2500 twips are 166.67 pixels holding 3125 units, or 18.75
    // units a pixel, so a child at 625 units stands at pixel 33.33, which is 400 / 12.
    EXPECT_DOUBLE_EQ(d.box.scaleWidth(), 2000 * 1.5625);
    EXPECT_DOUBLE_EQ(d.box.scaleHeight(), 1000 * 1.5625);
    // 12 twips to a pixel, as laid out for 120 DPI.
    EXPECT_NEAR(d.box.pxWidth(), 2000.0 / 12, 1e-6);
    EXPECT_NEAR(kind.pxLeft(), 400.0 / 12, 1e-6);
    EXPECT_NEAR(kind.pxTop(), 300.0 / 12, 1e-6);
    EXPECT_NEAR(kind.pxWidth(), 240.0 / 12, 1e-6);
    // Places set inside the box afterwards are in its new units: 1.5625 times the design.
    kind.setLeft(400 * 1.5625);
    EXPECT_NEAR(kind.pxLeft(), 400.0 / 12, 1e-6);
}

TEST_F(Anpassen, TagCorrections) {
    struct Fall {
        std::string tag;
        double breite;  // width of a 1000-wide control afterwards
    };
    // The correction is in design units: (1000 + 120) * 1.25 = 1400. A lower-case letter, another
    // letter or a missing number leaves the plain 1250.
    const Fall faelle[] = {{"W120", 1400}, {"w120", 1250}, {"X120", 1250}, {"", 1250}, {"Wabc", 1250}};
    for (const auto& fall : faelle) {
        Dialog d;
        d.bild.setTag(fall.tag);
        FormAnpassen(d, 0);
        EXPECT_DOUBLE_EQ(d.bild.width(), fall.breite) << fall.tag;
    }
    Dialog d;
    d.setTag("T-60");
    FormAnpassen(d, 0);
    EXPECT_DOUBLE_EQ(d.height(), 4980);
    // The window's place is not scaled, and neither is its correction: 480 - 60 = 420.
    EXPECT_DOUBLE_EQ(d.top(), 420);
}

TEST_F(Anpassen, FullScreenMode) {
    Dialog d;
    FormAnpassen(d, 2);
    EXPECT_DOUBLE_EQ(d.width(), plat::screenWidthTwips());
    EXPECT_DOUBLE_EQ(d.height(), plat::screenHeightTwips());
    EXPECT_DOUBLE_EQ(d.left(), 0);
    EXPECT_DOUBLE_EQ(d.top(), 0);
    // The controls keep the factor 1.25 here too; they are not stretched to the screen.
    EXPECT_DOUBLE_EQ(d.label.width(), 2265);
}

TEST_F(Anpassen, NothingChangesAt120Dpi) {
    plat::testing::setDpi(120);
    EXPECT_FALSE(IstKleineSchrift());
    for (int modus : {0, 2}) {
        Dialog d;
        FormAnpassen(d, modus);
        EXPECT_DOUBLE_EQ(d.width(), 5568);
        EXPECT_DOUBLE_EQ(d.height(), 3984);
        EXPECT_DOUBLE_EQ(d.left(), 600);
        EXPECT_DOUBLE_EQ(d.label.width(), 1812);
        EXPECT_DOUBLE_EQ(d.klein.font().size, 7.8);
        EXPECT_DOUBLE_EQ(d.box.scaleWidth(), 2000);
    }
    // Going back to 96 also shows that IstKleineSchrift follows the current DPI and not a value
    // remembered from its first call.
    plat::testing::setDpi(96);
    EXPECT_TRUE(IstKleineSchrift());
}

}  // namespace
