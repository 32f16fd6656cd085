#include "fields/geldfeld.h"

#include <array>
#include <string>

#include "fields/felder.h"
#include "platform/system.h"

namespace {

constexpr std::array<const char*, 4> kBeleidigung = {
    "Sie Idiot! Sie haben nicht mal genug Geld für dieses Hotel!",
    "Sie können wohl nicht richtig zählen! Sie können sich dieses Hotel nicht leisten!",
    "Dummdödel! Sie können sich so einen Luxus-Schuppen gar nicht leisten!",
    "Schon mal was von Mathe gehört? Sie haben nicht genug Geld!",
};
const std::string kKaufen = " Kaufen", kZwangskaufen = " Zwangskaufen";

bool EndetMit(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// The hotel whose display name the caption begins with.
const katalog::HotelDaten* HotelDerAufschrift(const std::string& aufschrift) {
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle)
        if (aufschrift.compare(0, h.name.size(), h.name) == 0 &&
            (EndetMit(aufschrift, kKaufen) || EndetMit(aufschrift, kZwangskaufen)) &&
            (aufschrift.size() == h.name.size() + kKaufen.size() ||
             aufschrift.size() == h.name.size() + kZwangskaufen.size()))
            return &h;
    return nullptr;
}

}  // namespace

geldfeld::geldfeld() : plat::Form("geldfeld") {
    setBorderStyle(0);
    move(3108, 2688, 4332, 1860);
    setPicture(plat::Picture::fromAsset("felder/geldfeld"));
    SSCommand1.move(120, 1200, 1932, 372);
    SSCommand2.move(2280, 1200, 1932, 372);
    SSCommand3.move(1320, 360, 1332, 372);
    for (plat::SSCommand* k : {&SSCommand1, &SSCommand2, &SSCommand3}) {
        k->setFont(plat::Font{"Comic Sans MS", 9, true});
        k->setFont3D(2);
    }
    Image2.move(240, 360, 540, 420);
    Image2.setPicture(plat::Picture::fromAsset("felder/muenzen"));
    Image1.move(3120, 360, 540, 420);
    Image1.setPicture(plat::Picture::fromAsset("felder/schild"));
    for (plat::Image* i : {&Image1, &Image2}) i->setStretch(true);

    onLoad = [this] { laden(); };
    // A press over a disabled plot button waits for its release and the hint.
    onMouseDown = [this](int, int, double x, double y) {
        if (!ueberGesperrtem(x, y)) beginMoveByMouse();
    };
    onMouseUp = [this](int, int, double x, double y) { hinweis(x, y); };
    SSCommand1.onClick = [this] { kaufen(SSCommand1); };
    SSCommand2.onClick = [this] { kaufen(SSCommand2); };
    SSCommand3.onClick = [this] {
        klickSound();
        if (plat::loaded<geldfeld>() != this) return;
        plat::unload<geldfeld>();
        ZeigeGeld();
    };
}

void geldfeld::laden() {
    MMControl1.setFileName(Programmpfad + "\\sound\\command_click.wav");
    if (KleineSchrift) FormAnpassen(*this, 0);
    const int* position = nullptr;
    for (char b : std::string_view("gebr"))
        if (SpielerAuto == Auto(b).code) {
            position = &Auto(b).Position;
            break;
        }
    if (!position) {
        plat::MsgBox("Programmfehler in geldfeld (Laden): Ihr Fahrzeug ist unbekannt. Bitte schicken Sie "
                     "diese Meldung an lumbo-fehler@example.org.");
        plat::endProgram();
        return;
    }
    // A car not yet on the ring stands beside no plot.
    FeldHotels = *position >= 1 && *position <= 30 ? Spielfeld[*position - 1].FeldSeiten : "0,0";
    Zwangskauf = false;
    anbieten(SSCommand1, FeldHotels.empty() ? '0' : FeldHotels.front(), 1);
    anbieten(SSCommand2, FeldHotels.empty() ? '0' : FeldHotels.back(), 2);
}

void geldfeld::anbieten(plat::SSCommand& knopf, char buchstabe, int seite) {
    const katalog::HotelDaten* h = katalog::HotelVonBuchstabe(buchstabe);
    if (!h || h->seite != seite) {
        knopf.setVisible(false);
        return;
    }
    knopf.setCaption(std::string(h->name) + kKaufen);
    knopf.setVisible(true);
    const std::string& besitzer = Besitzer(h->hotel);
    if (besitzer.empty()) return;
    if (besitzer == "player1" || !GebautFlag[h->erstes].empty()) {
        knopf.setEnabled(false);
        return;
    }
    knopf.setCaption(std::string(h->name) + kZwangskaufen);
    Zwangskauf = true;
}

void geldfeld::klickSound() {
    MMControl1.command("open");
    MMControl1.setWait(true);
    MMControl1.command("play");
    MMControl1.command("close");
}

void geldfeld::kaufen(plat::SSCommand& knopf) {
    klickSound();
    Form1* brett = plat::loaded<Form1>();
    if (plat::loaded<geldfeld>() != this || !brett) return;
    KaufFertig = 0;
    const katalog::HotelDaten* h = HotelDerAufschrift(knopf.caption());
    if (!h) return;
    const bool zwang = EndetMit(knopf.caption(), kZwangskaufen) && Zwangskauf;
    const int preis = zwang ? h->zwangspreis : h->grundpreis;
    // A purchase that fails changes nothing, so the cash is tested first.
    if (GeldSpieler < preis) {
        plat::Randomize();
        const int n = 1 + static_cast<int>(4 * plat::Rnd());
        brett->Label1.setCaption(kBeleidigung[std::min(n, 4) - 1]);
        return;
    }
    RestBetrag = std::to_string(preis);
    std::string& besitzer = Besitzer(h->hotel);
    if (zwang) AlterBesitzer = besitzer;
    besitzer = "player1";
    for (int slot = 1; slot <= 8; ++slot)
        if (Besitzkarte(slot).empty()) {
            Besitzkarte(slot) = std::string(h->kartentext);
            break;
        }
    if (zwang)
        brett->Label1.setCaption("Sie haben dem Computer " + std::string(1, AlterBesitzer.back()) +
                                 " das Hotel weggenommen. Sie müssen ihm nur " + RestBetrag + " DM bezahlen.");
    else
        brett->Label1.setCaption("Sie müssen jetzt noch " + RestBetrag + " DM bezahlen.");
    if (!zwang) Zwangskauf = false;
    brett->Fertig.setEnabled(false);
    for (plat::PictureBox* b : brett->notenBox) b->setEnabled(true);
    ZeigeBesitzer();
    KaufFertig = 1;
    plat::unload<geldfeld>();
    ZeigeGeld();
}

bool geldfeld::ueberGesperrtem(double x, double y) const {
    for (const plat::SSCommand* k : {&SSCommand1, &SSCommand2})
        if (k->visible() && !k->enabled() && StriktInnen(*k, x, y)) return true;
    return false;
}

void geldfeld::hinweis(double x, double y) {
    if (ueberGesperrtem(x, y)) AssistentSagt("Sie können das Grundstück nicht kaufen, da es schon gekauft wurde!", 0);
}

void ZeigeBesitzer() {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
        if (Besitzer(h.hotel) != "player1") continue;
        f->besitzerLabel[h.hotel]->setCaption(SpielerName);
        f->besitzerLabel[h.hotel]->setVisible(true);
    }
}

bool StriktInnen(const plat::Control& c, double x, double y) {
    return c.left() < x && x < c.left() + c.width() && c.top() < y && y < c.top() + c.height();
}
