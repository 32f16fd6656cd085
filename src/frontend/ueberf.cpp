#include "frontend/ueberf.h"

#include <cstdio>
#include <iterator>

#include "core/kern.h"
#include "platform/system.h"

#ifndef LUMBO_VERSION_MAJOR
#define LUMBO_VERSION_MAJOR 1
#define LUMBO_VERSION_MINOR 0
#define LUMBO_VERSION_REVISION 0
#endif

namespace {

constexpr plat::Color kTuerkis = plat::rgb(0, 192, 192);
constexpr plat::Color kPfirsich = plat::rgb(255, 224, 192);

// Places of the design are twips; the window counts in its own units.
void platz(plat::Control& c, double l, double t, double w, double h) {
    c.move(l / Überf::kEinheitX, t / Überf::kEinheitY, w / Überf::kEinheitX, h / Überf::kEinheitY);
}

void text(plat::Label& l, const char* caption, plat::Font font, plat::Color farbe = plat::rgb(0, 0, 0)) {
    l.setCaption(caption);
    l.setFont(font);
    l.setForeColor(farbe);
    l.setBackStyle(0);
    l.setUseMnemonic(false);
    l.setWordWrap(false);
}

// The credits, line by line.
constexpr const char* kDank[] = {
    "Zelmor LUMBO ",
    "",
    "",
    "Offizielles Enddatum: 10.05.2001",
    "Programmzeilen: 7289 ",
    "Programmiert von: ",
    "Marco Zeller (17) und Lena Morawski (16)",
    "",
    "2. Platz beim Zelmhausener Schülerwettbewerb \"Tastenzauber\" 2001",
    "",
    "Dank an:",
    "die Newsgroup zelmor.lumbo.tester auf news.example.org",
    "Oma Hilde für Kuchen und Geduld",
    "Alle Betatester",
};

}  // namespace

std::string VersionsText(int major, int minor, int revision) {
    char text[48];
    std::snprintf(text, sizeof text, "Version: %d.%02d.%04d", major, minor, revision);
    return text;
}

Überf::Überf() : plat::Form("Überf") {
    setCaption("Über Lumbo");
    setBorderStyle(3);
    setBackColor(plat::rgb(255, 255, 255));
    setFont({"Tahoma", 8.4});
    move(0, 0, 4896, 4572);
    setScaleUnits(kEinheitX, kEinheitY);
    hide();

    platz(imgIcon, 360, 480, 384, 384);
    imgIcon.setStretch(true);
    imgIcon.zOrder(0);  // the frame thickens round the icon, never over it
    platz(shpRect3, 120, 240, 852, 852);
    shpRect3.setShape(1);
    shpRect3.setBorderColor(kTuerkis);
    shpRect3.setBorderWidth(20);
    platz(shpRect2, 3600, 360, 612, 672);
    shpRect2.setBorderColor(plat::rgb(255, 128, 0));
    shpRect2.setBorderWidth(8);
    platz(shpRect1, 3960, 120, 552, 612);
    shpRect1.setFillStyle(0);
    shpRect1.setFillColor(kPfirsich);
    shpRect1.setBorderStyle(0);
    platz(titelleistE, 1080, 540, 2892, 228);
    titelleistE.setBackColor(plat::rgb(255, 192, 128));
    platz(fensteR, 1080, 780, 2892, 876);
    fensteR.setBackColor(kPfirsich);
    platz(zelmor, 1200, 360, 2868, 480);
    text(zelmor, "Zelmor", {"Arial", 18}, plat::rgb(255, 0, 0));
    platz(lumboname, 1200, 840, 2832, 672);
    text(lumboname, "LUMBO", {"Tahoma", 27.6, true});
    platz(Wir, 240, 2400, 4332, 252);
    Wir.setCaption("Programmiert von Marco Zeller und Lena Morawski");
    Wir.setFont({"Tahoma", 8.4});
    Wir.setBorderStyle(1);
    Wir.setBackColor(plat::rgb(192, 192, 0));
    platz(Versionn, 240, 2760, 1416, 228);
    text(Versionn, "", {"Tahoma", 8.4});
    Versionn.setAutoSize(true);  // our face runs wider than the one it was sized for
    Line1.setPoints(240 / kEinheitX, 2760 / kEinheitY, 4820 / kEinheitX, 2760 / kEinheitY);
    Line1.setBorderColor(plat::rgb(192, 192, 192));
    platz(Label2, 240, 3000, 3996, 312);
    text(Label2, "© 2001 Zelmor. Alle Rechte vorbehalten.", {"Tahoma", 8.4, false, false, true});
    platz(lblURL, 240, 3240, 3876, 192);
    text(lblURL, "www.zelmor.example", {"Tahoma", 8.4, false, false, true}, plat::rgb(0, 0, 255));
    lblURL.setMouseIcon(plat::Picture::fromAsset("ueberf/hand"));
    platz(Label1, 324, 3600, 3972, 492);
    text(Label1, "Herausgegeben von Zelmor; das Spiel und alle Rechte daran gehören Zelmor.", {"Tahoma", 8.4});
    Label1.setWordWrap(true);
    platz(Command1, 2040, 4080, 1260, 345);
    platz(OK, 3360, 4080, 1260, 345);
    for (plat::CommandButton* k : {&Command1, &OK}) k->setFont({"Tahoma", 8.4});

    onLoad = [this] { laden(); };
    Timer1.onTimer = [this] { schritt(); };
    auto dank = [] {
        plat::the<Dank>().show();
    };
    Command1.onClick = dank;
    Wir.onClick = dank;
    // "Weiteres" is the default and the cancel button: Enter and Escape press it.
    onKeyPress = [dank](int taste) {
        if (taste == 13 || taste == 27) dank();
    };
    OK.onClick = [] { plat::unload<Überf>(); };
}

