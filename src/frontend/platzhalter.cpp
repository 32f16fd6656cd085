#include "frontend/platzhalter.h"

#include "core/kern.h"
#include "frontend/front.h"

#include <utility>

namespace {
template <class T>
void schliessen() { plat::unload<T>(); }
}  // namespace

Platzhalter::Platzhalter(std::string name, const std::string& titel) : plat::Form(std::move(name)) {
    setCaption(titel);
    setBorderStyle(1);
    setBackColor(plat::rgb(255, 248, 225));
    setPicture(plat::Picture::fromAsset("platzhalter/hintergrund"));
    move(0, 0, 4800, 2880);
    Titel.move(240, 480, 4320, 600);
    Titel.setCaption(titel);
    Titel.setAlignment(2);
    Titel.setBackStyle(0);
    Titel.setFont({"Comic Sans MS", 14, true});
    Titel.setForeColor(plat::rgb(140, 40, 20));
    Schliessen.move(1680, 1800, 1440, 480);
    onLoad = [this] {
        if (KleineSchrift) FormAnpassen(*this, 0);
        centre();
    };
}

HoF::HoF() : Platzhalter("HoF", "Bestenliste") {
    Schliessen.onClick = [] { schliessen<HoF>(); };
}

Überf::Überf() : Platzhalter("Überf", "Über Lumbo") {
    Schliessen.onClick = [] { schliessen<Überf>(); };
}

Verloren::Verloren() : Platzhalter("Verloren", "Verloren") {
    Schliessen.setCaption("Weiter");
    Schliessen.onClick = [] {
        const bool spielerVerloren = Verlierer == "Spieler";
        plat::unload<Verloren>();
        if (!spielerVerloren) return;
        plat::unload<Form1>();
        MenuZeigen();
        SpielZuruecksetzen();
    };
}
