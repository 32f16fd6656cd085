// Figures of the game on the offscreen platform and the virtual clock: start-up
// to the menu, a full round of four cars, and the cost of the animation ticks.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "core/autos.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "fields/dienste.h"
#include "fields/karten.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "opponents/ki.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

using Uhr = std::chrono::steady_clock;

double msSeit(Uhr::time_point t0) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
}

long spitzeKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Microseconds per call of f, over n calls.
double jeAufruf(int n, const std::function<void()>& f) {
    const auto t0 = Uhr::now();
    for (int i = 0; i < n; ++i) f();
    return msSeit(t0) * 1000.0 / n;
}

bool laufen(const std::function<bool()>& bis, int limitMs) {
    for (int t = 0; t < limitMs && !bis(); t += 50) plat::clock::advance(50);
    return bis();
}

}  // namespace

void FeuerwerkMessen();

void TicksMessen() {
    plat::testing::setUpTestEnvironment();
    Programmpfad = plat::programFolder();

    // ---- start-up: the intro, then the menu ----
    {
        const auto t0 = Uhr::now();
        const plat::Millis c0 = plat::now();
        plat::stage::show();
        plat::the<Intro>().show();
        const bool da = laufen([] { return plat::isLoaded<Menu>() && plat::the<Menu>().isShown(); }, 20000);
        std::printf("start to menu shown: %.1f ms wall, %lld ms on the clock%s\n", msSeit(t0),
                    static_cast<long long>(plat::now() - c0), da ? "" : " (menu not shown)");
    }

    // ---- a full round: the human and three computers ----
    {
        plat::unload<Form1>();
        plat::DoEvents();
        SpielerAuto = "autor";
        AutoSpielerG = "c1";
        AutoSpielerB = "c2";
        AutoSpielerE = "c3";
        GegnerUebrig = 3;
        Form1& f = plat::the<Form1>();
        f.show();
        const auto t0 = Uhr::now();
        const plat::Millis c0 = plat::now();
        plat::testing::click(f.WüButton);
        plat::clock::advance(100);
        plat::testing::click(f.WüButton);
        int druecke = 0;
        while (!plat::the<Form1>().WüButton.enabled() && druecke < 3) {
            plat::testing::click(plat::the<Form1>().Fertig);
            laufen([] { return plat::the<Form1>().Fertig.enabled() || plat::the<Form1>().WüButton.enabled(); },
                   10000);
            ++druecke;
        }
        std::printf("full round of four cars: %.1f ms wall, %lld ms on the clock, peak memory %ld KiB\n",
                    msSeit(t0), static_cast<long long>(plat::now() - c0), spitzeKb());
    }

    Form1& f = plat::the<Form1>();

    // ---- one frame of the drive ----
    {
        int n = 0;
        const double us = jeAufruf(20000, [&] {
            if (n++ % 200 == 0) {
                f.Autor.move(Spielfeld[0].links, Spielfeld[0].oben);
                FahrtBeginnen('r', 1, 30);
            }
            FahrSchritt();
        });
        std::printf("one tick of the car drive (%d steps): %.2f us\n", kFahrSchritteProBild, us);
    }

    // ---- one tick of the rising note ----
    {
        BezahlterSchein = "500";
        const double us = jeAufruf(20000, [&] {
            f.Timer3.setEnabled(true);
            f.Timer3.onTimer();
        });
        std::printf("one tick of the rising note: %.2f us\n", us);
    }

    // ---- one tick of the squash ----
    {
        plat::Image& royn1 = *f.gebaeudeBild("royn1");
        royn1.setVisible(true);
        const double hoehe = royn1.height(), oben = royn1.top();
        ErsteRundeBeendet = true;
        KiZug = 1;
        AutoSpielerE = "c3";
        StandE = PositionE = 16;
        BankPassiertE = RathausPassiertE = true;
        Augenzahl = 2;
        FahreAuto('e');
        const double us = jeAufruf(20000, [&] {
            if (royn1.height() <= UeberfahrHoehe) royn1.move(royn1.left(), oben, royn1.width(), hoehe);
            UeberfahrSchritt(f);
        });
        std::printf("one tick of the squash: %.2f us\n", us);
    }

    // ---- one tick of a building growing, and of the card viewer's slide ----
    {
        plat::Image& presih = *f.gebaeudeBild("presih");
        BauBild = &presih;
        StarteBauAnimation("");
        const double us = jeAufruf(20000, [&] {
            if (!f.BauTimer.enabled()) StarteBauAnimation("");
            f.BauTimer.onTimer();
        });
        std::printf("one tick of the building growth: %.2f us\n", us);
        KartenZeigen();
        Karten& k = plat::the<Karten>();
        const double slide = jeAufruf(20000, [&] {
            if (!k.Timer1.enabled()) {
                k.picture1.setTop(-4080);
                k.Timer1.setEnabled(true);
            }
            k.Timer1.onTimer();
        });
        std::printf("one tick of the card slide: %.2f us\n", slide);
    }

    // ---- one tick of the payment dialog's growth and of its nights die ----
    {
        plat::unload<Karten>();
        EingangBelegt[7] = true;
        EingangBesitzer[7] = "c1";
        GebautFlag[katalog::Zeile("royh")] = "true";
        PositionR = 11;
        SpielerMietePruefen("r");
        plat::Form* d = nullptr;
        for (plat::Form* w : plat::loadedForms())
            if (w->name() == "Bezahlen") d = w;
        if (d) {
            plat::Timer& wachsen = *d->findTimer("Timer2");
            const double us = jeAufruf(20000, [&] {
                if (!wachsen.enabled()) {
                    d->setHeight(1620);
                    wachsen.setEnabled(true);
                }
                wachsen.onTimer();
            });
            std::printf("one tick of the payment dialog's growth: %.2f us\n", us);
            plat::Timer& wuerfel = *d->findTimer("Timer1");
            std::printf("one tick of the nights die: %.2f us\n", jeAufruf(20000, [&] { wuerfel.onTimer(); }));
        }
    }

    // ---- the entrance token over a place, the arrow's blink, the redraw ----
    {
        plat::Image& platz = *f.eingangsplatz[33];
        const double hover = jeAufruf(2000, [&] {
            platz.onDragOver(f.Imagee, 0, 0, plat::DragEnter);
            platz.onDragOver(f.Imagee, 0, 0, plat::DragLeave);
        });
        std::printf("the token entering and leaving a place: %.2f us\n", hover);
        const double pfeil = jeAufruf(20000, [&] { f.pfeilTimer.onTimer(); });
        std::printf("one tick of the entrance arrow: %.2f us\n", pfeil);
        for (int n = 2; n <= 52; n += 3) EingangBelegt[n] = true;
        const double neu = jeAufruf(2000, [] { EingaengeAuffrischen(false); });
        std::printf("redraw and count of the entrance places: %.2f us\n", neu);
    }

    // ---- a computer's decisions, on their longest walks ----
    {
        AktSpieler = "1";
        for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
            Besitzer(h.hotel) = "c1";
            GebautFlag[h.erstes] = "true";
        }
        // Every place taken: a free entrance tries each hotel, and walks eight times.
        EingangBelegt.fill(true);
        const double eingang = jeAufruf(20000, [] {
            EingangVoll.fill(false);
            KiEingangSetzen(true, "");
        });
        EingangBelegt.fill(false);
        FeldHotel1 = "President";
        FeldHotel2 = "Etoile";
        const double kauf = jeAufruf(20000, [] {
            for (const katalog::HotelDaten& h : katalog::kHotelTabelle) Besitzer(h.hotel).clear();
            GeldC1 = 12000;
            KiGrundstueckKaufen();
        });
        std::printf("a computer's entrance on a full board: %.2f us, a plot purchase: %.2f us\n", eingang, kauf);
    }

    FeuerwerkMessen();
}
