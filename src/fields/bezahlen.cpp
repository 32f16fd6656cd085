/*
 * Makes the human cast for a number of nights and pay the host, while a second timer slides the
 * price card in and out by changing the window's height. The die button starts and stops Timer1;
 * stopping it fixes Uebernachtungskosten and unlocks the pay button. bezahlen settles that sum or
 * declares bankruptcy, then unloads the window. Unloading sets BezahlenFertig, the shared flag
 * that payment is over, and SpielerMietePruefen sets it directly when nothing is owed.
 */
#include "fields/bezahlen.h"

#include <cmath>

#include "fields/dienste.h"
#include "fields/miete.h"
#include "platform/system.h"

namespace {

constexpr int kSchritt = 200;  // twips per tick of the window's growth
// Where the growth and the shrinking stop, at 120 DPI and on a 96-DPI screen
// (whose rescaled window is a quarter higher).
constexpr int kOffen120 = 6800, kZu120 = 1680;
// A shrink that has passed kZu96 is set to kZuGesetzt96, so the next growth starts from a fixed
// height: 33 steps lead from 2100 to 8700, and 33 back again.
constexpr int kOffen96 = 8560, kZu96 = 2200, kZuGesetzt96 = 2100;

const std::string kAnschauen = "Preise Anschauen", kWeg = "Preise Weg";

}  // namespace

Bezahlen::Bezahlen() : plat::Form("Bezahlen") {
    setBorderStyle(0);
    move(1092, 120, 7476, 1620);
    setBackColor(plat::rgb(120, 78, 44));

    Image3.move(0, 0, 7476, 1620);
    Image3.setPicture(plat::Picture::fromAsset("felder/bezahlen"));
    Image3.setStretch(true);
    Label1.move(240, 240, 6852, 612);
    Label1.setFont(plat::Font{"MS Sans Serif", 12});
    Label1.setBackStyle(0);
    Label1.setUseMnemonic(false);
    würfeln.move(360, 960, 1692, 492);
    SSCommand2.move(2160, 960, 1812, 492);
    SSCommand1.move(4080, 960, 1692, 492);
    for (plat::SSCommand* k : {&würfeln, &SSCommand2, &SSCommand1}) {
        k->setFont(plat::Font{"MS Sans Serif", 9.75, true});
        k->setFont3D(2);
    }
    SSCommand1.setEnabled(false);
    Shape1.move(5960, 760, 1332, 852);
    Shape1.setShape(3);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(plat::rgb(0, 0, 0));
    Würfel.move(6360, 960, 492, 492);
    Würfel.setBorderStyle(0);
    Würfel.setBackColor(plat::rgb(0, 0, 0));
    Würfel.setPicture(plat::Picture::fromAsset("board/diebox"));  // until the first face
    Image2.move(0, 0, 612, 492);
    Image2.setBorderStyle(0);
    Image2.setVisible(false);
    Picture1.move(-120, 1680, 7572, 5172);
    Picture1.setBorderStyle(0);

    onLoad = [this] { laden(); };
    // Set on unloading rather than in bezahlen, so the flag is raised however the window comes to
    // be closed.
    onUnload = [] { BezahlenFertig = true; };
    Image3.onMouseDown = [this](int, int, double, double) { beginMoveByMouse(); };
    Label1.onMouseDown = [this](int, int, double, double) { beginMoveByMouse(); };
    würfeln.onClick = [this] { wuerfelKlick(); };
    SSCommand2.onClick = [this] { karteUmschalten(); };
    SSCommand1.onClick = [this] { bezahlen(); };
    Timer1.onTimer = [this] { wuerfelTick(); };
    Timer2.onTimer = [this] { hoeheTick(); };
}

void Bezahlen::laden() {
    if (Form1* brett = plat::loaded<Form1>()) {
        plat::MMControl& musik = brett->MMControl1;
        // The sad tune waits until the current piece has played to its end, and TraurigeMusik
        // keeps it from being started again.
        if (musik.position() == musik.length() && !TraurigeMusik) {
            musik.command("close");
            musik.setFileName(Programmpfad + "\\sound\\traurig.mid");
            musik.command("open");
            musik.command("play");
            TraurigeMusik = true;
        }
    }
    if (KleineSchrift) FormAnpassen(*this, 0);
    // karteUmschalten below flips this to false, so the dialog opens by growing and its button
    // changes to "Preise Weg".
    Zuklappen = true;
    // The computer's number is the last character of the host's code, so "player3" gives "3"; an
    // empty code gives no number.
    const std::string gastgeber = Gastgeber.empty() ? "" : Gastgeber.substr(Gastgeber.size() - 1);
    Label1.setCaption("Willkommen im " + BesuchtesHotel + " von Computer " + gastgeber +
                      "! Wieviel Nächte wollen Sie bleiben?");
    karteUmschalten();
}

