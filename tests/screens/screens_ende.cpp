// Screenshots of the end of a game and of the windows around it.
#include "screens.h"

#include "core/kern.h"
#include "frontend/front.h"
#include "frontend/gewinn.h"
#include "frontend/hilfe.h"
#include "frontend/hof.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "frontend/ueberf.h"
#include "frontend/verloren.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

// The menu as after start-up.
void zumMenu() {
    // Callers close everything first. The clock then runs 9600 ms past the start of the intro,
    // after which hilfe and ueber can click the menu's buttons at once.
    plat::the<Intro>().show();
    plat::clock::advance(9600);
}

// A game on the board, the assistant's greeting over.
void spiel() {
    neuesSpiel();
    plat::clock::advance(20000);
}

// A list of the best with a few entries.
void liste() {
    // Names and amounts alternate, one per line, with the highest amount first. The amounts carry
    // a blank on both sides.
    plat::writeTextLines(Programmpfad + "\\besten.sav",
                         {"Berta", " 98412 ", "Carl", " 71205 ", "Dora", " 64003 ", "Emil", " 52817 ", "Frieda",
                          " 40116 ", "Gustav", " 23009 "});
}

// The loss is staged directly through VerlorenLaden and VerlorenZeigen, without playing the game
// up to it.
bool verloren(const std::string& pfad) {
    allesSchliessen();
    spiel();
    VerlorenLaden();
    VerlorenZeigen("Der Computer 2 hat Verloren!", true);
    plat::clock::advance(300);
    return plat::testing::grabStage(pfad);
}

// The last computer is out: the win screen some seconds into its fireworks.
bool gewinn(const std::string& pfad, bool nurFeuerwerk) {
    // This resets the game, so the owners, money and rounds below can only be set after it and
    // after spiel().
    allesSchliessen();
    spiel();
    liste();
    BesitzerPresi = "player1";
    GebautPresih = GebautPresi1 = "true";
    BesitzerTaj = "player1";
    GebautTajh = "true";
    GeldSpieler = 23450;
    Schwierigkeit = 2;
    SpielerRunden = 6;
    CharakterBild = LadeResBild(146, "Charakter");
    // No opponent left and the last one bankrupt: both have to be set before the click on
    // SSCommand3, which leads from the message to the win screen.
    GegnerUebrig = 0;
    LetzterGegnerBankrott = true;
    Verlierer = "3";
    VerlorenLaden();
    VerlorenZeigen("Der Computer 3 hat Verloren!", true);
    plat::testing::click(plat::the<Verloren>().SSCommand3);
    // SSCommand2 belongs to the win screen, so this click has to follow the one that opened it.
    if (nurFeuerwerk) plat::testing::click(plat::the<Gewinn>().SSCommand2);
    // The picture is taken at a fixed point of the animation, 2600 ms after the click for the
    // fireworks alone and 1850 ms for the full screen.
    plat::clock::advance(nurFeuerwerk ? 2600 : 1850);
    return plat::testing::grabStage(pfad);
}

bool hof(const std::string& pfad) {
    allesSchliessen();
    zumMenu();
    // The list is written before the window is shown, so that the entries are there when it opens.
    liste();
    plat::the<HoF>().show();
    return plat::testing::grabStage(pfad);
}

bool hilfe(const std::string& pfad) {
    allesSchliessen();
    zumMenu();
    plat::testing::click(plat::the<Menu>().Hilfe);
    plat::clock::advance(200);
    return plat::testing::grabStage(pfad);
}

// Serves two pictures: with dank set, Command1 is clicked after the 3000 ms and the stage is
// grabbed right away, without further waiting.
bool ueber(const std::string& pfad, bool dank) {
    allesSchliessen();
    zumMenu();
    plat::testing::click(plat::the<Menu>().Über);
    plat::clock::advance(3000);
    if (dank) plat::testing::click(plat::the<Überf>().Command1);
    return plat::testing::grabStage(pfad);
}

}  // namespace

// The map holds functions that take only a path, so the lambdas fix the second argument of gewinn
// and ueber.
void endeBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder) {
    bilder["9-lost"] = verloren;
    bilder["10-won"] = [](const std::string& p) { return gewinn(p, false); };
    bilder["11-won-fireworks"] = [](const std::string& p) { return gewinn(p, true); };
    bilder["12-best"] = hof;
    bilder["13-help"] = hilfe;
    bilder["14-about"] = [](const std::string& p) { return ueber(p, false); };
    bilder["15-credits"] = [](const std::string& p) { return ueber(p, true); };
}
