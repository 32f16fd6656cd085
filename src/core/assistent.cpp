// Devuzo: slides down from above the stage, moves his mouth while the bubble
// shows the text, and slides back up. Everything after AssistentSagt runs on
// the timers of the two windows.
#include "core/assistent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/form1.h"
#include "core/spielstand.h"
#include "core/sprech.h"
#include "frontend/front.h"
#include "platform/system.h"

namespace {

// Timers below 16 ms tick every 16 ms, so a slide of 29 steps takes this long.
constexpr plat::Millis kSlide = 29 * 16;
// How long one wait for an unanswered question lasts before it looks again.
constexpr plat::Millis kStunde = 60 * 60 * 1000;
// How long past its own length an appearance may run before the next text takes over.
constexpr plat::Millis kSpielraum = 3000;
constexpr int kModusFrage = 100;
constexpr int kModusAugen = 10;
constexpr int kMaxIntervall = 65535;

// The appearance under way: when the next text may stop waiting for it, and a
// number that changes whenever that changes. An open question has no limit.
struct Auftritt {
    plat::Millis frist = 0;
    long nummer = 0;
    bool frageOffen = false;
    bool jaBeendetProgramm = false;
} auftritt;
// The open question keeps the board disabled; "Nein" gives back only this.
plat::Hold frageHalt;

void neueFrist(plat::Millis dauer) {
    auftritt.frist = plat::now() + dauer;
    ++auftritt.nummer;
}

int zeichen(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int gerundet(double v) { return int(std::lround(v)); }

// How long a plain text of n characters stays in the bubble.
int Anzeigedauer(int n) { return int(std::clamp<long long>(42LL * n, 0, kMaxIntervall)); }

// Waits until the previous appearance is over; a question waits for its
// answer. An appearance that overruns its time is sent home at once. False
// when the program ends meanwhile.
bool warteAufVorigen() {
    for (;;) {
        if (Assistent* a = plat::loaded<Assistent>(); !a || a->frei()) return true;
        const long nummer = auftritt.nummer;
        const plat::Millis grenze = auftritt.frageOffen ? kStunde : std::max<plat::Millis>(0, auftritt.frist - plat::now());
        const plat::Millis ende = plat::now() + grenze;
        const bool fertig = plat::waitUntil(
            [nummer] {
                Assistent* a = plat::loaded<Assistent>();
                return !a || a->frei() ||
                       auftritt.nummer != nummer;
            },
            grenze);
        if (fertig) continue;  // parked, or another appearance began meanwhile: wait for that one
        if (plat::now() < ende) return false;  // the wait was cut short: the program ends
        if (auftritt.frageOffen) continue;
        plat::the<Assistent>().parken();
        return true;
    }
}

}  // namespace

void ImmerOben(plat::Form& f, bool oben) { f.setTopmost(oben); }

int DesignPixelX(double v, float f, int d) {
    return int(std::nearbyint(v * 12.0 / plat::twipsPerPixelX() * f + d));
}
int DesignPixelY(double v, float f, int d) {
    return int(std::nearbyint(v * 12.0 / plat::twipsPerPixelY() * f + d));
}

plat::Region EllipsenRegion(float fx, float fy, int dx, int dy) {
    return plat::Region::ellipse(DesignPixelX(67, fx, dx), DesignPixelY(57, fy, dy), DesignPixelX(141, fx, dx),
                                 DesignPixelY(133, fy, dy));
}

void AssistentAntwort(bool ja) {
    Assistent* a = plat::loaded<Assistent>();
    if (!auftritt.frageOffen || !a) return;
    if (Sprech* s = plat::loaded<Sprech>()) {
        s->Command1.setVisible(false);
        s->Command2.setVisible(false);
        if (ja) s->Label1.setCaption("Tschüß");
    }
    auftritt.frageOffen = false;
    const bool programmEnde = std::exchange(auftritt.jaBeendetProgramm, false);
    a->hochfahren();
    neueFrist(kSlide + kSpielraum);
    if (ja && programmEnde) {
        ProgrammBeenden();
    } else if (ja && plat::loaded<Form1>()) {
        // The board goes away under whatever is running; those procedures stop
        // once they find it closed.
        SpielBeenden();
    }
    // A step window keeps its own hold on the board.
    frageHalt.giveBack();
}

bool AssistentFragt() { return auftritt.frageOffen && plat::loaded<Assistent>(); }

void JaBeendetProgramm() { auftritt.jaBeendetProgramm = true; }

void AssistentSagt(const std::string& text, int modus) {
    if (text.empty()) return;
    const bool brettDa = plat::loaded<Form1>();
    if (!warteAufVorigen()) return;
    // A game ended meanwhile: its news is no longer news, nor its question.
    if (brettDa && !plat::loaded<Form1>()) {
        if (modus == kModusFrage) auftritt.jaBeendetProgramm = false;
        return;
    }

    Assistent& a = plat::the<Assistent>();
    Sprech& s = plat::the<Sprech>();
    const int laenge = zeichen(text);
    // The countdown starts when the assistant has arrived (Start1), not now.
    a.Unsichtbar.setEnabled(false);
    if (modus == kModusFrage) {
        s.neuerText(text, false);
        a.Unsichtbar.setInterval(0);
        SprechLaenge = laenge;
        s.Command1.setVisible(true);
        s.Command2.setVisible(true);
        auftritt.frageOffen = true;
        if (Form1* brett = plat::loaded<Form1>()) frageHalt.take(*brett);
        a.runterfahren();
        neueFrist(0);
        return;
    }
    const bool rollt = laenge > Sprech::kRollLaenge;
    const int intervall = Anzeigedauer(laenge);
    s.neuerText(text, rollt);
    a.Unsichtbar.setInterval(intervall);
    SprechLaenge = laenge;
    a.runterfahren();
    if (modus == kModusAugen) a.Timer1.setEnabled(true);
    ImmerOben(a, true);
    const plat::Millis bleibt = 2 * kSlide + a.Start1.interval() + intervall;
    const plat::Millis gerollt =
        rollt ? s.Timer1.interval() + s.Timer2.interval() + Anzeigedauer(laenge - Sprech::kRollZeichen) + kSlide : 0;
    neueFrist(std::max(bleibt, gerollt) + kSpielraum);
}

// ---------------------------------------------------------------------------

Assistent::Assistent()
    : plat::Form("Assistent"),
      Image1(this, "Image1"),
      augel(this, "augel"),
      auger(this, "auger"),
      reden(this, "reden"),
      redeno(this, "redeno"),
      Runterfahr(this, "Runterfahr", 1, false),
      Hochfahr(this, "Hochfahr", 1, false),
      Start1(this, "Start1", 200, false),
      Start2(this, "Start2", 1000, false),
      Start3(this, "Start3", 1900, false),
      Unsichtbar(this, "Unsichtbar", 6000, false),
      Timer1(this, "Timer1", 5, false),
      Timer2(this, "Timer2", 5, false),
      Timer3(this, "Timer3", 20, false),
      Timer4(this, "Timer4", 20, false) {
    setCaption("Devuzo");
    setBorderStyle(0);
    move(2316, kGeparkt, 2040, 1944);
    setBackColor(0xFFFFFF);

    Image1.move(-360, 600, 2220, 1260);
    // The face is drawn for the screen: the disc the shape cuts lies elsewhere on it at 96 DPI.
    Image1.setPicture(plat::Picture::fromAsset(plat::screenDpi() == 96 ? "assistent/gesicht96" : "assistent/gesicht"));
    Image1.setMouseIcon(plat::Picture::fromAsset("assistent/zeiger"));
    augel.move(852, 960, 192, 180);
    auger.move(1200, 960, 192, 180);
    // Drawn to the control's size, so on a 96-DPI screen the eyes stay whole.
    augel.setStretch(true);
    auger.setStretch(true);
    augel.setPicture(plat::Picture::fromAsset("assistent/auge"));
    auger.setPicture(plat::Picture::fromAsset("assistent/auge"));
    reden.move(900, 1250, 576, 276);
    reden.setStretch(true);
    reden.setPicture(plat::Picture::fromAsset("assistent/mund"));
    redeno.move(880, 1250, 576, 132);
    redeno.setStretch(true);
    redeno.setPicture(plat::Picture::fromAsset("assistent/mundoben"));

    Image1.onClick = [this] { Timer1.setEnabled(true); };
    Image1.onMouseDown = [this](int, int, double, double) { Verschieb(); };

    onLoad = [this] {
        ImmerOben(*this, true);
        setRegion(EllipsenRegion(1, 1, 0, 0));
    };
    onUnload = [this] {
        ImmerOben(*this, false);
        auftritt = Auftritt{};
        frageHalt.giveBack();
    };

    Runterfahr.onTimer = [this] {
        setzeOben(oben_ + 100);
        if (oben_ >= kRuhe) {
            Runterfahr.setEnabled(false);
            Start1.setEnabled(true);
        }
    };
    Hochfahr.onTimer = [this] {
        setzeOben(oben_ - 100);
        if (Sprech* s = plat::loaded<Sprech>()) s->verbergen();
        if (oben_ <= kGeparkt) Hochfahr.setEnabled(false);
    };
    Start1.onTimer = [this] {
        Verschieb();
        if (!(Timer3.enabled() && Timer4.enabled())) {
            if (SprechLaenge >= 3) Timer3.setEnabled(true);
            if (SprechLaenge >= 51) Start2.setEnabled(true);
            if (SprechLaenge >= 90) Start3.setEnabled(true);
        }
        Start1.setEnabled(false);
        Unsichtbar.setEnabled(true);
    };
    Start2.onTimer = [this] {
        Timer3.setEnabled(true);
        Start2.setEnabled(false);
    };
    Start3.onTimer = [this] {
        Timer3.setEnabled(true);
        Start3.setEnabled(false);
    };
    Unsichtbar.onTimer = [this] {
        if (Sprech* s = plat::loaded<Sprech>()) s->verbergen();
        hochfahren();
        Unsichtbar.setEnabled(false);
    };

    Timer1.onTimer = [this] {
        ++AugenZaehler;
        augel.setLeft(gerundet(augel.left()) + 25);
        auger.setLeft(gerundet(auger.left()) + 25);
        if (gerundet(augel.left()) >= 1000) {
            Timer1.setEnabled(false);
            Timer2.setEnabled(true);
        }
        if (AugenZaehler >= 35) {
            AugenZaehler = 0;
            Timer1.setEnabled(false);
            Timer2.setEnabled(false);
            augel.setLeft(852);
            auger.setLeft(1200);
        }
    };
    Timer2.onTimer = [this] {
        augel.setLeft(gerundet(augel.left()) - 25);
        auger.setLeft(gerundet(auger.left()) - 25);
        if (gerundet(augel.left()) <= 870) {
            Timer2.setEnabled(false);
            Timer1.setEnabled(true);
        }
    };

    Timer3.onTimer = [this] {
        reden.move(gerundet(reden.left()) + 40, reden.top(), gerundet(reden.width()) - 90,
                   gerundet(reden.height()) + 15);
        redeno.move(gerundet(redeno.left()) + 40, redeno.top(), gerundet(redeno.width()) - 90, redeno.height());
        if (gerundet(reden.width()) <= 220) {
            Timer3.setEnabled(false);
            Timer4.setEnabled(true);
        }
        if (Sprech* s = plat::loaded<Sprech>()) s->zeigen();
    };
    Timer4.onTimer = [this] {
        if (Timer3.enabled()) return;
        reden.move(gerundet(reden.left()) - 40, reden.top(), gerundet(reden.width()) + 90,
                   gerundet(reden.height()) - 15);
        redeno.move(gerundet(redeno.left()) - 40, redeno.top(), gerundet(redeno.width()) + 90, redeno.height());
        if (gerundet(reden.width()) >= 580) Timer4.setEnabled(false);
    };
}

void Assistent::setzeOben(int twips) {
    oben_ = twips;
    setTop(twips);
}

void Assistent::Verschieb() {
    ImmerOben(*this, true);
    Sprech& s = plat::the<Sprech>();
    s.setTop(oben_ - 2704);
    s.setLeft(gerundet(left()) - 4728);
}

void Assistent::textGerollt() {
    // The rest of a long text, scrolled into sight, has its own time to be read.
    if (!Unsichtbar.enabled()) return;
    if (Sprech* s = plat::loaded<Sprech>()) Unsichtbar.setInterval(Anzeigedauer(zeichen(s->Label1.caption())));
}

void Assistent::runterfahren() {
    Hochfahr.setEnabled(false);
    Runterfahr.setEnabled(true);
}

void Assistent::hochfahren() {
    Runterfahr.setEnabled(false);
    Start1.setEnabled(false);
    Start2.setEnabled(false);
    Start3.setEnabled(false);
    // A mouth caught opening closes again on its own timer.
    if (Timer3.enabled()) {
        Timer3.setEnabled(false);
        Timer4.setEnabled(true);
    }
    Hochfahr.setEnabled(true);
}

void Assistent::parken() {
    hochfahren();
    Hochfahr.setEnabled(false);
    Unsichtbar.setEnabled(false);
    if (Sprech* s = plat::loaded<Sprech>()) s->verbergen();
    setzeOben(kGeparkt);
}
