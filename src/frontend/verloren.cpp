#include "frontend/verloren.h"

#include "core/kern.h"
#include "frontend/front.h"
#include "frontend/gewinn.h"

namespace {

void neuAbspielen(plat::MMControl& m) {
    m.command("close");
    m.command("open");
    m.command("play");
}

}  // namespace

Verloren::Verloren() : plat::Form("Verloren") {
    setCaption("Verloren");
    setBorderStyle(0);
    setBackColor(plat::rgb(90, 90, 96));
    setPicture(plat::Picture::fromAsset("verloren/mauer"));
    setFont({"Arial Black", 12});
    move(2532, 1176, 4752, 4788);
    hide();

    Label1.move(120, 0, 4572, 372);
    Label1.setFont({"Arial Black", 12});
    Label1.setForeColor(plat::rgb(255, 0, 0));
    Label1.setBackColor(plat::rgb(0, 0, 0));
    Label1.setAlignment(2);
    Label1.setUseMnemonic(false);
    for (plat::SSCommand* k : {&SSCommand1, &SSCommand3}) k->setFont({"MS Sans Serif", 8.25, true});
    SSCommand1.move(240, 4080, 1812, 492);
    SSCommand3.move(3360, 4080, 852, 492);

    onLoad = [this] { laden(); };
    SSCommand1.onClick = [this] { neuAbspielen(MMControl1); };
    SSCommand3.onClick = [this] { weiter(); };
}

void Verloren::laden() {
    ImmerOben(*this, true);
    if (KleineSchrift) FormAnpassen(*this, 0);
    MMControl2.setFileName(Programmpfad + "\\sound\\glass.wav");
    MMControl1.setFileName(Programmpfad + "\\sound\\laugh.wav");
    neuAbspielen(MMControl2);  // the glass breaks while the screen is still hidden
}

void Verloren::weiter() {
    if (Verlierer == "Spieler") {
        plat::unload<Verloren>();
        SpielBeenden();
        return;
    }
    if (LetzterGegnerBankrott) {
        Gewinn& g = plat::the<Gewinn>();
        g.show();
        ImmerOben(g, true);
        plat::unload<Verloren>();
        g.Melden();
        return;
    }
    plat::unload<Verloren>();
}
