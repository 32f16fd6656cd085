#include "frontend/gewinn.h"

#include <string>

#include "core/kern.h"
#include "frontend/bestenliste.h"
#include "frontend/front.h"
#include "platform/system.h"

namespace {
constexpr plat::Color kWeiss = plat::rgb(255, 255, 255);
}  // namespace

Gewinn::Gewinn() : plat::Form("Gewinn") {
    setCaption("Gewonnen");
    setBorderStyle(0);
    setBackColor(plat::rgb(0, 0, 0));
    move(0, 0, 9600, 7200);
    hide();

    Picture1.move(1920, 1680, 6012, 5632);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(plat::rgb(0, 0, 0));
    Picture1.setPicture(plat::Picture::fromAsset("gewinn/pokal"));
    Label1.move(0, 0, 5772, 732);
    Label1.setCaption("SIE HABEN GEWONNEN!");
    Label1.setForeColor(kWeiss);
    Label1.setFont({"Comic Sans MS", 18, true, false, true});
    Label1.setAlignment(2);
    Label1.setBackStyle(0);
    Image1.move(4800, 3120, 1128, 1200);
    Image1.setStretch(true);
    Shape1.move(4800, 3120, 1152, 1200);
    Shape1.setBorderWidth(3);
    Label3.move(1680, 4920, 2532, 372);
    Label3.setAlignment(2);
    Label3.setBackStyle(0);
    Label3.setUseMnemonic(false);
    Label3.setFont({"MS Sans Serif", 8.25, true});
    Label3.setForeColor(plat::rgb(60, 36, 0));

    SSCommand1.move(2040, 6720, 732, 492);
    SSCommand1.setPicture(plat::Picture::fromAsset("gewinn/menue"));
    SSCommand2.move(6960, 6600, 852, 492);
    SSCommand2.setPicture(plat::Picture::fromAsset("gewinn/rakete"));
    for (plat::SSCommand* k : {&SSCommand1, &SSCommand2}) k->setFont({"MS Sans Serif", 8.25, true});

    onLoad = [this] { laden(); };
    onUnload = [this] { MMControl1.command("close"); };
    SSCommand1.onClick = [this] { menue(); };
    SSCommand2.onClick = [this] {
        const bool feuerwerk = SSCommand2.caption() == "Feuerwerk";
        SSCommand2.setCaption(feuerwerk ? "Pokal" : "Feuerwerk");
        SSCommand2.setPicture(plat::Picture::fromAsset(feuerwerk ? "gewinn/pokalknopf" : "gewinn/rakete"));
        Picture1.setVisible(!feuerwerk);
    };
    Timer1.onTimer = [this] { Funken.Bewegen(*this, scaleHeight()); };
    Timer2.onTimer = [this] { Funken.Starten(scaleWidth(), scaleHeight()); };
}

void Gewinn::laden() {
    if (KleineSchrift) FormAnpassen(*this, 2);
    Punkte = PunkteBerechnen(plat::secondsSinceMidnight());
    setWindowState(2);
    gespeichert_ = BestenlisteAktualisieren(SpielerName, Punkte);
    MMControl1.setFileName(Programmpfad + "\\sound\\win.mid");
    if (Form1* brett = plat::loaded<Form1>()) brett->MMControl1.command("close");
    MMControl1.command("open");
    MMControl1.command("play");
    Label3.setCaption(SpielerName + "   " + std::to_string(Punkte) + " Punkte");
    Image1.setPicture(CharakterBild);
    move(0, 0);
}

void Gewinn::Melden() {
    if (gespeichert_ || gemeldet_) return;
    gemeldet_ = true;
    plat::MsgBox("Die Bestenliste konnte nicht gespeichert werden.");
}

void Gewinn::menue() {
    // The end screens go first, then the board with the rest of the game's windows.
    plat::unload<Gewinn>();
    SpielBeenden();
}
