#include "fields/karten.h"

#include <cmath>

#include "core/kern.h"
#include "fields/dienste.h"

namespace {

constexpr int kErste = 117, kLetzte = 124;

// A slide: one control, one coordinate, a step per tick and where it stops.
struct Schritt {
    plat::Timer Karten::*timer;
    plat::Image Karten::*bild;
    bool oben;  // Top, else Left
    int um;
    int bis;  // stops once the value has reached this, in the direction of the step
};
constexpr Schritt kHerein[] = {
    {&Karten::Timer1, &Karten::picture1, true, 300, 120},
    {&Karten::Timer2, &Karten::Image1, false, 50, 360},
    {&Karten::Timer3, &Karten::Image2, false, -50, 10800},
    {&Karten::Timer4, &Karten::Image3, true, -65, 6480},
};
constexpr Schritt kHinaus[] = {
    {&Karten::Timer5, &Karten::picture1, true, -300, -6120},
    {&Karten::Timer6, &Karten::Image1, false, -50, -960},
    {&Karten::Timer7, &Karten::Image2, false, 50, 12000},
    {&Karten::Timer8, &Karten::Image3, true, 65, 8040},
};

void Gleite(Karten& k, const Schritt& s) {
    plat::Image& b = k.*s.bild;
    // Whole twips, so the slides end exactly where they should.
    const double v = std::round(s.oben ? b.top() : b.left()) + s.um;
    if (s.oben) b.setTop(v);
    else b.setLeft(v);
    if (s.um > 0 ? v >= s.bis : v <= s.bis) (k.*s.timer).setEnabled(false);
}

void Klick(plat::MMControl& m) {
    m.command("close");
    m.command("open");
    m.command("play");
}

}  // namespace

Karten::Karten() : plat::Form("Karten") {
    setCaption("Besitzkarten");
    setBorderStyle(1);
    move(204, 384, 9216, 6540);
    setBackColor(plat::rgb(212, 208, 200));
    setPicture(plat::Picture::fromAsset("karten/hintergrund"));
    picture1.setStretch(true);
    Image1.setPicture(plat::Picture::fromAsset("karten/links"));
    Image2.setPicture(plat::Picture::fromAsset("karten/rechts"));
    Image3.setPicture(plat::Picture::fromAsset("karten/zu"));
    const plat::Picture hand = plat::Picture::fromAsset("karten/hand");
    for (plat::Image* i : {&Image1, &Image2, &Image3}) i->setMouseIcon(hand);

    for (const Schritt& s : kHerein) (this->*s.timer).onTimer = [this, &s] { Gleite(*this, s); };
    for (const Schritt& s : kHinaus) (this->*s.timer).onTimer = [this, &s] { Gleite(*this, s); };
    Timer9.onTimer = [] { plat::unload<Karten>(); };
    Timer10.onTimer = [this] {
        MMControl1.command("play");
        Timer10.setEnabled(false);
    };

    Image1.onClick = [this] {
        Klick(MMControl2);
        VorigeKarte();
    };
    Image2.onClick = [this] {
        Klick(MMControl2);
        NaechsteKarte();
    };
    Image3.onClick = [this] { schliessen(); };
    for (plat::Image* i : {&Image1, &Image2, &Image3})
        i->onMouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
    onMouseMove = [this](int, int, double, double) { randWeg(); };
    picture1.onMouseMove = [this](int, int, double, double) { randWeg(); };

    onLoad = [this] {
        MMControl1.setFileName(Programmpfad + "\\sound\\kback.wav");
        MMControl2.setFileName(Programmpfad + "\\sound\\kbf.wav");
        if (KleineSchrift) FormAnpassen(*this, 0);
        vonVorn();
    };
}

void Karten::vonVorn() {
    for (const Schritt& s : kHinaus) (this->*s.timer).setEnabled(false);
    Timer9.setEnabled(false);
    // The design places (rescaled on a small-fonts screen).
    const double f = KleineSchrift && IstKleineSchrift() ? 120.0 / 96.0 : 1.0;
    picture1.move(960 * f, -4080 * f, 7668 * f, 5220 * f);
    Image1.move(-360 * f, 4800 * f, 900 * f, 888 * f);
    Image2.move(8400 * f, 4680 * f, 900 * f, 900 * f);
    Image3.move(4440 * f, 5640 * f, 888 * f, 888 * f);
    KartenNummer = kErste;
    NaechsteKarte();
    MMControl1.command("close");
    MMControl1.command("open");
    for (const Schritt& s : kHerein) (this->*s.timer).setEnabled(true);
    Timer10.setEnabled(true);
}

void Karten::zeigeKarte() { picture1.setPicture(LadeResBild(KartenNummer, "Besitzkarten")); }

void Karten::VorigeKarte() {
    if (--KartenNummer < kErste) KartenNummer = kLetzte;
    zeigeKarte();
}

void Karten::NaechsteKarte() {
    if (++KartenNummer > kLetzte) KartenNummer = kErste;
    zeigeKarte();
}

void Karten::schliessen() {
    if (schliesst()) return;
    // The slide-in stops where it stands; the slide-out starts from there.
    for (const Schritt& s : kHerein) (this->*s.timer).setEnabled(false);
    for (const Schritt& s : kHinaus) (this->*s.timer).setEnabled(true);
    Timer9.setEnabled(true);
    MMControl1.command("close");
    MMControl1.command("open");
    Timer10.setEnabled(true);
}

void Karten::randWeg() {
    for (plat::Image* i : {&Image1, &Image2, &Image3}) i->setBorderStyle(0);
}

void KartenZeigen() {
    Karten& k = plat::the<Karten>();
    if (k.schliesst()) k.vonVorn();
    k.show();
}
