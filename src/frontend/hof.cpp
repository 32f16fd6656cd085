#include "frontend/hof.h"

#include <string>

#include "core/kern.h"
#include "frontend/bestenliste.h"

namespace {

constexpr plat::Color kWeiss = plat::rgb(255, 255, 255);

void spalte(plat::Label& l, double x, double y, double w, double h) {
    l.move(x, y, w, h);
    l.setForeColor(kWeiss);
    l.setFont({"MS Sans Serif", 9.6});
    l.setBackStyle(0);
    l.setAlignment(0);
    l.setWordWrap(false);
    l.setUseMnemonic(false);
}

}  // namespace

HoF::HoF() : plat::Form("HoF") {
    setCaption("Bestenliste");
    setBorderStyle(0);
    setBackColor(plat::rgb(0, 0, 0));
    setPicture(plat::Picture::fromAsset("hof/hintergrund"));
    move(0, 0, 9600, 7200);
    setWindowState(2);

    Shape1.move(2520, 0, 4212, 972);
    Shape1.setShape(2);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(plat::rgb(64, 64, 0));
    Shape1.setBorderColor(plat::rgb(64, 64, 0));
    Label3.move(3000, 200, 0, 0);
    Label3.setFont({"Bookman Old Style", 25.8});
    Label3.setForeColor(kWeiss);
    Label3.setBackStyle(0);
    Label3.setWordWrap(false);
    Label3.setAutoSize(true);
    Label3.setCaption("DIE BESTEN");
    spalte(Namending, 960, 1320, 3732, 4812);
    spalte(Zahlending, 5040, 1320, 4212, 5532);
    SSCommand1.move(600, 6840, 1932, 372);
    SSCommand1.setPicture(plat::Picture::fromAsset("hof/zurueck"));

    onLoad = [this] { laden(); };
    SSCommand1.onClick = [] { plat::unload<HoF>(); };
}

void HoF::laden() {
    if (KleineSchrift) FormAnpassen(*this, 2);
    std::string namen, werte;
    bool erste = true;
    for (const BestenEintrag& e : BestenlisteAusDatei()) {
        // The first score loses the blank it was written with, so it stands a blank further left.
        const std::string wert = erste && e.wert.front() == ' ' ? e.wert.substr(1) : e.wert;
        erste = false;
        namen += e.name + "\r\n";
        werte += wert + "\r\n";
    }
    // Without a list each column holds one empty line.
    Namending.setCaption(namen.empty() ? "\r\n" : namen);
    Zahlending.setCaption(werte.empty() ? "\r\n" : werte);
}
