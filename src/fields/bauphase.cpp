#include "fields/bauphase.h"

#include "fields/dienste.h"

namespace {

struct Platz {
    brett::Hotel hotel;
    int left, top;
};
// SSCommand1..8.
constexpr std::array<Platz, 8> kPlaetze = {{
    {brett::Royal, 600, 840},
    {brett::Fujijama, 1800, 840},
    {brett::President, 3000, 840},
    {brett::TajMahal, 4200, 840},
    {brett::Boomerang, 600, 1680},
    {brett::Etoile, 1800, 1680},
    {brett::Waikiki, 3000, 1680},
    {brett::Safari, 4200, 1680},
}};

}  // namespace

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
    for (std::size_t i = 0; i < kPlaetze.size(); ++i) {
        const Platz& p = kPlaetze[i];
        const katalog::HotelDaten& h = katalog::kHotelTabelle[p.hotel];
        plat::Shape& s = Flaechen[i];
        s.move(p.left, p.top, 972, 732);
        s.setBackStyle(1);
        s.setFillStyle(0);
        s.setFillColor(0x00004080);
        s.setBorderColor(0);
        plat::SSCommand& k = *knoepfe[i];
        k.move(p.left, p.top, 972, 732);
        k.setCaption(std::string(h.name));
        k.setFont(plat::Font{"Comic Sans MS", 8.25, true});
        k.setFont3D(2);
        k.setPicture(plat::Picture::fromAsset("bauphase/" + std::string(katalog::kGebaeude[h.erstes].bild)));
        k.setVisible(false);
        k.onClick = [this, hotel = p.hotel] { bauen(hotel); };
    }
    Command1.move(2280, 2640, 1452, 612);
    Command1.setFont(plat::Font{"Comic Sans MS", 12});
    Command1.setFont3D(2);
    Command1.setForeColor(plat::rgb(255, 250, 236));
    Command1.setPicture(plat::Picture::fromAsset("bauphase/holz"));
    Command1.onClick = [] { plat::unload<Bauphase>(); };
    onMouseDown = [this](int, int, double, double) { beginMoveByMouse(); };

    onLoad = [this] {
        if (KleineSchrift) FormAnpassen(*this, 0);
        for (std::size_t i = 0; i < kPlaetze.size(); ++i) {
            const katalog::HotelDaten& h = katalog::kHotelTabelle[kPlaetze[i].hotel];
            if (Besitzer(h.hotel) == "player1") knoepfe[i]->setVisible(true);
            if (Steht(h.erstes + h.anzahl - 1)) knoepfe[i]->setEnabled(false);
        }
    };
}

void Bauphase::bauen(brett::Hotel h) {
    const int zeile = NaechstesGebaeude(h);
    Form1* f = plat::loaded<Form1>();
    if (zeile >= 0 && f) {
        GebautFlag[zeile] = "true";
        BauBild = f->gebaeude[zeile];
        StarteBauAnimation("");
    }
    plat::unload<Bauphase>();
}
