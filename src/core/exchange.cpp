/*
 * Changes one note into smaller ones of the same total value, through a small window that belongs
 * to the board. Opening hides the board's exchange picture and slides the window left, then down,
 * in timed steps. OK looks the two chosen values up in a table of allowed pairs and moves the note
 * counts; closing unloads the window and brings the picture back. verbindeExchange ties opening
 * and closing to the board's own events.
 */
#include "core/exchange.h"

#include <array>
#include <string>

#include "core/anpassen.h"
#include "core/assistent.h"
#include "core/form1.h"
#include "core/geld.h"
#include "core/spielstand.h"
#include "platform/system.h"

namespace {

// The values are text so that they compare directly with the combo box entries. In each row
// scheine times bekomme must equal gib, or the exchange would change the cash: 500 into 50 gives
// 10 notes, 10 x 50 = 500.
struct Tausch {
    const char* gib;
    const char* bekomme;
    int scheine;
};
// The allowed exchanges, tested in this order.
constexpr std::array<Tausch, 7> kTausch = {{
    {"100", "50", 2},
    {"500", "50", 10},
    {"500", "100", 5},
    {"1000", "500", 2},
    {"1000", "100", 10},
    {"5000", "500", 10},
    {"5000", "1000", 5},
}};

// Empty when nothing is chosen yet; tauschen takes that as a wish to close.
std::string Auswahl(const plat::ComboBox& c) { return c.listIndex() < 0 ? "" : c.list(c.listIndex()); }

// Steps of the slide: the window leaves the exchange picture, then drops.
constexpr int kSchritt = 200;
constexpr int kSlideMs = 16;

void Zeichen(plat::Label& l, double left, double top, double w, double h, const char* text) {
    l.move(left, top, w, h);
    l.setCaption(text);
    l.setBackStyle(0);
}

}  // namespace

Exchange::Exchange() : plat::Form("Exchange") {
    setCaption("Exchange");
    move(9000, 960, 2940, 2076);
    setBorderStyle(1);
    setPicture(plat::Picture::fromAsset("exchange/background"));
    setVisible(false);

    Zeichen(Label1, 240, 120, 2412, 252, "Eintausch:");
    Label1.setFont(plat::Font{"MS Sans Serif", 9.6, true});
    Line1.setPoints(240, 360, 1320, 360);
    Combo1.move(120, 480, 732, 288);
    for (const char* w : {"100", "500", "1000", "5000"}) Combo1.addItem(w);
    Zeichen(Label2, 960, 480, 1812, 252, "Mark Schein tauschen in");
    Combo2.move(120, 960, 732, 288);
    for (const char* w : {"50", "100", "500", "1000"}) Combo2.addItem(w);
    Zeichen(Label3, 960, 960, 1572, 252, "Mark Scheine");
    // Our sans face runs wide: at 8 points the line fits on its label.
    Label2.setFont(plat::Font{"MS Sans Serif", 8});
    Label3.setFont(plat::Font{"MS Sans Serif", 8});
    Command1.move(120, 1440, 852, 372);
    Command2.move(1080, 1440, 972, 372);
    Image1.move(2280, 1440, 540, 420);
    Image1.setPicture(plat::Picture::fromAsset("exchange/deko"));
    Image1.setStretch(true);

    onLoad = [this] {
        if (KleineSchrift) FormAnpassen(*this, 0);
        ImmerOben(*this, true);
    };
    onUnload = [this] { ImmerOben(*this, false); };
    // Pressing the left button on the bare window drags it.
    onMouseDown = [this](int knopf, int, double, double) {
        if (knopf == plat::LeftButton) beginMoveByMouse();
    };
    Command1.onClick = [this] { tauschen(); };
    Command2.onClick = [] { ExchangeSchliessen(); };
}

// Closes the window after an exchange, after the message about a missing note, and when a choice
// is empty. A pair outside the table, such as 100 into 500, leaves it open for another choice.
void Exchange::tauschen() {
    const std::string gib = Auswahl(Combo1), bekomme = Auswahl(Combo2);
    if (gib.empty() || bekomme.empty()) {
        ExchangeSchliessen();
        return;
    }
    bool erlaubt = false;
    for (const Tausch& t : kTausch) {
        if (gib != t.gib || bekomme != t.bekomme) continue;
        erlaubt = true;
        int* von = ScheinAnzahl(t.gib);
        if (*von <= 0) {
            plat::MsgBox("Du hast gar kein " + gib + " Dm Schein!");
        } else {
            // With five 1000 notes and four 100 notes, changing 1000 into 100 leaves four and
            // fourteen.
            --*von;
            *ScheinAnzahl(t.bekomme) += t.scheine;
        }
    }
    if (!erlaubt) {
        AssistentSagt("Sorry, hab nicht so viel Kleingeld!     ", 0);
        return;
    }
    ZeigeGeld();
    ExchangeSchliessen();
}

void ExchangeOeffnen() {
    if (Form1* f = plat::loaded<Form1>()) f->Picture2.setVisible(false);
    Exchange* e = &plat::the<Exchange>();
    e->show();
    // Whole twips, so the slide ends exactly at its place.
    int links = 9000, oben = 960;
    e->move(links, oben);
    // The window may be closed during a wait, so the slide asks after each one whether e is still
    // the loaded form and stops before touching it again.
    auto offen = [e] { return plat::loaded<Exchange>() == e; };
    // A pause of a frame between the steps makes the slide visible.
    auto schritt = [&] {
        e->move(links, oben);
        e->refresh();
        plat::waitBlocked(kSlideMs);
        return offen();
    };
    // From 9000 this takes 27 steps and ends at 3600; the drop below takes 9 steps, from 960 to
    // 2760.
    while (links > 3708) {
        links -= kSchritt;
        if (!schritt()) return;
    }
    while (oben < 2652) {
        oben += kSchritt;
        if (!schritt()) return;
    }
}

// Also runs on clicks on the board while no exchange window is open.
void ExchangeSchliessen() {
    if (Form1* f = plat::loaded<Form1>()) f->Picture2.setVisible(true);
    plat::unload<Exchange>();
}

void verbindeExchange(Form1& f) {
    f.Picture2.onClick = [] { ExchangeOeffnen(); };
    f.SSCommand2.onClick = [] { ExchangeOeffnen(); };
    f.Picture2.onMouseMove = [&f](int, int, double, double) {
        if (f.Picture2.borderStyle() == 0) f.Picture2.setBorderStyle(1);
    };
    // The picture gets its border while the mouse is over it; a move over the form or the board
    // takes it away again.
    auto flach = [&f](int, int, double, double) { f.Picture2.setBorderStyle(0); };
    f.onMouseMove.add(flach);
    f.Picture1.onMouseMove.add(flach);
    f.onClick.add(ExchangeSchliessen);
    f.Picture1.onClick.add(ExchangeSchliessen);
    // A game that ends takes the window with it.
    f.onUnload.add([] { plat::unload<Exchange>(); });
}
