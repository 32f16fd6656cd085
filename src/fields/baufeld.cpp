/*
 * Lets the human page through his property cards and build on the hotel whose card is shown.
 * Label1 is state as well as text: naechsteKarte writes the card's name there and anbauen reads it
 * back as the choice. The build button therefore stays off from laden until a real card has been
 * shown. anbauen then either arms the building die or, when the building before the last one
 * stands, calls SpielerBaut directly.
 */
#include "fields/baufeld.h"

#include "fields/dienste.h"
#include "fields/felder.h"

namespace {

const std::string kKeinHotel = "Kein Hotel";
const std::string kWaehlen = "Wählen Sie ein Hotel aus!";

}  // namespace

Baufeld::Baufeld() : plat::Form("Baufeld") {
    setBorderStyle(0);
    move(1572, 2556, 5952, 2760);
    setPicture(plat::Picture::fromAsset("felder/baufeld"));
    Label2.move(480, 360, 5172, 852);
    Label2.setCaption("Sie sind auf einem Baufeld gelandet. Suchen sie sich eines ihrer Hotels aus, und bauen sie an.");
    Label2.setBackStyle(0);
    Label2.setFont(plat::Font{"Comic Sans MS", 10.2, true, true});
    Command2.move(360, 1080, 1092, 612);
    Command9.move(1560, 1080, 2052, 612);
    Command9.setFont(plat::Font{"Comic Sans MS", 12, true});
    Command9.setFont3D(2);
    Command4.move(3720, 1080, 1092, 612);
    Command3.move(4920, 1080, 732, 612);
    Label1.move(1560, 2040, 4092, 492);
    Label1.setBackStyle(0);
    Label1.setFont(plat::Font{"Comic Sans MS", 18});
    Image2.move(240, 2040, 444, 504);
    Image2.setPicture(plat::Picture::fromAsset("felder/helm"));
    Image1.move(240, 240, 5532, 1692);
    Image1.setPicture(plat::Picture::fromAsset("felder/baustelle"));
    Image1.setStretch(true);

    onLoad = [this] { laden(); };
    auto ziehen = [this](int, int, double, double) { beginMoveByMouse(); };
    onMouseDown = ziehen;
    Label2.onMouseDown = ziehen;
    // The picture reports positions relative to itself; adding its origin gives the window
    // coordinates in which Command9 is placed.
    Image1.onMouseUp = [this](int, int, double x, double y) { hinweis(Image1.left() + x, Image1.top() + y); };
    Command3.onClick = [this] { naechsteKarte(); };
    Command9.onClick = [this] { anbauen(); };
    Command4.onClick = [] { KartenZeigen(); };
    Command2.onClick = [] { plat::unload<Baufeld>(); };
}

void Baufeld::laden() {
    if (KleineSchrift) FormAnpassen(*this, 0);
    Kartenindex = 1;
    if (Besitzkarte1.empty()) {
        Label1.setCaption(kKeinHotel);
        Command3.setEnabled(false);
    } else {
        Label1.setCaption(kWaehlen);
    }
    Command9.setEnabled(false);
    show();
}

void Baufeld::naechsteKarte() {
    // The index runs from 1 to 8, then starts again. laden leaves it at 1 with the prompt showing,
    // so the first click tries card 2; if that is empty, the next block falls back to card 1.
    if (++Kartenindex >= 9) Kartenindex = 1;
    Label1.setCaption(Besitzkarte(Kartenindex));
    if (Besitzkarte(Kartenindex).empty()) {
        Kartenindex = 1;
        Label1.setCaption(Besitzkarte1);
    }
    const bool karte = !Besitzkarte(Kartenindex).empty();
    Command3.setEnabled(karte);
    Command9.setEnabled(karte);
    if (!karte) Label1.setCaption(kKeinHotel);
}

void Baufeld::anbauen() {
    BauHotel = Label1.caption();
    if (const katalog::HotelDaten* h = katalog::HotelVonKarte(BauHotel)) {
        // The park is the last row of the hotel's block: with erstes 5 and anzahl 4 it is row 8.
        const int park = h->erstes + h->anzahl - 1;
        if (Steht(park)) {
            AssistentSagt("Sie haben schon alles gebaut", 0);
            return;
        }
        if (Steht(park - 1)) {
            // Verdict 1 stands in for the die and means the plain price. SpielerBaut closes this
            // dialog itself, so nothing here may touch members after it returns.
            SpielerBauWuerfel = 1;
            SpielerBaut();
            return;
        }
    }
    BauwuerfelAnfordern();
    plat::unload<Baufeld>();
}

void Baufeld::hinweis(double x, double y) {
    // Explains a click on the build button while it is disabled. The caption tells whether the
    // human has no card at all or has not picked one yet.
    if (Command9.enabled() || !StriktInnen(Command9, x, y)) return;
    if (Label1.caption() == kKeinHotel)
        AssistentSagt("Sie haben noch gar kein Grundstück auf dem Sie anbauen können. Kaufen Sie eines wenn Sie auf "
                      "ein Geldfeld kommen!",
                      0);
    else if (Label1.caption() == kWaehlen)
        AssistentSagt("Auf welchem ihrer Hotels wollen sie anbauen? Wählen sie eines mit \"Hotels...\" aus!", 0);
}

// Hands the turn over to the building die: Fertig is locked so the cast cannot be skipped, and
// WuerfelModus "s" marks the next cast as a building one.
void BauwuerfelAnfordern() {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    f->Fertig.setEnabled(false);
    f->WüButton.setEnabled(true);
    WuerfelModus = "s";
    f->Label1.setCaption("Sie müssen würfeln ob sie ein Haus bauen dürfen, es gratis kriegen, oder das doppelte bezahlen!");
}

void BaufeldSchliessen() { plat::unload<Baufeld>(); }
