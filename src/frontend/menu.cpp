#include "frontend/menu.h"

#include <cmath>
#include <string>

#include "core/kern.h"
#include "frontend/front.h"
#include "frontend/hilfe.h"
#include "frontend/intro.h"
#include "frontend/menu2.h"
#include "frontend/hof.h"
#include "frontend/ueberf.h"
#include "platform/system.h"

namespace {

constexpr plat::Color kGelb = 0x00FFFF;

void umriss(plat::Shape& s, int form, double x, double y, double w, double h) {
    s.move(x, y, w, h);
    s.setShape(form);
    s.setBorderColor(kGelb);
    s.setBorderWidth(2);
    s.setVisible(false);
}

void spot(plat::Image& i, double x, double y, double w, double h, const char* tip) {
    i.move(x, y, w, h);
    i.setToolTipText(tip);
}

// The stage closed from the desktop. During a game the board's question asks
// first, so a stray click loses no game, and its "Ja" then ends the program,
// as the player asked; otherwise it is the menu's window closed from outside,
// which runs the quit sequence.
void StageGeschlossen() {
    if (Form1* brett = plat::loaded<Form1>(); brett && brett->isShown()) {
        JaBeendetProgramm();
        BeendenFragen();
        return;
    }
    ProgrammBeenden();
}

}  // namespace

Menu::Menu() : plat::Form("Menu") {
    setCaption("Lumbo");
    setBorderStyle(0);
    move(0, 0, 9504, 7200);
    setWindowState(2);
    setPicture(plat::Picture::fromAsset("menu/hintergrund"));

    spot(Spieln, 5650, 3468, 2532, 1224, "Neues Spiel");
    spot(Spiel, 3330, 4500, 1344, 1272, "Lädt ein Spiel");
    spot(Hilfe, 510, 4560, 1716, 2124, "Hilfe zu Lumbo");
    spot(Über, 6340, 5688, 1392, 816, "Über die Programmierer");
    spot(Ende, 6960, 840, 1692, 1608, "Spiel Beenden");

    umriss(Shape4, 2, 5640, 3480, 2532, 1172);
    umriss(Shape2, 4, 480, 4560, 1812, 2172);
    umriss(Shape5, 2, 6360, 5690, 1332, 812);
    umriss(Shape3, 3, 6960, 860, 1692, 1572);
    Shape1.move(3330, 4490, 1344, 1272);
    Shape1.setPicture(plat::Picture::fromAsset("menu/bestenliste"));
    Shape1.setToolTipText("Bestenliste");
    Shape1.setVisible(false);

    onLoad = [this] { laden(); };
    plat::stage::onCloseRequest(StageGeschlossen);
    onMouseMove = [this](int, int, double, double) {
        MMControl1.command("close");
        zeigeHighlight(nullptr);
    };
    Spieln.onMouseMove = [this](int, int, double, double) { überSpot(Shape4); };
    Spiel.onMouseMove = [this](int, int, double, double) { überSpot(Shape1); };
    Hilfe.onMouseMove = [this](int, int, double, double) { überSpot(Shape2); };
    Über.onMouseMove = [this](int, int, double, double) { überSpot(Shape5); };
    Ende.onMouseMove = [this](int, int, double, double) { überSpot(Shape3); };

    Spieln.onClick = [this] {
        klickSound();
        Menu2& dialog = plat::the<Menu2>();
        dialog.MMControl1.command("close");
        dialog.MMControl1.command("open");
        dialog.setLeft(336);
        dialog.show();
        // The pointer is over the dialog now; the menu must not come back from a game still lit.
        zeigeHighlight(nullptr);
    };
    auto bestenliste = [this] {
        klickSound();
        plat::the<HoF>().show();
    };
    Spiel.onClick = bestenliste;
    Shape1.onClick = bestenliste;
    Hilfe.onClick = [this] {
        klickSound();
        plat::the<frmHilfe>().show();
    };
    Über.onClick = [this] {
        klickSound();
        plat::the<Überf>().show();
    };
    Ende.onClick = [this] { beenden(); };
}

void Menu::laden() {
    BildschirmHoehe = static_cast<float>(plat::screenHeightTwips() / plat::twipsPerPixelY());
    BildschirmBreite = static_cast<float>(plat::screenWidthTwips() / plat::twipsPerPixelX());

    const double dpi = 1440 / plat::twipsPerPixelX();
    if (dpi == 120) {
        KleineSchrift = false;
    } else if (dpi == 96) {
        KleineSchrift = true;
    } else {
        const int n = 1440 / static_cast<int>(std::lround(plat::twipsPerPixelX()));
        plat::MsgBox("  Sie müssen entweder Kleine (96 DPI) oder Große Schriftarten (120 DPI) eingestellt haben (Sie haben " +
                     std::to_string(n) +
                     "DPI), sonst werden die Grafiken nicht richtig dargestellt. Stellen Sie es unter Systemsteuerung | "
                     "Anzeige | Einstellungen um (Neustart erforderlich).");
    }
    if (KleineSchrift) FormAnpassen(*this, 2);
    Programmpfad = plat::programFolder();

    MMControl1.setFileName(Programmpfad + "\\sound\\click2.wav");
    MMControl2.setFileName(Programmpfad + "\\sound\\click1.wav");
    plat::the<Menu2>().show();
    // The board sets itself up and starts its music behind the menu, unseen.
    plat::the<Form1>().hide();
    float breite = 800, hoehe = 600;
    ChangeRes(breite, hoehe);
    plat::unload<Intro>();
}

void Menu::ChangeRes(float& iWidth, float& iHeight) {
    // The stage is the game's 800 x 600 display; the real display is never touched.
    // The first call switches to it, the one from the quit sequence restores.
    if (!umgeschaltet_) {
        umgeschaltet_ = true;
        plat::stage::show();
    } else {
        umgeschaltet_ = false;
        plat::stage::close();
    }
}

void Menu::zeigeHighlight(plat::Control* h) {
    for (plat::Control* c : {static_cast<plat::Control*>(&Shape1), static_cast<plat::Control*>(&Shape2),
                             static_cast<plat::Control*>(&Shape3), static_cast<plat::Control*>(&Shape4),
                             static_cast<plat::Control*>(&Shape5)})
        c->setVisible(c == h);
}

void Menu::überSpot(plat::Control& highlight) {
    zeigeHighlight(&highlight);
    MMControl1.command("open");
    MMControl1.command("play");
}

void Menu::klickSound() {
    MMControl2.command("open");
    MMControl2.setWait(true);
    MMControl2.command("play");
    MMControl2.command("close");
}

void Menu::beenden() {
    if (beendet_) return;
    beendet_ = true;
    ChangeRes(BildschirmBreite, BildschirmHoehe);
    klickSound();
    SpielZuruecksetzen();
    plat::unload<Form1>();
    plat::unload<Menu>();
    plat::endProgram();
}
