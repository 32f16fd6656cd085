#include "frontend/intro.h"

#include "core/assistent.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "support/fixture.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

class Start : public LumboTest {
protected:
    void TearDown() override {
        plat::unload<Intro>();
        // Unloading the menu runs the quit sequence, which takes the board and the menu down.
        plat::unload<Menu>();
        plat::unload<Menu2>();
        SpielZuruecksetzen();
        KleineSchrift = false;
        LumboTest::TearDown();
    }
};

TEST_F(Start, IntroEndsAfter9500ms) {
    plat::the<Intro>().show();
    plat::clock::advance(9499);
    EXPECT_FALSE(plat::isLoaded<Menu>());
    EXPECT_TRUE(plat::isLoaded<Intro>());
    plat::clock::advance(1);
    ASSERT_TRUE(plat::isLoaded<Menu>());
    EXPECT_TRUE(plat::the<Menu>().isShown());
    EXPECT_FALSE(plat::isLoaded<Intro>());
}

TEST_F(Start, ClickOrKeyEndsTheIntroAtOnce) {
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        Intro& intro = plat::the<Intro>();
        intro.show();
        plat::clock::advance(1000);
        if (weg == 0) plat::testing::click(intro);
        if (weg == 1) plat::testing::click(intro.Animation1);
        if (weg == 2) plat::testing::pressKey(intro, 'x');
        EXPECT_FALSE(plat::isLoaded<Intro>());
        ASSERT_TRUE(plat::isLoaded<Menu>());
        EXPECT_TRUE(plat::the<Menu>().isShown());
        // The timer is gone with the intro: nothing happens at 9500 ms.
        plat::the<Menu>().hide();
        plat::clock::advance(9000);
        EXPECT_FALSE(plat::the<Menu>().isShown());
        TearDown();
        SetUp();
    }
}

TEST_F(Start, IntroRescalesItselfOnlyAt96Dpi) {
    for (auto [dpi, breite] : {std::pair{96, 4500.0}, std::pair{120, 3600.0}}) {
        plat::testing::setDpi(dpi);
        Intro& intro = plat::the<Intro>();
        EXPECT_DOUBLE_EQ(intro.width(), breite) << dpi;
        plat::unload<Intro>();
        plat::DoEvents();
    }
}

}  // namespace
