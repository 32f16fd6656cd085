#include "core/form1.h"

#include "core/anpassen.h"
#include "core/assistent.h"
#include "core/geld.h"
#include "core/resbild.h"
#include "core/spielstand.h"
#include "frontend/front.h"
#include "platform/picture.h"

namespace {

constexpr plat::Color kBraun = 0x004080;     // status line and cash
constexpr plat::Color kWeiss = 0xFFFFFF;
constexpr plat::Color kTippBlau = 0xCF9870;  // light blue of the car tip

void platziere(plat::Control& c, const brett::Rechteck& r) { c.move(r.left, r.top, r.width, r.height); }

void bild(plat::Image& i, const std::string& asset, bool strecken = true) {
    i.setPicture(plat::Picture::fromAsset(asset));
    i.setStretch(strecken);
}

void knopf(plat::SSCommand& k, double l, double t, double w, double h) {
    k.move(l, t, w, h);
    k.setFont3D(2);
    k.setFont(plat::Font{"MS Sans Serif", 8.25, true});
}

void aufBraun(plat::Label& l, double pt, bool fett) {
    l.setBackColor(kBraun);
    l.setForeColor(kWeiss);
    l.setFont(plat::Font{"MS Sans Serif", pt, fett});
}

}  // namespace

Form1::Form1() : plat::Form("Form1") {
    setCaption("Lumbo");
    move(-180, -180, 9600, 7200);
    setBorderStyle(0);
    setWindowState(2);
    setPicture(plat::Picture::fromAsset("board/background"));
    hide();

    // Status line, dice, buttons and cash.
    Label1.move(120, 120, 3012, 612);
    aufBraun(Label1, 8.25, true);
    Label1.setAlignment(2);
    knopf(WüButton, 3360, 120, 852, 492);
    knopf(Fertig, 4320, 120, 732, 492);
    Fertig.setEnabled(false);
    Picture7.move(5160, 120, 492, 492);
    Picture7.setPicture(LadeResBild(301, "Wuerfel"));
    Picture8.move(5760, 120, 492, 492);
    Picture8.setPicture(LadeResBild(201, "Wuerfel"));
    knopf(Command2, 6480, 120, 1092, 492);
    label9.move(7920, 120, 1452, 252);
    label9.setCaption("Insgesamtes Geld:");
    aufBraun(label9, 8.25, false);
    label9.setWordWrap(false);
    Geldlabel.move(7920, 360, 1452, 372);
    aufBraun(Geldlabel, 12, true);
    Geldlabel.setAlignment(2);

    Picture2.move(9000, 960, 732, 2052);
    Picture2.setBorderStyle(0);
    Picture2.setPicture(plat::Picture::fromAsset("board/exchange"));
    Label2.move(9000, 3480, 612, 612);
    Label2.setBackStyle(0);
    Label4.move(9040, 3480, 612, 252);
    Label4.setCaption("Eingänge");
    Label4.setFont(plat::Font{"Arial", 6, true});
    Label4.setBackStyle(0);
    Label4.setForeColor(kWeiss);
    toteinG.move(9240, 3600, 252, 252);
    toteinG.setCaption("0");
    toteinG.setVisible(false);
    Imagee.move(9048, 3840, 456, 180);
    bild(Imagee, "board/token");
    Pfeil.move(9060, 4080, 420, 456);
    bild(Pfeil, "board/pfeil");
    Pfeil.setVisible(false);

    // Note boxes.
    notenBox = {&g50, &g100, &g500, &g1000, &g5000};
    notenKnopf = {&k50, &k100, &k500, &k1000, &k5000};
    notenKopie = {&p50, &p100, &p500, &p1000, &p5000};
    for (int i = 0; i < 5; ++i) {
        const std::string schein = "board/note" + std::to_string(kNotenwerte[i]);
        plat::PictureBox& g = *notenBox[i];
        g.move(1440 + 1320 * i, i == 0 ? 5650 : 5640, 972, 2052);
        g.setBorderStyle(0);
        g.setPicture(plat::Picture::fromAsset(schein));
        g.setEnabled(false);
        notenKnopf[i]->move(0, 0, 972, 252);
        notenKnopf[i]->setFont(plat::Font{"MS Sans Serif", 8.25, true});
        notenKnopf[i]->setFont3D(2);
        notenKopie[i]->move(0, 0, 972, 2052);
        bild(*notenKopie[i], schein, false);
        notenKopie[i]->setVisible(false);
    }

    knopf(SSCommand1, 240, 6120, 1092, 972);
    knopf(Command1, 7800, 6000, 1572, 372);
    Command1.setFont3D(0);
    Command1.setForeColor(kWeiss);
    knopf(SSCommand2, 7800, 6360, 1572, 372);
    knopf(SSCommand3, 7800, 6720, 1572, 372);
    Command3.move(9360, 6000, 240, 372);
    Command3.setVisible(false);
    Command5.move(9360, 6480, 240, 372);
    Command5.setVisible(false);

    // The board. Its lower edge runs under the note boxes, whose count buttons stay in sight.
    platziere(Picture1, brett::kBrett);
    Picture1.zOrder(1);
    Picture1.setBorderStyle(0);
    Picture1.setPicture(plat::Picture::fromAsset("board/board"));
    platziere(Rathhaus, brett::kRathaus);
    bild(Rathhaus, "board/rathaus");
    platziere(Bank, brett::kBank);
    bild(Bank, "board/bank");
    Label6.setCaption("feld25     26");
    Label6.move(5040, 120, 1212, 252);
    Label6.setVisible(false);

    for (std::size_t n = 0; n < brett::kEingangsplaetze.size(); ++n)
        eingangsplatz[brett::kEingangsplaetze[n].nummer] = &Eingangsbilder[n];
    for (const brett::Eingangsplatz& p : brett::kEingangsplaetze) {
        plat::Image& i = *eingangsplatz[p.nummer];
        platziere(i, p.r);
        i.setPicture(LadeResBild(700 + p.nummer, "Eingangn"));
        i.setStretch(true);
        i.setVisible(false);
    }

    for (std::size_t n = 0; n < gebaeude.size(); ++n) {
        gebaeude[n] = &Gebaeudebilder[n];
        const katalog::Gebaeude& g = katalog::kGebaeude[n];
        platziere(*gebaeude[n], g.r);
        bild(*gebaeude[n], "board/" + std::string(g.bild));
        gebaeude[n]->setVisible(false);
    }

    for (std::size_t n = 0; n < brett::kBesitzerLabels.size(); ++n) {
        const brett::BesitzerLabel& b = brett::kBesitzerLabels[n];
        plat::Label& l = Besitzerlabels[n];
        besitzerLabel[b.hotel] = &l;
        platziere(l, b.r);
        l.setBackStyle(0);
        l.setForeColor(b.color);
        l.setFont(plat::Font{"MS Sans Serif", 8.25, true});
        l.setAlignment(2);
        l.setOneLine(true);  // a name tag: a long name takes a smaller size, never a second line
        l.setVisible(false);
    }

    // Cars in the start area, heading down. A car takes the size of its
    // picture, so one turned across the road shows whole.
    for (char b : kAutoBuchstaben) auto_(b).setAutoSize(true);
    Autor.move(6960, 1320, 288, 480);
    Autor.setPicture(LadeResBild(137, "Auto"));
    Autoe.move(7320, 1320, 288, 480);
    Autoe.setPicture(LadeResBild(133, "Auto"));
    Autob.move(7680, 1320, 324, 516);
    Autob.setPicture(LadeResBild(129, "Auto"));
    Autog.move(8040, 1320, 288, 480);
    Autog.setPicture(LadeResBild(125, "Auto"));

    Info.move(0, 0, 972, 492);
    Info.setBackColor(kTippBlau);
    Info.setForeColor(0x000000);
    Info.setFont(plat::Font{"Comic Sans MS", 7.8, true});
    Info.setVisible(false);

    // On the board the parks lie under the buildings, and whatever is brought
    // to the front (an offered entrance place) stays behind the owner labels,
    // the cars and the car tip: no car is ever hidden.
    for (std::size_t n = 0; n < gebaeude.size(); ++n)
        if (katalog::kGebaeude[n].stufe == katalog::Park) gebaeude[n]->zOrder(1);
    for (plat::Label* l : besitzerLabel) l->setLayer(1);
    for (char b : kAutoBuchstaben) auto_(b).setLayer(2);
    Info.setLayer(3);

    // The board's own handlers.
    onLoad = [this] { einrichten(); };
    // Nothing of a game outlives its board.
    onUnload = [] {
        HilfeSchliessen();
        EndfensterSchliessen();
    };
    Midi.onTimer = [this] { musikWeiter(); };
    Picture7.onClick = [] {};
    SSCommand3.onClick = [] { HilfeZeigen(); };
    SSCommand1.onClick = BeendenFragen;

    for (char b : kAutoBuchstaben) {
        plat::Image& a = auto_(b);
        a.onMouseDown = [this, &a, b](int, int, double x, double y) { zeigeTipp(a, b, x, y); };
        a.onMouseMove = [this, &a](int, int, double x, double y) {
            if (tippGezeigt) platziereTipp(a, x, y);
        };
        a.onMouseUp = [this](int, int, double, double) {
            Info.setVisible(false);
            tippGezeigt = false;
        };
    }

    // Holding the button on one of these buildings shows what it covers.
    for (const char* name : {"fujih", "fujin2", "royn1", "royn2", "royn3"}) {
        plat::Image* g = gebaeudeBild(name);
        g->onMouseDown = [g](int, int, double, double) { g->setVisible(false); };
        g->onMouseUp = [g](int, int, double, double) { g->setVisible(true); };
    }

    verbindeModule(*this);
}