void Überf::laden() {
    centre();
    focus();  // Enter and Escape reach it as soon as it shows
    // The program's icon, from the resources: the board is not loaded for it.
    const plat::Picture icon = plat::Picture::fromAsset("ueberf/icon");
    imgIcon.setPicture(icon);
    setIcon(icon);
    Versionn.setCaption(VersionsText(LUMBO_VERSION_MAJOR, LUMBO_VERSION_MINOR, LUMBO_VERSION_REVISION));
    shpRect3.setVisible(false);
    shpRect3.setBorderWidth(1);
    imgIcon.setLeft(-150);
    zelmor.setTop(-300);
    lumboname.setLeft(4800);
    Wir.setLeft(-4000);
}

void Überf::schritt() {
    if (imgIcon.left() >= 337.693) {
        imgIcon.setLeft(337.693);
        shpRect3.setVisible(true);
        if (shpRect3.borderWidth() > 19) Timer1.setEnabled(false);
        else shpRect3.setBorderWidth(shpRect3.borderWidth() + 1);
    } else {
        imgIcon.setLeft(imgIcon.left() + 5);
    }
    plat::DoEvents();
    if (unloading()) return;  // closed meanwhile: nothing more of it is touched
    if (Wir.left() >= 225) Wir.setLeft(225.12);
    else Wir.setLeft(Wir.left() + 50);
    if (zelmor.top() >= 248.992) zelmor.setTop(248.992);
    else zelmor.setTop(zelmor.top() + 10);
    if (lumboname.left() <= 1125.645) lumboname.setLeft(1125.645);
    else lumboname.setLeft(lumboname.left() - 32);
}

// ---------------------------------------------------------------------------

Dank::Dank() : plat::Form("Dank") {
    setCaption("Dank");
    setBorderStyle(0);
    setBackColor(plat::rgb(0, 0, 0));
    move(0, 0, 9600, 7200);
    setWindowState(2);

    std::string credits;
    for (std::size_t i = 0; i < std::size(kDank); ++i) credits += (i ? "\r\n" : "") + std::string(kDank[i]);
    Text1.move(0, 0, 2000, 1000);
    Text1.setScrollBars(3);
    Text1.setText(credits);
    Text1.setVisible(false);
    Label1.move(120, 240, 9612, 7212);
    Label1.setForeColor(plat::rgb(255, 255, 255));
    Label1.setFont({"MS Sans Serif", 9.6, true});
    Label1.setAlignment(2);
    Label1.setBackStyle(0);
    Label1.setUseMnemonic(false);

    onLoad = [this] { Label1.setCaption(Text1.text()); };
    onUnload = [] {
        if (Überf* u = plat::loaded<Überf>()) u->focus();
    };
    auto zu = [] { plat::unload<Dank>(); };
    onClick = zu;
    Label1.onClick = zu;
}
