// Windows closed in the middle of things: the procedure that was running stops
// without touching the closed board, and the next game starts clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/zug.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "spiel.h"

namespace {

using plat::testing::click;

// Does something once, the first time a condition holds on a tick of the clock
// (ticks come in the program's waits too).
class Wache {
public:
    Wache(std::function<bool()> wenn, std::function<void()> dann)
        : wenn_(std::move(wenn)), dann_(std::move(dann)) {
        timer_.onTimer = [this] {
            if (!wenn_()) return;
            timer_.setEnabled(false);
            getan = true;
            dann_();
        };
        timer_.setEnabled(true);
    }
    bool getan = false;

private:
    std::function<bool()> wenn_;
    std::function<void()> dann_;
    plat::Timer timer_{"Wache", 1, false};
};

class SchliessenTest : public SpielTest {
protected:
    void SetUp() override {
        SpielTest::SetUp();
        // As in the program: the menu is loaded from start-up on, hidden during a game.
        plat::the<Menu>().hide();
        brett().show();
    }

    // "Beenden", then "Ja" (the click itself, which input blocked by a wait would refuse).
    static void beendenJa() {
        AssistentSagt("Wollen Sie wirklich beenden?", 100);
        AssistentAntwort(true);
    }
    static void neuesSpiel() {
        plat::the<Menu>().hide();
        SpielTest::neuesSpiel("Berta");
    }
    // The game stands as a fresh one does: nothing of the one before has leaked in.
    static void erwarteFrischesSpiel(const std::string& fall) {
        ASSERT_TRUE(plat::isLoaded<Form1>()) << fall;
        Form1& f = brett();
        EXPECT_EQ(AmZug, 0) << fall;
        EXPECT_FALSE(ErsteRundeBeendet) << fall;
        EXPECT_TRUE(f.WüButton.enabled()) << fall;
        EXPECT_EQ(f.WüButton.caption(), "Würfeln") << fall;
        EXPECT_FALSE(f.Fertig.enabled()) << fall;
        EXPECT_FALSE(f.Timer1.enabled() || f.Timer4.enabled()) << fall;
        EXPECT_EQ(f.Label1.caption(), "Bitte würfeln sie !") << fall;
        EXPECT_EQ(GeldSpieler, 12000) << fall;
        for (char b : kAutoBuchstaben) {
            EXPECT_EQ(Auto(b).Position, 0) << fall << " " << b;
            EXPECT_EQ(Auto(b).Stand, 1) << fall << " " << b;
        }
    }
    // A whole round of the new game: the human throws, each computer moves.
    static void rundeSpielen(const std::string& fall) {
        Form1& f = brett();
        click(f.WüButton);
        plat::clock::advance(100);
        click(f.WüButton);
        feldVerlassen();
        for (int k = 1; k <= 3; ++k) {
            ASSERT_TRUE(plat::testing::clickable(f.Fertig)) << fall << " computer " << k;
            click(f.Fertig);
            ASSERT_TRUE(laufen([&] { return !f.Timer1.enabled() && !f.Timer4.enabled(); })) << fall;
        }
        EXPECT_EQ(AmZug, 0) << fall;
        EXPECT_TRUE(f.WüButton.enabled()) << fall;
        for (char b : kAutoBuchstaben) {
            const int p = Auto(b).Position;
            EXPECT_TRUE(p >= 1 && p <= 30) << fall << " " << b << " at " << p;
            EXPECT_NEAR(f.auto_(b).left(), Spielfeld[p - 1].links, 5) << fall << " " << b;
            EXPECT_NEAR(f.auto_(b).top(), Spielfeld[p - 1].oben, 5) << fall << " " << b;
        }
    }
    // The game after the closing starts fresh and plays a round; then it is put away.
    static void naechstesSpiel(const std::string& fall) {
        erwarteFrischesSpiel(fall);
        rundeSpielen(fall);
        plat::unload<Form1>();
        plat::DoEvents();
        SpielZuruecksetzen();
    }
    // Where the car stood when the move began.
    static double startLinks, startOben;
    static void startMerken(char b) {
        startLinks = brett().auto_(b).left();
        startOben = brett().auto_(b).top();
    }
    static bool amStart(char b) { return brett().auto_(b).left() == startLinks && brett().auto_(b).top() == startOben; }
};
double SchliessenTest::startLinks = 0, SchliessenTest::startOben = 0;

// "Ja" while a computer moves: before its die stops, while its car sounds,
// while it drives; then at once a new game is started from inside the wait.
TEST_F(SchliessenTest, JaDuringAComputersMove) {
    struct Fall {
        const char* name;
        std::function<bool(Form1&)> wenn;
        bool gleichNeu;  // the next game starts while the old move is still on the stack
    };
    auto zieht = [](Form1& f) { return f.Timer4.runningNow(); };
    const std::vector<Fall> faelle = {
        {"the die spins", [](Form1& f) { return f.Timer1.enabled() && !f.Timer4.runningNow(); }, false},
        {"the car sounds", [&](Form1& f) { return zieht(f) && amStart('g'); }, false},
        {"the car drives", [&](Form1& f) { return zieht(f) && !amStart('g'); }, false},
        {"the car sounds, new game", [&](Form1& f) { return zieht(f) && amStart('g'); }, true},
        {"the car drives, new game", [&](Form1& f) { return zieht(f) && !amStart('g'); }, true},
    };
    for (const Fall& fall : faelle) {
        if (!plat::isLoaded<Form1>()) neuesSpiel();
        plat::testing::scriptRnd(std::vector<float>(20, 0.5f));
        Form1* f = &brett();
        click(f->WüButton);
        plat::clock::advance(100);
        click(f->WüButton);
        feldVerlassen();
        ASSERT_TRUE(plat::testing::clickable(f->Fertig)) << fall.name;
        click(f->Fertig);
        startMerken('g');
        Wache wache([&] { return plat::isLoaded<Form1>() && &brett() == f && fall.wenn(*f); },
                    [&] {
                        beendenJa();
                        if (fall.gleichNeu) neuesSpiel();
                    });
        laufen([&] { return wache.getan && !(plat::isLoaded<Form1>() && brett().Timer4.runningNow()); });
        ASSERT_TRUE(wache.getan) << fall.name;
        plat::DoEvents();
        if (!fall.gleichNeu) {
            EXPECT_FALSE(brett().isShown()) << fall.name;
            EXPECT_TRUE(plat::the<Menu>().isShown()) << fall.name;
            neuesSpiel();
        }
        naechstesSpiel(fall.name);
    }
}

// The same for the human's own move, which runs inside the click on the die button.
TEST_F(SchliessenTest, JaDuringTheHumansMove) {
    struct Fall {
        const char* name;
        bool faehrt;
        bool gleichNeu;
    };
    for (const Fall& fall : {Fall{"the car sounds", false, false}, Fall{"the car drives", true, false},
                             Fall{"the car drives, new game", true, true}}) {
        if (!plat::isLoaded<Form1>()) neuesSpiel();
        plat::testing::scriptRnd(std::vector<float>(20, 0.5f));
        Form1* f = &brett();
        click(f->WüButton);
        plat::clock::advance(100);
        startMerken('r');
        Wache wache([&] { return plat::isLoaded<Form1>() && &brett() == f && amStart('r') != fall.faehrt; },
                    [&] {
                        beendenJa();
                        if (fall.gleichNeu) neuesSpiel();
                    });
        click(f->WüButton);  // returns only once the move is over
        ASSERT_TRUE(wache.getan) << fall.name;
        plat::DoEvents();
        if (!fall.gleichNeu) {
            EXPECT_FALSE(brett().isShown()) << fall.name;
            neuesSpiel();
        }
        naechstesSpiel(fall.name);
    }
}

// A text waiting for the previous appearance finds the game ended meanwhile.
TEST_F(SchliessenTest, JaWhileATextWaitsForTheAssistant) {
    AssistentSagt("Der erste Text ist noch zu sehen.", 0);
    Wache wache([] { return true; }, [] { beendenJa(); });
    AssistentSagt("Sie bekommen 2000 Mark!", 0);
    EXPECT_TRUE(wache.getan);
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_EQ(assistentSagte(), "Tschüß") << "the old game's news is dropped";
    plat::clock::advance(10000);
    plat::DoEvents();
    neuesSpiel();
    erwarteFrischesSpiel("after the wait");
    rundeSpielen("after the wait");
}

// The exchange window closed, or the board unloaded, while the window slides in.
TEST_F(SchliessenTest, ClosedWhileTheExchangeWindowSlides) {
    struct Fall {
        const char* name;
        std::function<void()> schliessen;
        bool brettBleibt;
    };
    const std::vector<Fall> faelle = {
        {"exchange closed", [] { ExchangeSchliessen(); }, true},
        {"board unloaded", [] { plat::unload<Form1>(); }, false},
        {"Ja", [] { beendenJa(); }, false},
    };
    for (const Fall& fall : faelle) {
        if (!plat::isLoaded<Form1>()) neuesSpiel();
        Exchange* e = nullptr;
        Wache wache([&] { return plat::isLoaded<Exchange>() && (e = &plat::the<Exchange>()) && e->left() < 8000; },
                    fall.schliessen);
        click(brett().Picture2);
        ASSERT_TRUE(wache.getan) << fall.name;
        EXPECT_FALSE(plat::isLoaded<Exchange>()) << fall.name;
        EXPECT_EQ(plat::isLoaded<Form1>(), fall.brettBleibt) << fall.name;
        plat::DoEvents();
        if (fall.brettBleibt) {
            EXPECT_TRUE(brett().Picture2.visible()) << fall.name;
            click(brett().Picture2);  // opens again and slides all the way
            ASSERT_TRUE(plat::isLoaded<Exchange>()) << fall.name;
            EXPECT_EQ(plat::the<Exchange>().left(), 3600) << fall.name;
            ExchangeSchliessen();
        } else {
            SpielZuruecksetzen();
        }
        plat::DoEvents();
    }
}

}  // namespace
