// The win screen's fireworks: the cost of one motion tick over 100 sparks in
// flight, what a tick allocates, and a frame of the real fireworks with its
// repaint, with the trophy in front and with the fireworks alone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/kern.h"
#include "frontend/gewinn.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {
long zuteilungen = 0;  // calls of the global operator new
}  // namespace

void* operator new(std::size_t n) {
    ++zuteilungen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

void FeuerwerkMessen() {
    using Uhr = std::chrono::steady_clock;
    auto us = [](Uhr::time_point t0, int n) {
        return std::chrono::duration<double, std::micro>(Uhr::now() - t0).count() / n;
    };
    plat::stage::show();
    SpielerName = "Anna";
    Gewinn& g = plat::the<Gewinn>();
    g.show();
    plat::DoEvents();

    // One tick with every spark in flight, relaunched before it goes out.
    g.Timer1.setEnabled(false);
    g.Timer2.setEnabled(false);
    const int n = 5000;
    long neu = 0;
    std::chrono::duration<double, std::micro> zeit{0};
    for (int i = 0; i < n; ++i) {
        if (i % 30 == 0)
            for (Funke& f : g.Funken.Funken) f = {true, 1500 + int(&f - g.Funken.Funken.data()) * 90, 9000, 90, 300, 250, 180, 90};
        const long vorher = zuteilungen;
        const auto t0 = Uhr::now();
        g.Timer1.onTimer();
        zeit += Uhr::now() - t0;
        neu += zuteilungen - vorher;
        plat::DoEvents();  // the repaint, as between the ticks of the program
    }
    const double tick = zeit.count() / n;

    // Frames of the real fireworks on the clock: both timers, then the repaint.
    g.Timer1.setEnabled(true);
    g.Timer2.setEnabled(true);
    double bild[2];
    for (int runde = 0; runde < 2; ++runde) {
        if (runde == 1) plat::testing::click(g.SSCommand2);  // the trophy makes way
        const int frames = 600;
        const auto t1 = Uhr::now();
        for (int i = 0; i < frames; ++i) plat::clock::advance(16);
        bild[runde] = us(t1, frames);
    }
    std::printf("one tick of the fireworks (100 sparks in flight): %.2f us, %.2f allocations per tick\n", tick, double(neu) / n);
    std::printf("one frame of the fireworks with its repaint: %.2f us behind the trophy, %.2f us alone\n", bild[0],
                bild[1]);
    plat::unload<Gewinn>();
    plat::DoEvents();
}