BrettHalt::BrettHalt(plat::Form& fenster) {
    fenster.onLoad.add([this] {
        if (Form1* brett = plat::loaded<Form1>()) hold_.take(*brett);
    });
    fenster.onUnload.add([this] { hold_.giveBack(); });
}

plat::Image* Form1::gebaeudeBild(std::string_view name) {
    const int z = katalog::Zeile(name);
    return z < 0 ? nullptr : gebaeude[z];
}

plat::Image& Form1::auto_(char b) {
    switch (b) {
    case 'e': case 'E': return Autoe;
    case 'r': case 'R': return Autor;
    case 'b': case 'B': return Autob;
    default: return Autog;
    }
}

void Form1::einrichten() {
    Liednummer = 1;
    ErsteRundeBeendet = false;

    MMControl1.setFileName(Programmpfad + "\\sound\\s1.mid");
    Hauscontrol1.setFileName(Programmpfad + "\\Sound\\Haus.wav");
    MMControl2.setFileName(Programmpfad + "\\Sound\\money_click.wav");
    MMControl3.setFileName(Programmpfad + "\\Sound\\car.wav");
    Trommel.setFileName(Programmpfad + "\\Sound\\tromm.wav");
    Kasse.setFileName(Programmpfad + "\\Sound\\Kasse.wav");

    if (KleineSchrift) FormAnpassen(*this, 2);

    StandG = StandR = StandE = StandB = 1;
    WurfRohwert = 1;
    Augenzahl = 1;
    AmZug = 0;

    for (std::size_t n = 0; n < Spielfeld.size(); ++n) {
        const brett::Feld& f = brett::kFelder[n];
        SpielfeldZeile& z = Spielfeld[n];
        z.links = KleineSchrift ? f.left96 : f.left120;
        z.oben = KleineSchrift ? f.top96 : f.top120;
        z.FeldArt = std::string(1, f.art);
        z.FeldSeiten = std::string(f.seiten);
    }

    Scheine50 = 2;
    GeldSpieler = 12000;
    Scheine100 = 4;
    Scheine500 = 3;
    Scheine1000 = 5;
    Scheine5000 = 1;

    EingangGekauft.fill(true);
    for (char b : kAutoBuchstaben) Auto(b).EingangDieseRunde.fill(true);

    MMControl1.command("close");
    MMControl1.command("open");
    MMControl1.command("play");

    ZeigeGeld();

    WüButton.setEnabled(true);
    WuerfelModus = "n";
    Label1.setCaption("Bitte würfeln sie !");
}

