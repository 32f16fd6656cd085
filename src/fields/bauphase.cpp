/*
 * Offers a button for each hotel in kKnopfHotels and raises the next building of the chosen one
 * without booking any money. onLoad shows the hotels the human owns and disables those whose last
 * building stands. A click marks the building as built, starts the shared animation and closes the
 * window.
 */
#include "fields/bauphase.h"

#include "fields/dienste.h"
#include "fields/felder.h"

Bauphase::Bauphase() : plat::Form("Bauphase") {
    setBorderStyle(0);
    move(1608, 1332, 5856, 3444);
    setPicture(plat::Picture::fromAsset("felder/bauphase"));
    // The design's label runs past the window's right edge, which cuts it:
    // it ends at the frame instead, so the text wraps where it can be read.
    Label1.move(480, 0, 5856 - 480 - 240, 1212);
    Label1.setCaption("Sie haben eine Bauphase kostenloß gewonnen!");
    Label1.setBackStyle(0);
    Label1.setFont(plat::Font{"Comic Sans MS", 13.8});
    Label1.setAlignment(2);
    knoepfe = {&SSCommand1, &SSCommand2, &SSCommand3, &SSCommand4,
               &SSCommand5, &SSCommand6, &SSCommand7, &SSCommand8};
    HotelKnoepfe(Flaechen, knoepfe, 600, 840);
    // Button i and entry i of kKnopfHotels belong together, here and in onLoad. The hotel is
    // captured by value, so the handler does not depend on the loop variable.
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        knoepfe[i]->onClick = [this, hotel = kKnopfHotels[i]] { bauen(hotel); };
    HolzKnopf(Command1, 2280, 2640);
    Command1.onClick = [] { plat::unload<Bauphase>(); };
    onMouseDown = [this](int, int, double, double) { beginMoveByMouse(); };

    onLoad = [this] {
        if (KleineSchrift) FormAnpassen(*this, 0);
        for (std::size_t i = 0; i < knoepfe.size(); ++i) {
            const katalog::HotelDaten& h = katalog::kHotelTabelle[kKnopfHotels[i]];
            if (Besitzer(h.hotel) == "player1") knoepfe[i]->setVisible(true);
            // The last row of the hotel's block is its final building; once it stands there is
            // nothing left to give.
            if (Steht(h.erstes + h.anzahl - 1)) knoepfe[i]->setEnabled(false);
        }
    };
}

void Bauphase::bauen(brett::Hotel h) {
    const int zeile = NaechstesGebaeude(h);
    Form1* f = plat::loaded<Form1>();
    // A negative row means nothing is left to build; the window then closes without a change.
    if (zeile >= 0 && f) {
        GebautFlag[zeile] = "true";
        // BauBild must be set before the call, which animates whatever it names. The empty name
        // differs from "comp", so Fertig can be enabled.
        BauBild = f->gebaeude[zeile];
        StarteBauAnimation("");
    }
    plat::unload<Bauphase>();
}
