// The hotel buttons and the wooden cancel button that the dialogs share.
#include <string>

#include "core/kern.h"
#include "fields/felder.h"

void HotelKnoepfe(std::array<plat::Shape, 8>& flaechen, const std::array<plat::SSCommand*, 8>& knoepfe,
                  double links, double oben) {
    for (std::size_t i = 0; i < kKnopfHotels.size(); ++i) {
        const katalog::HotelDaten& h = katalog::kHotelTabelle[kKnopfHotels[i]];
        const double l = links + 1200.0 * (i % 4), t = oben + 840.0 * (i / 4);
        plat::Shape& s = flaechen[i];
        s.move(l, t, 972, 732);
        s.setBackStyle(1);
        s.setFillStyle(0);
        s.setFillColor(0x00004080);
        s.setBorderColor(0);
        plat::SSCommand& k = *knoepfe[i];
        k.move(l, t, 972, 732);
        k.setCaption(std::string(h.name));
        k.setFont(plat::Font{"Comic Sans MS", 8.25, true});
        k.setFont3D(2);
        k.setPicture(plat::Picture::fromAsset("bauphase/" + std::string(katalog::kGebaeude[h.erstes].bild)));
        k.setVisible(false);
    }
}

void HolzKnopf(plat::SSCommand& k, double links, double oben) {
    k.move(links, oben, 1452, 612);
    k.setFont(plat::Font{"Comic Sans MS", 12});
    k.setFont3D(2);
    k.setForeColor(plat::rgb(255, 250, 236));
    k.setPicture(plat::Picture::fromAsset("bauphase/holz"));
}
