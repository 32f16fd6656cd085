// The game's own start-up, for the start, audio and idle figures of
// lumbo_bench: as the program starts, with the intro skipped by a click.
//
//   lumbo_bench_game menu                  ends once the menu is shown and painted
//   lumbo_bench_game SCENE SECONDS         then goes to the scene, waits until
//                                          nothing ticks, and prints the CPU
//                                          seconds of the next SECONDS
//   lumbo_bench_game after-menu SECONDS    the CPU seconds of the first SECONDS
//                                          after the menu was painted
//
// SCENE is "menu", "board" (waiting for a throw) or "dialog" (a field dialog open).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "core/form1.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "threads.h"

namespace {

std::string szene;
int sekunden = 10;

void laufen(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool laufenBis(const std::function<bool()>& bis, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!bis() && t.elapsed() < limitMs) laufen(50);
    return bis();
}

// Nothing of the game is due within the measurement (the board's music timer
// looks once a minute).
bool ruhig() {
    const plat::Millis due = plat::clock::nextDue();
    return due < 0 || due - plat::now() > sekunden * 1000;
}

plat::Form* feldDialog() {
    for (plat::Form* f : plat::loadedForms())
        for (const char* n : {"geldfeld", "Baufeld", "Bauphase", "eingang", "Bezahlen"})
            if (f->name() == n && f->isShown()) return f;
    return nullptr;
}

[[noreturn]] void scheitern(const char* was) {
    std::printf("failed: %s\n", was);
    std::fflush(stdout);
    std::_Exit(2);
}

void messen() {
    if (szene == "board" || szene == "dialog") {
        plat::testing::click(plat::the<Menu>().Spieln);
        Menu2* d = plat::loaded<Menu2>();
        if (!d) scheitern("no new-game dialog");
        d->Text1.setText("Bench");
        plat::testing::click(d->Command2);
        if (!laufenBis([] { return plat::loaded<Form1>() && plat::loaded<Form1>()->isShown(); }, 10000))
            scheitern("no board");
    }
    if (szene != "after-menu" && !laufenBis(ruhig, 60000)) scheitern("the board never came to rest");
    if (szene == "dialog") {
        Form1& f = plat::the<Form1>();
        if (!laufenBis([&] { return plat::testing::clickable(f.WüButton); }, 10000)) scheitern("no die");
        plat::testing::click(f.WüButton);
        laufen(300);
        plat::testing::click(f.WüButton);
        if (!laufenBis([] { return feldDialog() != nullptr; }, 30000)) scheitern("no field dialog");
        if (!laufenBis(ruhig, 60000)) scheitern("the dialog never came to rest");
    }
    if (szene != "after-menu") laufen(1000);  // what was loaded meanwhile settles

    const double c0 = bench::processCpu();
    const auto t0 = bench::threadCpu();
    laufen(sekunden * 1000);
    const double c1 = bench::processCpu();
    const auto t1 = bench::threadCpu();
    double audio = 0;
    for (const auto& [tid, t] : t1)
        if (bench::isAudioThread(t.name)) {
            const auto it = t0.find(tid);
            audio += t.seconds - (it == t0.end() ? 0 : it->second.seconds);
        }
    std::printf("cpu %.3f audio %.3f", c1 - c0, audio);
    if (plat::Form* d = feldDialog()) std::printf(" dialog %s", d->name().c_str());
    std::printf("\n");
    if (std::getenv("LUMBO_BENCH_THREADS"))
        for (const auto& [tid, t] : t1) {
            const auto it = t0.find(tid);
            std::fprintf(stderr, "  thread %d %-16s %.3f s\n", tid, t.name.c_str(),
                         t.seconds - (it == t0.end() ? 0 : it->second.seconds));
        }
    std::fflush(stdout);
    std::_Exit(0);
}

// Sees the menu's first paint; acts once the frame is done.
class MenuWaechter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gesehen_ && o->isWidgetType() && o->objectName() == "Menu") {
            gesehen_ = true;
            QTimer::singleShot(0, [] {
                if (szene.empty()) std::_Exit(0);
                messen();
            });
        }
        return false;
    }

private:
    bool gesehen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s menu | menu|board|dialog|after-menu SECONDS\n", argv[0]);
        return 1;
    }
    if (std::strcmp(argv[1], "menu") != 0 || argc > 2) szene = argv[1];
    if (argc > 2) sekunden = std::atoi(argv[2]);

    plat::Application app(argc, argv);
    MenuWaechter waechter;
    qApp->installEventFilter(&waechter);
    plat::stage::show();
    plat::the<Intro>().show();
    if (Intro* i = plat::loaded<Intro>()) plat::testing::click(*i);
    return app.exec();
}
