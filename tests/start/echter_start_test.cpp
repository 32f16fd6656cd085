// The program as it ships: main's own start-up, the real clock with the
// program's timers and waits, and the player's clicks through the stage's
// input handling. Every step waits, generously, for what the player would
// see next; nothing is timed, so a loaded machine only takes longer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/kern.h"
#include "core/sprech.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "sanitizer.h"
#include "support/spiel_fixture.h"

namespace {

constexpr plat::Millis kGeduld = 60000;  // per step

bool bis(const std::function<bool()>& ziel) { return plat::waitUntil(ziel, kGeduld); }

// Clicks the control as soon as the player could.
bool klicke(plat::Control& c) {
    if (!bis([&c] { return plat::testing::clickable(c); })) return false;
    plat::testing::userClick(c);
    return true;
}

plat::Form* offenesFenster(const std::string& name) {
    for (plat::Form* f : plat::loadedForms())
        if (f->name() == name && f->isShown() && !f->unloading()) return f;
    return nullptr;
}

void spielen() {
    ASSERT_TRUE(bis([] { return plat::loaded<Intro>() && plat::loaded<Intro>()->isShown(); }));
    ASSERT_TRUE(klicke(plat::loaded<Intro>()->Animation1)) << "the intro";
    ASSERT_TRUE(bis([] { return plat::loaded<Menu>() && plat::loaded<Menu>()->isShown() && !plat::isLoaded<Intro>(); }));

    ASSERT_TRUE(klicke(plat::loaded<Menu>()->Spieln));
    // The dialog, loaded behind the menu, comes forward at its left edge of 336 twips.
    ASSERT_TRUE(bis([] { return plat::loaded<Menu2>() && std::abs(plat::loaded<Menu2>()->left() - 336) < 1; }))
        << "Neues Spiel";
    Menu2& dialog = *plat::loaded<Menu2>();
    plat::testing::typeText(dialog.Text1, "Anna");
    ASSERT_TRUE(klicke(dialog.Command2)) << "Weiter";
    ASSERT_TRUE(bis([] { return plat::loaded<Form1>() && plat::loaded<Form1>()->isShown(); }));
    EXPECT_EQ(SpielerName, "Anna");
    Form1& brett = *plat::loaded<Form1>();

    // The move die turns on its timer until the second press stops it.
    ASSERT_TRUE(klicke(brett.WüButton));
    const int gezogen = plat::testing::rndDraws();
    ASSERT_TRUE(bis([&] { return plat::testing::rndDraws() > gezogen; })) << "the die turns";
    ASSERT_TRUE(klicke(brett.WüButton)) << "Stopp";
    // The car has driven and landed once the turn can be ended.
    ASSERT_TRUE(bis([&] { return plat::loaded<Form1>() == &brett && brett.Fertig.enabled(); }));
    EXPECT_GT(Auto(SpielerAuto.back()).Position, 0);

    // Whatever field it is, its dialog lets the player go on without acting.
    for (const auto& [fenster, knopf] : kFeldVerlassen) {
        if (plat::Form* f = offenesFenster(fenster)) {
            ASSERT_TRUE(klicke(*f->find(knopf))) << fenster;
        }
    }

    ASSERT_TRUE(klicke(brett.SSCommand1)) << "Beenden";
    ASSERT_TRUE(bis([] { return plat::loaded<Sprech>() && plat::loaded<Sprech>()->Command1.visible(); }));
    ASSERT_TRUE(klicke(plat::loaded<Sprech>()->Command1)) << "Ja";
    ASSERT_TRUE(bis([] { return !plat::isLoaded<Form1>() && plat::loaded<Menu>()->isShown(); }));

    ASSERT_TRUE(klicke(plat::loaded<Menu>()->Ende));
}

TEST(EchterStart, FromTheIntroThroughAThrowToTheEnd) {
    plat::testing::freshDataFolder();
    bool durch = false;
    plat::testing::atStart([&durch] {
        spielen();
        durch = !::testing::Test::HasFatalFailure();
        plat::endProgram();  // already under way when all went well
    });
    static char name[] = "lumbo";
    char* argv[] = {name, nullptr};
    int argc = 1;
    EXPECT_EQ(Programmstart(argc, argv), 0);
    EXPECT_TRUE(durch);
    EXPECT_FALSE(plat::isLoaded<Menu>()) << "the quit sequence closes the menu";
    plat::testing::removeDataFolder();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
