// The program as it ships: main's own start-up, the real clock with the
// program's timers and waits, and the player's clicks through the stage's
// input handling. Every step waits, generously, for what the player would
// see next; nothing is timed, so a loaded machine only takes longer. The move
// die is stopped once it has shown thirty faces, the three seconds or so that
// a player waits.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// From the intro through the new-game dialog to the board.
void zumBrett() {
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
}

// The player has pressed "Würfeln" and waits, some seconds as a player does:
// the faces the move die shows meanwhile, one per draw, until it has shown n.
std::vector<int> gesichter(int n) {
    std::vector<int> g;
    int gezogen = plat::testing::rndDraws();
    plat::waitUntil(
        [&] {
            if (plat::testing::rndDraws() != gezogen) {
                gezogen = plat::testing::rndDraws();
                g.push_back(Augenzahl);
            }
            return int(g.size()) >= n;
        },
        kGeduld);
    return g;
}

constexpr int kGesichter = 30;  // about three seconds of the die turning

void spielen(std::vector<int>& erstesWerfen) {
    zumBrett();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Form1& brett = *plat::loaded<Form1>();

    // The die turns while he waits and stops, at his second press, on the face it showed.
    ASSERT_TRUE(klicke(brett.WüButton));
    erstesWerfen = gesichter(kGesichter);
    ASSERT_EQ(int(erstesWerfen.size()), kGesichter) << "the die turns";
    plat::testing::userClick(brett.WüButton);
    // The car has driven and landed once the turn can be ended.
    ASSERT_TRUE(bis([&] { return plat::loaded<Form1>() == &brett && brett.Fertig.enabled(); }));
    const std::string n = std::to_string(erstesWerfen.back());
    EXPECT_EQ(brett.Label1.caption(),
              "Sie haben " + n + " gewürfelt, ihr Fahrzeug wurde um " + n + " Felder weitergeschoben.");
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

int starten() {
    static char name[] = "lumbo";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return Programmstart(argc, argv);
}

// An earlier start of the program, in a process of its own: the faces its die
// shows on the first throw of its game.
std::vector<int> frueherStart() {
    int rohr[2];
    if (pipe(rohr) != 0) return {};
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        plat::testing::freshDataFolder();
        std::vector<int> g;
        plat::testing::atStart([&g] {
            zumBrett();
            if (!::testing::Test::HasFatalFailure() && klicke(plat::loaded<Form1>()->WüButton)) g = gesichter(kGesichter);
            plat::endProgram();
        });
        starten();
        for (int a : g) {
            const char c = char(a);
            if (write(rohr[1], &c, 1) != 1) break;
        }
        plat::testing::removeDataFolder();
        std::_Exit(0);
    }
    close(rohr[1]);
    std::vector<int> g;
    for (char c; read(rohr[0], &c, 1) == 1;) g.push_back(c);
    close(rohr[0]);
    if (kind > 0) waitpid(kind, nullptr, 0);
    return g;
}

TEST(EchterStart, FromTheIntroThroughAThrowToTheEnd) {
    const std::vector<int> vorher = frueherStart();
    plat::testing::freshDataFolder();
    bool durch = false;
    std::vector<int> jetzt;
    plat::testing::atStart([&] {
        spielen(jetzt);
        durch = !::testing::Test::HasFatalFailure();
        plat::endProgram();  // already under way when all went well
    });
    EXPECT_EQ(starten(), 0);
    EXPECT_TRUE(durch);
    EXPECT_FALSE(plat::isLoaded<Menu>()) << "the quit sequence closes the menu";
    plat::testing::removeDataFolder();

    // Games started one after another open differently, and the die comes up
    // on every face.
    ASSERT_EQ(int(vorher.size()), kGesichter) << "the earlier start";
    EXPECT_NE(vorher, jetzt);
    for (int augen = 1; augen <= 6; ++augen)
        EXPECT_TRUE(std::count(vorher.begin(), vorher.end(), augen) + std::count(jetzt.begin(), jetzt.end(), augen) > 0)
            << augen;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
