// The human's bank notes: booking with change, the note-by-note payment with
// its rising notes, and the money display.
#include "core/geld.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/form1.h"
#include "core/spielstand.h"
#include "core/zug.h"
#include "fields/dienste.h"

namespace {

constexpr int kNoten = 5;  // note index 0..4 = 50, 100, 500, 1000, 5000

const std::array<int*, kNoten> kAnzahl = {&Scheine50, &Scheine100, &Scheine500, &Scheine1000, &Scheine5000};
int& Anzahl(int i) { return *kAnzahl[i]; }
bool Halte(int i) { return Anzahl(i) > 0; }

// One note of index von becomes notes of index nach; the sum stays.
void Brechen(int von, int nach) {
    --Anzahl(von);
    Anzahl(nach) += kNotenwerte[von] / kNotenwerte[nach];
}

// The change ladder: produces one note of value index s or smaller, breaking
// a larger note where the ladder allows. Returns the index, or -1 when no
// step can produce a note.
int ErzeugeNote(int s) {
    for (; s >= 0; --s) {
        switch (s) {
        case 4:
            if (Halte(4)) return 4;
            break;
        case 3:
            if (Halte(3)) return 3;
            if (Halte(4)) { Brechen(4, 3); return 3; }
            break;
        case 2:
            if (!Halte(2) && !Halte(3) && !Halte(4)) break;
            if (!Halte(3) && Halte(4)) Brechen(4, 3);
            if (!Halte(2) && Halte(3)) Brechen(3, 2);
            return 2;
        case 1:
            if (Halte(1)) return 1;
            if (Halte(2)) { Brechen(2, 1); return 1; }
            if (Halte(3)) { Brechen(3, 1); return 1; }
            break;
        case 0:
            if (Halte(0)) return 0;
            if (Halte(1)) { Brechen(1, 0); return 0; }
            if (Halte(2)) { Brechen(2, 0); return 0; }
            break;
        }
    }
    return -1;
}

// When the ladder is stuck only large notes are held (say 150 owed out of a
// 5000): break the smallest of them one level down. False when nothing is left.
bool BrichGrossenSchein() {
    if (Halte(3)) { Brechen(3, 2); return true; }
    if (Halte(4)) { Brechen(4, 3); return true; }
    return false;
}

int Zahl(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

std::string ScheinText(int anzahl) {
    return std::to_string(anzahl) + (anzahl == 1 ? " Schein" : " Scheine");
}

// The note still rising is put back at once, so only one note ever rises.
void NoteZurueck(Form1& f) {
    f.Timer3.setEnabled(false);
    for (auto* p : f.notenKopie) {
        p->setVisible(false);
        p->setTop(0);
    }
}

void NoteKlick(int i) {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    // A player's quick clicks each hand over a note: a click during the rise
    // ends it rather than being lost.
    NoteZurueck(*f);
    const int v = kNotenwerte[i];

    f->MMControl2.command("open");
    f->MMControl2.setWait(true);
    f->MMControl2.command("play");
    if (plat::loaded<Form1>() != f) return;  // the click sound lets time pass
    f->MMControl2.command("close");

    int rest = Zahl(RestBetrag);
    if (rest >= v && Anzahl(i) >= 1 && GeldSpieler >= v) {
        GeldSpieler -= v;
        rest -= v;
        RestBetrag = std::to_string(rest);
        --Anzahl(i);
        BezahlterSchein = std::to_string(v);
        const char n = Zwangskauf && !AlterBesitzer.empty() ? AlterBesitzer.back() : 0;
        if (n >= '1' && n <= '3') GeldComputer(n - '0') += v;
        else BankEingenommen += v;
        f->Timer3.setEnabled(true);
        ZeigeGeld();
    }
    if (i > 0 && rest < v) f->notenBox[i]->setEnabled(false);
    if (rest < 50)
        for (auto* b : f->notenBox) b->setEnabled(false);
    ZeigeRestBetrag();
}

void NoteSteigen(Form1& f) {
    plat::Image* kopie = nullptr;
    for (int i = 0; i < kNoten; ++i)
        if (BezahlterSchein == std::to_string(kNotenwerte[i])) kopie = f.notenKopie[i];
    if (!kopie) {
        f.Timer3.setEnabled(false);
        return;
    }
    kopie->setVisible(true);
    kopie->setTop(kopie->top() - 100);
    if (kopie->top() <= -1800) NoteZurueck(f);
}

// The pointer over the board or its background: no box is highlighted.
void RahmenWeg(Form1& f) {
    for (auto* b : f.notenBox) b->setBorderStyle(0);
    f.Geldlabel.setCaption(std::to_string(GeldSpieler));
}

}  // namespace

int* ScheinAnzahl(const std::string& wert) {
    for (int i = 0; i < kNoten; ++i)
        if (wert == std::to_string(kNotenwerte[i])) return kAnzahl[i];
    return nullptr;
}

void GeldBuchen(int& betrag, bool einnehmen) {
    if (einnehmen) {
        if (Form1* f = plat::loaded<Form1>()) {
            f->Kasse.command("close");
            f->Kasse.command("open");
            f->Kasse.command("play");
        }
        for (int i = kNoten - 1; i >= 0; --i)
            while (betrag >= kNotenwerte[i]) {
                ++Anzahl(i);
                GeldSpieler += kNotenwerte[i];
                betrag -= kNotenwerte[i];
            }
    } else {
        while (betrag >= 50) {
            int s = kNoten - 1;
            while (kNotenwerte[s] > betrag) --s;
            const int n = ErzeugeNote(s);
            if (n < 0) {
                if (!BrichGrossenSchein()) break;  // nothing held: the caller did not check
                continue;
            }
            --Anzahl(n);
            GeldSpieler -= kNotenwerte[n];
            betrag -= kNotenwerte[n];
        }
    }
    ZeigeGeld();
}

void ZeigeGeld() {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    f->Geldlabel.setCaption(std::to_string(GeldSpieler));
    for (int i = 0; i < kNoten; ++i) f->notenKnopf[i]->setCaption(ScheinText(Anzahl(i)));
}

int OffenerRest() { return std::max(0, Zahl(RestBetrag)); }

void ZeigeRestBetrag() {
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    if (Zahl(RestBetrag) > 0) {
        f->Label1.setCaption("Sie müssen noch " + RestBetrag + " DM Bezahlen!");
    } else {
        f->Label1.setCaption("Alles klar!");
        FertigFreigeben();
    }
}

void verbindeGeld(Form1& f) {
    for (int i = 0; i < kNoten; ++i) {
        plat::PictureBox* box = f.notenBox[i];
        box->onClick = [i] { NoteKlick(i); };
        // The count button and the rising note sit inside their box and work
        // only while the box does.
        auto imKasten = [i, box] {
            if (box->enabled()) NoteKlick(i);
        };
        f.notenKnopf[i]->onClick = imKasten;
        f.notenKopie[i]->onClick = imKasten;
        box->onMouseMove = [box](int, int, double, double) { box->setBorderStyle(1); };
    }
    f.Timer3.onTimer = [&f] { NoteSteigen(f); };
    auto rahmenWeg = [&f](int, int, double, double) { RahmenWeg(f); };
    f.onMouseMove.add(rahmenWeg);
    f.Picture1.onMouseMove.add(rahmenWeg);
}
