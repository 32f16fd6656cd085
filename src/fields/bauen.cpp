// The human's building step and the building animation every builder uses.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/kern.h"
#include "fields/felder.h"
#include "fields/dienste.h"

namespace {

constexpr int kWachstum = 60;  // twips per tick of BauTimer

// The building that grows now; BauBild may already name the next one.
plat::Image* wachsend = nullptr;

std::string Nomen(katalog::Stufe s) {
    switch (s) {
    case katalog::Haupt: return "das Hauptgebäude";
    case katalog::Park: return "den Freizeitpark";
    default: return "das " + std::to_string(int(s)) + ". Nebengebäude";
    }
}

std::string AbzugText(const katalog::Gebaeude& g, int betrag, bool doppelt) {
    std::string t = "Es wurde " + std::to_string(betrag) + "DM für " + Nomen(g.stufe) + " abgezogen";
    if (doppelt) t += std::string("(sie mussten ") + (g.stufe == katalog::Park ? "ihn" : "es") + " doppelt bezahlen)";
    return t + "!";
}

// The building's full height is its picture's own, whatever a car squashed it to.
int VolleHoehe(const plat::Image& b) {
    if (b.picture().isNull() || !b.container()) return int(b.height());
    return int(std::lround(b.picture().height() * b.container()->unitsPerPixelY()));
}

bool AufBrett(const Form1& f, const plat::Image* b) {
    for (const plat::Image* g : f.gebaeude)
        if (g == b) return true;
    return false;
}

void Wachsen(Form1& f) {
    if (!AufBrett(f, BauBild)) {
        f.BauTimer.setEnabled(false);
        return;
    }
    BauBild->setHeight(BauBild->height() + kWachstum);
    if (BauBild->height() >= BauHoehe) {
        f.BauTimer.setEnabled(false);
        wachsend = nullptr;
    }
}

}  // namespace

void StarteBauAnimation(const std::string& wer) {
    Form1* f = plat::loaded<Form1>();
    if (!f || !AufBrett(*f, BauBild)) return;
    // A growth still under way ends at once, so no building stays half raised.
    if (f->BauTimer.enabled() && wachsend != BauBild && AufBrett(*f, wachsend))
        wachsend->setHeight(std::max<double>(wachsend->height(), BauHoehe));
    wachsend = BauBild;
    f->Hauscontrol1.command("close");
    f->Hauscontrol1.command("open");
    f->Hauscontrol1.command("play");
    BauBild->setStretch(false);
    BauHoehe = VolleHoehe(*BauBild);
    BauBild->setHeight(0);
    BauBild->setVisible(true);
    f->BauTimer.setEnabled(true);
    if (wer != "comp") FertigFreigeben();
}

void SpielerBaut() {
    BaufeldSchliessen();
    if (BauenKostenlos) SpielerBauWuerfel = 10;
    Form1* f = plat::loaded<Form1>();
    if (!f) return;
    const katalog::HotelDaten* h = katalog::HotelVonKarte(BauHotel);
    const int zeile = h ? NaechstesGebaeude(h->hotel) : -1;
    if (h && zeile < 0) f->Label1.setCaption("Sie haben schon alles gebaut!");
    const int urteil = SpielerBauWuerfel;
    if (zeile >= 0 && (urteil == 1 || urteil == 2 || urteil == 10)) {
        const katalog::Gebaeude& g = katalog::kGebaeude[zeile];
        bool bauen = true;
        if (urteil != 10) {
            const int preis = urteil == 2 ? 2 * g.preis : g.preis;
            if (GeldSpieler < preis) {
                SpielerBankrott("Spieler", preis);
                bauen = false;
            } else {
                int betrag = preis;
                GeldBuchen(betrag, false);
                BankEingenommen += preis;
                f->Label1.setCaption(AbzugText(g, preis, urteil == 2));
            }
        }
        if (bauen && plat::loaded<Form1>() == f) {
            GebautFlag[zeile] = "true";
            BauBild = f->gebaeude[zeile];
            StarteBauAnimation("");
        }
    }
    if (plat::loaded<Form1>() == f) FertigFreigeben();
}

void verbindeBauen(Form1& f) {
    f.BauTimer.onTimer = [&f] { Wachsen(f); };
}
