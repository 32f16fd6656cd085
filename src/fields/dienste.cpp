// The fields' wiring to the board and the dialogs of the landing.
#include "fields/dienste.h"

#include "core/kern.h"
#include "fields/baufeld.h"
#include "fields/bauphase.h"
#include "fields/bezahlen.h"
#include "fields/eingang.h"
#include "fields/felder.h"
#include "fields/geldfeld.h"
#include "fields/karten.h"

// Each kind has its own window, fetched through plat::the. An unknown letter opens nothing.
void FeldDialogZeigen(const std::string& art) {
    if (art == "g") plat::the<geldfeld>().show();
    else if (art == "b") plat::the<Baufeld>().show();
    else if (art == "a") plat::the<Bauphase>().show();
    else if (art == "e") plat::the<eingang>().show();
}

// Also covers the card viewer and the payment window, which FeldDialogZeigen does not open.
void FelderSchliessen() {
    plat::unload<geldfeld>();
    plat::unload<Baufeld>();
    plat::unload<Bauphase>();
    plat::unload<eingang>();
    plat::unload<Karten>();
    plat::unload<Bezahlen>();
}

void verbindeFelder(Form1& f) {
    f.Command2.onClick = [] { KartenZeigen(); };
    // Added rather than assigned, so closing the board keeps its other unload handlers.
    f.onUnload.add(FelderSchliessen);
    verbindeBauen(f);
    verbindeEingaenge(f);
}