// Shows the card by growing the window, or hides it by shrinking; a click
// while the window moves turns it round at once.
void Bezahlen::karteUmschalten() {
    Picture1.setPicture(LadeResBild(miete::Karte(BesuchtesHotel), "Besitzkarten"));
    SSCommand2.setCaption(SSCommand2.caption() == kAnschauen ? kWeg : kAnschauen);
    Zuklappen = !Zuklappen;
    Timer2.setEnabled(true);
}

// Opening from 1620, the 26th step reaches 6820 and passes kOffen120; closing from there takes 26
// steps back to 1620. The limits are thresholds, not the final heights.
void Bezahlen::hoeheTick() {
    // Whole twips, so the window stops exactly where it should.
    const double h = std::round(height()) + (Zuklappen ? -kSchritt : kSchritt);
    setHeight(h);
    if (!Zuklappen) {
        if (KleineSchrift ? h > kOffen96 : h >= kOffen120) Timer2.setEnabled(false);
    } else if (KleineSchrift ? h <= kZu96 : h <= kZu120) {
        Timer2.setEnabled(false);
        if (KleineSchrift) setHeight(kZuGesetzt96);
    }
}

// The same button starts and stops the die, and Timer1's state tells which click this is.
void Bezahlen::wuerfelKlick() {
    if (!Timer1.enabled()) {
        hatGesicht_ = false;
        Timer1.setEnabled(true);
        würfeln.setCaption("Stopp");
        Label1.setCaption("Drücken Sie auf Stopp, um den Würfel zu stoppen");
        return;
    }
    // Stopped before its first face, the die would charge the move die's value.
    if (!hatGesicht_) return;
    Timer1.setEnabled(false);
    const int naechte = Augenzahl;
    // Fixed here for bezahlen to charge later: 4 nights at 150 make 600.
    Uebernachtungskosten = naechte * miete::Uebernachtungspreis(BesuchtesHotel);
    würfeln.setCaption("Würfeln");
    Label1.setCaption("Sie haben " + std::to_string(naechte) + " gewürfelt, Sie müssen " +
                      std::to_string(Uebernachtungskosten) + "DM bezahlen.");
    // One cast per visit: the die is locked just as paying becomes possible.
    würfeln.setEnabled(false);
    SSCommand1.setEnabled(true);
}

void Bezahlen::wuerfelTick() {
    plat::Randomize();
    // Rnd is below 1, so the product stays below 6 and the result lies between 1 and 6: 0.99 gives
    // 5.94, cut to 5, plus 1.
    Augenzahl = static_cast<int>(plat::Rnd() * 6) + 1;
    Image2.setPicture(LadeResBild(200 + Augenzahl, "Wuerfel"));
    Würfel.setPicture(Image2.picture());
    hatGesicht_ = true;
}

void Bezahlen::bezahlen() {
    if (GeldSpieler < Uebernachtungskosten) {
        SpielerBankrott("Spieler", Uebernachtungskosten);
    } else {
        // A null result means no account matches the host's code; the human's payment is still
        // booked.
        if (int* geld = GeldVonCode(Gastgeber)) *geld += Uebernachtungskosten;
        GeldBuchen(Uebernachtungskosten, false);
    }
    unloadNow();
}

// The human's own entrances are filtered out by the predicate. When the dialog is shown this
// returns at once and leaves BezahlenFertig to the window's unloading, so callers must wait for
// the flag.
void SpielerMietePruefen(const std::string& farbe) {
    const int* feld = miete::PositionVon(farbe);
    if (feld && miete::FremderEingang(*feld, [](const std::string& g) { return g != "Spieler"; })) {
        plat::the<Bezahlen>().show();
        return;
    }
    BezahlenFertig = true;
}
