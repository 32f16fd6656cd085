// Screenshots of the windows, as a player sees them on the stage.
#include "screens.h"

#include "core/assistent.h"
#include "core/exchange.h"
#include "core/form1.h"
#include "core/resbild.h"
#include "core/spielstand.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "platform/system.h"
#include "platform/testing.h"

void allesSchliessen() {
    for (int runde = 0; runde < 3; ++runde)
        for (plat::Form* f : plat::loadedForms()) f->unloadNow();
    plat::clock::advance(50);
    SpielZuruecksetzen();
}

// The program as a player starts it, up to the board of a new game with three computers.
void neuesSpiel() {
    plat::the<Intro>().show();
    plat::clock::advance(9600);
    Menu2& d = plat::the<Menu2>();
    d.show();
    d.Text1.setText("Anna");
    d.Text2.setText("Anni");
    d.List1.setListIndex(0);
    d.List2.setListIndex(2);
    plat::testing::click(d.Command2);
}

namespace {

bool intro(const std::string& pfad) {
    allesSchliessen();
    plat::the<Intro>().show();
    plat::clock::advance(4000);
    return plat::testing::grabStage(pfad);
}

bool menu(const std::string& pfad) {
    allesSchliessen();
    plat::the<Intro>().show();
    plat::clock::advance(9600);
    return plat::testing::grabStage(pfad);
}

// Saved characters, one with a name longer than the list is wide, and the
// pointer over the right arrow.
bool menu2(const std::string& pfad) {
    allesSchliessen();
    plat::the<Intro>().show();
    plat::clock::advance(9600);
    Menu2& d = plat::the<Menu2>();
    d.show();
    for (const char* name : {"Anna", "Bernhard", "Christoph-Maximilian", "Dora", "Emil", "Friederike", "Gustav",
                             "Hildegard", "Ingeborg", "Johannes"}) {
        d.Text1.setText(name);
        plat::testing::click(d.Command4);
    }
    d.Text1.setText("");
    plat::testing::mouseMove(d.klickr);
    plat::clock::advance(3000);
    return plat::testing::grabStage(pfad);
}

bool brettBild(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(900);  // the assistant comes down and starts talking
    return plat::testing::grabStage(pfad);
}

// The longest refusal, as the bubble shows it before its scroll.
bool langerText(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    AssistentSagt("Sie können diesen Eingang nicht bauen, weil sie entweder kein Hauptgebäude haben, oder schon "
                  "alle Eingänge gekauft haben",
                  1);
    plat::clock::advance(1500);
    return plat::testing::grabStage(pfad);
}

bool brettAlles(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    ZeigeAllesFuerBildschirmfoto(plat::the<Form1>());
    return plat::testing::grabStage(pfad);
}

// Everything built and placed, an entrance placement offering every place,
// and the cars on the fields the buildings come nearest.
bool brettAllesMitAutos(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    Form1& f = plat::the<Form1>();
    ZeigeAllesFuerBildschirmfoto(f);
    for (int n = 2; n <= 52; n += 3) f.eingangsplatz[n]->setPicture(LadeResBild(800 + n, "Eingangs"));
    struct { plat::Image& bild; int id, feld; } autos[] = {
        {f.Autog, 125 + 3, 18}, {f.Autoe, 133 + 3, 20}, {f.Autor, 137 + 0, 29}, {f.Autob, 129 + 3, 30}};
    for (auto& a : autos) {
        a.bild.setPicture(LadeResBild(a.id, "Auto"));
        a.bild.move(Spielfeld[a.feld - 1].links, Spielfeld[a.feld - 1].oben);
    }
    return plat::testing::grabStage(pfad);
}

bool umtauschen(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    plat::testing::click(plat::the<Form1>().SSCommand2);
    plat::clock::advance(3000);
    return plat::testing::grabStage(pfad);
}

bool frage(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    plat::testing::click(plat::the<Form1>().SSCommand1);
    plat::clock::advance(3000);
    return plat::testing::grabStage(pfad);
}

// The human has thrown; the car is on its way.
bool gewuerfelt(const std::string& pfad) {
    allesSchliessen();
    neuesSpiel();
    plat::clock::advance(20000);
    Form1& f = plat::the<Form1>();
    plat::testing::scriptRnd({0.5f});
    plat::testing::click(f.WüButton);
    plat::clock::advance(150);
    plat::testing::click(f.WüButton);
    return plat::testing::grabStage(pfad);
}

}  // namespace

void weitereBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder) {
    bilder["1-intro"] = intro;
    bilder["2-menu"] = menu;
    bilder["3-newgame"] = menu2;
    bilder["4-board"] = brettBild;
    bilder["4-board-long-text"] = langerText;
    bilder["5-board-all"] = brettAlles;
    bilder["5-board-all-cars"] = brettAllesMitAutos;
    bilder["6-exchange"] = umtauschen;
    bilder["7-question"] = frage;
    bilder["8-rolled"] = gewuerfelt;
}
