// The fields' wiring to the board, the dialogs of the landing, the look of
// the entrance button, and the services whose rules come later: until then
// no entrance is placed or bought and no plot is sold by force.
#include "fields/dienste.h"

#include "core/kern.h"
#include "fields/baufeld.h"
#include "fields/bauphase.h"
#include "fields/bezahlen.h"
#include "fields/felder.h"
#include "fields/geldfeld.h"
#include "fields/karten.h"

void EingangPlatzieren(const std::string&) {}
void EingangsplatzZeigen(int) {}
void EingaengeAuffrischen(bool) {}
void Zwangsverkauf(int, const std::string&, const std::string&) {}

void EingangKnopfSetzen(bool aktiv) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    auto& knopf = f->Command1;
    if (aktiv) {
        if (Besitzkarte1.empty()) return;
        knopf.setFont3D(2);
        knopf.setForeColor(plat::rgb(0, 0, 0));
    } else {
        knopf.setFont3D(0);
        knopf.setForeColor(plat::rgb(255, 255, 255));
    }
}

void FeldDialogZeigen(const std::string& art) {
    if (art == "g") plat::the<geldfeld>().show();
    else if (art == "b") plat::the<Baufeld>().show();
    else if (art == "a") plat::the<Bauphase>().show();
}

void FelderSchliessen() {
    plat::unload<geldfeld>();
    plat::unload<Baufeld>();
    plat::unload<Bauphase>();
    plat::unload<Karten>();
    plat::unload<Bezahlen>();
}

void verbindeFelder(Form1& f) {
    f.Command2.onClick = [] { KartenZeigen(); };
    f.onUnload.add(FelderSchliessen);
    verbindeBauen(f);
}
