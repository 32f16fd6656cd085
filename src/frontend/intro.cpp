#include "frontend/intro.h"

#include <cmath>
#include <string>

#include "core/kern.h"
#include "frontend/menu.h"
#include "platform/system.h"

int Programmstart(int argc, char** argv) {
    plat::Application app(argc, argv);
    plat::stage::show();
    plat::the<Intro>().show();
    return app.exec();
}

Intro::Intro() : plat::Form("Intro") {
    setBorderStyle(0);
    move(0, 0, 3600, 2220);
    Animation1.move(0, 0, 3600, 2220);

    onLoad = [this] { laden(); };
    // The menu's load closes the intro; the timer only has to stop first so the
    // menu is shown once.
    Timer1.onTimer = [this] {
        Timer1.setEnabled(false);
        plat::the<Menu>().show();
    };
    onClick = [this] { abbrechen(); };
    Animation1.onClick = [this] { abbrechen(); };
    onKeyPress = [this](int) { abbrechen(); };
}

void Intro::laden() {
    std::string fehler;
    const std::string pfad = plat::programFolder();

    if (1440 / static_cast<int>(std::lround(plat::twipsPerPixelX())) == 96) FormAnpassen(*this, 0);
    Animation1.move(0, 0, width(), height());
    centre();

    MMControl1.setFileName(pfad + "\\sound\\intro.wav");
    if (Animation1.open(pfad + "\\ani.hvi"))
        Animation1.play(1);
    else
        fehler = Animation1.lastError().empty() ? "Datei nicht gefunden" : Animation1.lastError();
    if (!fehler.empty()) plat::MsgBox("Fehler Beim Intro: " + fehler);

    MMControl1.command("open");
    MMControl1.command("play");
}

void Intro::abbrechen() {
    Timer1.setEnabled(false);
    plat::the<Menu>().show();
    plat::unload<Intro>();
}
