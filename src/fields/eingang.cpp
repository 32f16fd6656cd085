/*
 * Lets the human choose the hotel that gets a new entrance, paid or free according to
 * EingangKostenlos. laden shows his hotels and enables those that EingangMoeglich accepts. waehlen
 * checks the cash, records the purchase and passes the hotel's key to EingangPlatzieren, which
 * arms the dragging and closes this window. No money is booked here; that happens when the token
 * is dropped.
 */
#include "fields/eingang.h"

#include "fields/dienste.h"
#include "fields/felder.h"

namespace {

constexpr plat::Color kRahmenfarbe = 0x002A4A6E;

}  // namespace

eingang::eingang() : plat::Form("eingang") {
    setBorderStyle(0);
    move(1572, 1932, 6360, 3900);
    setPicture(plat::Picture::fromAsset("felder/eingang"));
    const plat::Font schrift{"Comic Sans MS", 13.8, true, true};
    Label1.move(240, 360, 5892, 492);
    Label1.setCaption("Wählen sie aus für welches Hotel sie einen ");
    Label3.move(1920, 840, 2172, 492);
    Label3.setCaption("Eingang wollen");
    for (plat::Label* l : {&Label1, &Label3}) {
        l->setBackStyle(0);
        l->setFont(schrift);
    }
    Rahmen[0].setPoints(120, 240, 6240, 240);
    Rahmen[1].setPoints(6240, 240, 6240, 1320);
    Rahmen[2].setPoints(6240, 1320, 120, 1320);
    Rahmen[3].setPoints(120, 1320, 120, 240);
    for (plat::Line& l : Rahmen) l.setBorderColor(kRahmenfarbe);

    knoepfe = {&SSCommand1, &SSCommand2, &SSCommand3, &SSCommand4,
               &SSCommand5, &SSCommand6, &SSCommand7, &SSCommand8};
    HotelKnoepfe(Flaechen, knoepfe, 720, 1440);
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        knoepfe[i]->onClick = [this, hotel = kKnopfHotels[i]] { waehlen(hotel); };
    HolzKnopf(SSCommand9, 2280, 3240);
    SSCommand9.onClick = [] { plat::unload<eingang>(); };

    auto ziehen = [this](int, int, double, double) { beginMoveByMouse(); };
    onMouseDown = ziehen;
    Label1.onMouseDown = ziehen;
    Label3.onMouseDown = ziehen;

    onLoad = [this] { laden(); };
    onUnload = [] {
        // After a paid opening the board's button says whether another entrance can be bought.
        if (!EingangKostenlos) EingangKnopfSetzen(EingangKaufbar());
    };
}

void eingang::laden() {
    if (KleineSchrift) FormAnpassen(*this, 0);
    // A refusal left over from an earlier choice would make EingangPlatzieren reject the next
    // valid one.
    KeinHauptgebaeude = false;
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        const brett::Hotel h = kKnopfHotels[i];
        // Owned hotels stay visible even when no entrance can be bought now; the next line merely
        // disables them.
        knoepfe[i]->setVisible(Besitzer(h) == "player1" && !Besitzkarte1.empty());
        knoepfe[i]->setEnabled(EingangMoeglich(h, EingangKostenlos));
    }
}

void eingang::waehlen(brett::Hotel h) {
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    if (!EingangKostenlos && GeldSpieler < d.eingangspreis) {
        AssistentSagt("Sie haben nicht genug Geld für den Eingang!", 0);
        return;
    }
    // Without a main building the choice still goes to EingangPlatzieren, which sees the flag,
    // clears it, explains the refusal and leaves this window open.
    if (!Steht(d.erstes)) {
        KeinHauptgebaeude = true;
        EingangGekauft[h] = false;
    } else if (!EingangKostenlos) {
        // Must be recorded before the call below, because that call unloads this window and
        // onUnload then asks EingangKaufbar, which reads these flags.
        EingangGekauft[h] = true;
    }
    EingangPlatzieren(std::string(d.schluessel));
}
