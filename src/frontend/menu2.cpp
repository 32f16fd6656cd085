#include "frontend/menu2.h"

#include "core/kern.h"
#include "frontend/charakter.h"
#include "frontend/menu.h"
#include "platform/system.h"

namespace {

constexpr plat::Color kLabelGrund = 0x000040;  // dark red
constexpr plat::Color kLabelSchrift = plat::rgb(255, 255, 255);

// The colours of List1 and the human's car for each; the computers take
// their cars by the human's (ComputerAuto).
struct Farbe {
    const char* name;
    const char* spielerAuto;
};
constexpr Farbe kFarben[] = {{"Rot", "autor"}, {"Grün", "autoe"}, {"Blau", "autob"}, {"Gelb", "autog"}};

void label(plat::Label& l, double x, double y, double w, double h, const char* text) {
    l.move(x, y, w, h);
    l.setCaption(text);
    l.setBackColor(kLabelGrund);
    l.setForeColor(kLabelSchrift);
    l.setAlignment(2);
}

}  // namespace

Menu2::Menu2() : plat::Form("Menu2") {
    setBorderStyle(0);
    setBackColor(plat::rgb(255, 255, 255));
    setPicture(plat::Picture::fromAsset("menu2/hintergrund"));
    move(0, 0, 8868, 4716);

    label(Label1, 3600, 1200, 852, 372, "Name");
    Text1.move(4560, 1200, 1812, 372);
    label(Label2, 3600, 1680, 852, 372, "Spitzname");
    Text2.move(4560, 1680, 1812, 372);
    label(Label3, 3600, 2160, 852, 492, "Autofarbe");
    List1.move(4560, 2160, 1812, 432);
    for (const Farbe& f : kFarben) List1.addItem(f.name);
    label(Label5, 3600, 2760, 852, 492, "Anzahl der Gegner");
    List2.move(4560, 2760, 1812, 432);
    for (const char* n : {"1", "2", "3"}) List2.addItem(n);
    label(Label6, 3600, 3360, 852, 492, "Schwierig- keit");
    List3.move(4560, 3360, 1812, 432);
    for (const char* s : {"Putzfrau", "Hotelleiter", "Topmanager"}) List3.addItem(s);

    klickl.move(1080, 1320, 540, 1212);
    klickl.setPicture(plat::Picture::fromAsset("menu2/pfeil_links"));
    Picture1.move(1596, 1320, 1188, 1176);
    Picture1.setStretch(true);
    klickr.move(2760, 1320, 540, 1212);
    klickr.setPicture(plat::Picture::fromAsset("menu2/pfeil_rechts"));

    Label4.move(7080, 840, 1332, 372);
    Label4.setCaption("Gespeicherte Charakter:");
    Label4.setBackStyle(0);
    File1.move(7080, 1320, 1452, 1992);
    File1.setPattern("*.cha");
    // A name the rules refuse could be neither loaded nor deleted.
    File1.accepts = CharakterDateinameGueltig;

    Command4.move(5280, 4080, 1092, 492);
    Command3.move(6480, 4080, 1092, 492);
    Command5.move(7680, 4080, 972, 492);
    Command1.move(360, 4080, 1932, 372);
    Command2.move(2520, 4080, 1932, 372);
    // The frames are drawn into the background, a little inside their
    // places so they keep off the dialog's rim.
    Shape1.move(120, 3960, 4572, 612);
    Shape2.move(5160, 3960, 3612, 732);
    Shape1.setBorderStyle(0);
    Shape2.setBorderStyle(0);

    onLoad = [this] { laden(); };
    klickr.onClick = [this] { naechstesBild(); };
    klickl.onClick = [this] { vorigesBild(); };
    klickl.onMouseMove = [this](int, int, double, double) { klickl.setBorderStyle(1); };
    klickr.onMouseMove = [this](int, int, double, double) { klickr.setBorderStyle(1); };
    auto randWeg = [this](int, int, double, double) {
        klickl.setBorderStyle(0);
        klickr.setBorderStyle(0);
    };
    Picture1.onMouseMove = randWeg;
    onMouseMove = randWeg;
    Command1.onClick = [this] { zurueck(); };
    Command2.onClick = [this] { weiter(); };
    Command4.onClick = [this] { speichern(); };
    Command3.onClick = [this] { charakterLaden(); };
    File1.onDblClick = [this] { charakterLaden(); };
    Command5.onClick = [this] { loeschen(); };
}

void Menu2::laden() {
    MMControl1.setFileName(Programmpfad + "\\sound\\menuback.wav");
    if (KleineSchrift) FormAnpassen(*this, 0);
    setLeft(static_cast<int>(plat::screenWidthTwips() - width()) / 2);
    setTop(static_cast<int>(plat::screenHeightTwips() - height()) / 2);
    CharakterNummer = 152;
    File1.setPath(CharakterOrdner());
    List2.setListIndex(0);
    List1.setListIndex(0);
    List3.setListIndex(0);
    naechstesBild();
}