void Form1::statusVerdeckt(bool verdeckt) {
    const plat::Color schrift = verdeckt ? kBraun : kWeiss;
    if (Label1.foreColor() != schrift) Label1.setForeColor(schrift);
}

void Form1::musikWeiter() {
    if (MMControl1.position() != MMControl1.length()) return;  // still playing
    MMControl1.command("close");
    TraurigeMusik = false;
    if (++Liednummer >= 5) Liednummer = 1;
    MMControl1.setFileName(Programmpfad + "\\sound\\s" + std::to_string(Liednummer) + ".mid");
    MMControl1.command("open");
    MMControl1.command("play");
}

void BeendenFragen() {
    if (!AssistentFragt()) AssistentSagt("Wollen Sie wirklich beenden?", 100);
}

std::string AutoTippText(char b) {
    const AutoVerweise a = Auto(b);
    if (SpielerAuto == a.code) return SpielerName + "\r\nGeld:" + std::to_string(GeldSpieler);
    const std::string& fahrer = a.AutoSpieler;
    const int* geld = GeldVonCode(fahrer);
    return "Computer" + (fahrer.empty() ? std::string() : fahrer.substr(fahrer.size() - 1)) +
           "\r\nGeld:" + (geld ? std::to_string(*geld) : std::string());
}

void Form1::platziereTipp(plat::Image& a, double x, double y) {
    Info.move(a.left() + x - Info.width() + 900, a.top() + y);
}

void Form1::zeigeTipp(plat::Image& a, char b, double x, double y) {
    Info.setVisible(true);
    Info.zOrder(0);
    platziereTipp(a, x, y);
    Info.setCaption(AutoTippText(b));
    tippGezeigt = true;
}

void ZeigeAllesFuerBildschirmfoto(Form1& f) {
    for (plat::Image* g : f.gebaeude) g->setVisible(true);
    static const char* const kNamen[] = {"Christopherus", "Computer 1", "Computer 2", "Computer 3"};
    for (std::size_t n = 0; n < f.besitzerLabel.size(); ++n) {
        f.besitzerLabel[n]->setCaption(kNamen[n % 4]);
        f.besitzerLabel[n]->setVisible(true);
    }
    for (const brett::Eingangsplatz& p : brett::kEingangsplaetze) {
        plat::Image& i = *f.eingangsplatz[p.nummer];
        i.setVisible(true);
        i.zOrder(0);
    }
}