void Menu2::zeigeBild() { Picture1.setPicture(LadeResBild(CharakterNummer, "Charakter")); }

void Menu2::naechstesBild() {
    gelesenNummer_.reset();
    CharakterNummer += 1;
    if (CharakterNummer >= kLetztesBild + 1) CharakterNummer = kErstesBild;
    zeigeBild();
}

void Menu2::vorigesBild() {
    gelesenNummer_.reset();
    CharakterNummer -= 1;
    if (CharakterNummer <= kErstesBild - 1) CharakterNummer = kLetztesBild;
    zeigeBild();
}

// One step of a slide. Every few steps it is painted at once, so the slide is
// seen although no events run, and a repaint costs less than the whole slide.
void Menu2::schiebe(int twips) {
    setLeft(left() + twips);
    if (++schritte_ % 12 == 0) refresh();
}

void Menu2::zurueck() {
    MMControl1.command("open");
    MMControl1.command("play");
    while (left() >= -9000) schiebe(-20);
    plat::unload<Menu2>();
}

void Menu2::weiter() {
    SpielerName = Text1.text().empty() ? "Spieler 1" : Text1.text();
    Spitzname = Text2.text().empty() ? SpielerName : Text2.text();
    // Counted in letters, not bytes: "Jürgen" is six.
    int buchstaben = 0;
    for (unsigned char c : SpielerName)
        if ((c & 0xC0) != 0x80) ++buchstaben;
    const bool langerName = buchstaben > 13;

    Schwierigkeit = List3.listIndex() + 1;
    const int startgeld = Schwierigkeit == 3 ? 30000 : Schwierigkeit == 2 ? 20000 : 12000;
    GeldC1 = GeldC2 = GeldC3 = startgeld;
    GegnerUebrig = List2.listIndex() + 1;

    const int farbe = List1.listIndex();
    if (farbe < 0 || farbe > 3) {
        plat::MsgBox("Sie müssen eine Farbe wählen!");
        show();
        return;
    }

    SpielerAuto = kFarben[farbe].spielerAuto;
    for (int k = 1; k <= 3; ++k) Auto(ComputerAuto(k)).AutoSpieler = "c" + std::to_string(k);
    Form1& brett = plat::the<Form1>();
    for (int k = GegnerUebrig + 1; k <= 3; ++k) {
        brett.auto_(ComputerAuto(k)).setVisible(false);
        Auto(ComputerAuto(k)).AutoSpieler.clear();
    }

    CharakterBild = Picture1.picture();
    MMControl1.command("play");
    while (left() <= 9400) schiebe(20);

    const std::string gruss = "Hi " + Spitzname +
                              ", ich bin Devuzo, der Assistent von Lumbo. Ich helfe dir gerne weiter und ich "
                              "berichte dir was läuft.";
    if (Menu* m = plat::loaded<Menu>()) m->hide();
    plat::unload<Menu2>();
    plat::the<Form1>().show();
    plat::the<Assistent>().show();
    if (langerName)
        AssistentSagt("So einen langen Namen kann man doch gar nicht haben! Kürze ihn auf max. 13 Buchstaben!", 0);
    AssistentSagt(gruss, 0);
}

void Menu2::speichern() {
    Charakter c{Text1.text(), Text2.text(), List1.list(List1.listIndex()),
                gelesenNummer_ ? *gelesenNummer_ : NummerAlsZeile(CharakterNummer)};
    std::string fehler = CharakterFehler(c);
    if (!fehler.empty()) {
        plat::MsgBox(fehler);
        return;
    }
    if (!CharakterSpeichern(c, fehler)) plat::MsgBox("Fehler beim Speichern der Charakterdatei: " + fehler);
    File1.refreshList();
}

void Menu2::charakterLaden() {
    if (File1.listIndex() < 0) return;
    std::string fehler;
    auto c = CharakterLaden(File1.fileName(), fehler);
    File1.refreshList();
    if (!c) {
        plat::MsgBox("Fehler beim laden der Charakterdatei: " + fehler);
        return;
    }
    Text1.setText(c->name);
    Text2.setText(c->spitzname);
    int eintrag = -1;
    for (int i = 0; i < List1.listCount(); ++i)
        if (List1.list(i) == c->farbe) eintrag = i;
    List1.setListIndex(eintrag);

    auto nummer = NummerAusZeile(c->nummer, fehler);
    if (!nummer) {
        plat::MsgBox("Fehler beim laden der Charakterdatei: " + fehler);
        return;
    }
    if (*nummer < kErstesBild || *nummer > kLetztesBild) {
        CharakterNummer = kErstesBild;
        gelesenNummer_.reset();
    } else {
        CharakterNummer = static_cast<int>(*nummer);
        gelesenNummer_ = c->nummer;
    }
    zeigeBild();
}

void Menu2::loeschen() {
    if (File1.listIndex() < 0) return;
    std::string fehler;
    if (!CharakterLoeschen(File1.fileName(), fehler))
        plat::MsgBox("Fehler beim Löschen der Charakterdatei: " + fehler);
    File1.refreshList();
}
