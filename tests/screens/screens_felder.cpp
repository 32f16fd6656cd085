// Screenshots of the fields' windows over a game in progress.
#include "screens.h"

#include "core/kern.h"
#include "fields/dienste.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

// A game in its second lap: the human owns three hotels, with some buildings.
Form1& spiel() {
    // Closing everything also resets the game state. Whatever a picture needs must therefore be
    // set after spiel() has returned, or it is lost.
    allesSchliessen();
    neuesSpiel();
    // Lets the assistant's greeting run out, so that it does not cover the scene.
    plat::clock::advance(20000);
    Form1& f = plat::the<Form1>();
    const brett::Hotel eigene[] = {brett::Fujijama, brett::Royal, brett::Safari};
    for (int k = 0; k < 3; ++k) {
        Besitzer(eigene[k]) = "player1";
        // The card slots count from 1 while k counts from 0: Fujijama goes into slot 1, Royal into
        // 2 and Safari into 3.
        Besitzkarte(k + 1) = std::string(katalog::kHotelTabelle[eigene[k]].kartentext);
    }
    BesitzerBoom = "c1";
    for (const char* b : {"fujih", "fujin1", "royh", "royn1", "royn2", "royn3", "Royp", "Boom"}) {
        *Gebaut(b) = "true";
        f.gebaeudeBild(b)->setVisible(true);
    }
    f.besitzerLabel[brett::Boomerang]->setCaption("Computer 1");
    f.besitzerLabel[brett::Boomerang]->setVisible(true);
    f.Label1.setCaption("Alles klar!");
    return f;
}

// spiel() marks Boom as built, so the flag is cleared again here, before the dialog opens and
// reads the state of the field.
bool geldfeldBild(const std::string& pfad) {
    spiel();
    BesitzerBoom = "c1";
    GebautBoom.clear();
    PositionR = 2;
    FeldDialogZeigen("g");
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

bool baufeldBild(const std::string& pfad) {
    spiel();
    FeldDialogZeigen("b");
    // Stays null if no Baufeld window is loaded; the click is then left out and the stage is
    // grabbed as it is.
    plat::Form* d = nullptr;
    for (plat::Form* f : plat::loadedForms())
        if (f->name() == "Baufeld") d = f;
    if (d) plat::testing::click(*d->find("Command3"));
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

bool bauphaseBild(const std::string& pfad) {
    spiel();
    FeldDialogZeigen("a");
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

// The cards on view are the three that spiel() put into the slots.
bool kartenBild(const std::string& pfad) {
    spiel();
    KartenZeigen();
    plat::clock::advance(1000);
    return plat::testing::grabStage(pfad);
}

// A building half grown from the ground.
bool bauenBild(const std::string& pfad) {
    Form1& f = spiel();
    *Gebaut("fujin2") = "true";
    // BauBild tells the animation which picture to grow, so it is set before the start.
    BauBild = f.gebaeudeBild("fujin2");
    StarteBauAnimation("");
    // 16 * 12 is 192 ms, short enough to catch the building on its way up.
    plat::clock::advance(16 * 12);
    return plat::testing::grabStage(pfad);
}

// The human stops at computer 1's Royal entrance: the payment dialog.
plat::Form* bezahlenOeffnen() {
    // spiel() gives Royal to the human, so the owner and his label are changed to computer 1
    // afterwards. Entrance 7 needs its occupied flag, its owner and its picture to agree. The
    // position is set before the rent check, which opens the dialog. Returns null if no dialog
    // came up, and the callers then report a failed picture.
    spiel();
    BesitzerRoy = "c1";
    plat::the<Form1>().besitzerLabel[brett::Royal]->setCaption("Computer 1");
    EingangBelegt[7] = true;
    EingangBesitzer[7] = "c1";
    plat::the<Form1>().eingangsplatz[7]->setVisible(true);
    PositionR = 11;
    SpielerMietePruefen("r");
    for (plat::Form* f : plat::loadedForms())
        if (f->name() == "Bezahlen") return f;
    return nullptr;
}

// Growing towards the card while the nights die rolls.
bool bezahlenWaechstBild(const std::string& pfad) {
    plat::Form* d = bezahlenOeffnen();
    if (!d) return false;
    // Clicked without waiting first, so the die is already rolling while the window still grows;
    // 192 ms later both are under way.
    plat::testing::click(*d->find("würfeln"));
    plat::clock::advance(16 * 12);
    return plat::testing::grabStage(pfad);
}

// Grown, with the card in view and the nights cast.
bool bezahlenBild(const std::string& pfad) {
    plat::Form* d = bezahlenOeffnen();
    if (!d) return false;
    // Gives the window time to finish growing before the die is touched.
    plat::clock::advance(1000);
    plat::testing::click(*d->find("würfeln"));
    // The draw is fixed between the two clicks, the first of which starts the die and the second
    // stops it. The same number of nights then appears on every run.
    plat::testing::scriptRnd({0.4f});
    plat::clock::advance(100);
    plat::testing::click(*d->find("würfeln"));
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

// Entrances of the human and the computers at several hotels.
void eingaengeStellen() {
    // Pairs of entrance number and owner. The human is called Spieler here, whereas the hotels'
    // owner fields call him player1; the computers are c1 to c3 in both.
    const std::pair<int, const char*> stehen[] = {{3, "Spieler"}, {9, "Spieler"}, {38, "Spieler"}, {48, "Spieler"},
                                                  {22, "c2"},      {29, "c1"},      {14, "c3"},     {41, "c1"}};
    for (const auto& [n, wer] : stehen) {
        EingangBelegt[n] = true;
        EingangBesitzer[n] = wer;
    }
    // One refresh after the loop brings the pictures in line with both arrays.
    EingaengeAuffrischen(false);
}

bool eingangBild(const std::string& pfad) {
    Form1& f = spiel();
    EingangGekauft.fill(false);
    plat::testing::click(f.Command1);
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

// Royal's places offered, the arrow up, the token held over place 8.
bool platzierenBild(const std::string& pfad) {
    Form1& f = spiel();
    eingaengeStellen();
    // Set before the dialog opens, since the entrance is to be offered free of charge.
    EingangKostenlos = true;
    FeldDialogZeigen("e");
    for (plat::Form* d : plat::loadedForms())
        if (d->name() == "eingang") plat::testing::click(*d->find("SSCommand1"));
    plat::clock::advance(600);
    plat::Image& ziel = *f.eingangsplatz[8];
    // Picks the token up at its centre and carries it to the centre of place 8. The button stays
    // down, so the stage is grabbed in the middle of the drag.
    plat::testing::mouseDown(f.Imagee, f.Imagee.width() / 2, f.Imagee.height() / 2);
    plat::testing::mouseMove(ziel, ziel.width() / 2, ziel.height() / 2);
    const bool gut = plat::testing::grabStage(pfad);
    // Ends the drag only after the grab, hence the result kept in gut. Without the release the
    // next picture would begin with the button still held.
    plat::testing::mouseUp(f.Picture1, 100, 100);
    return gut;
}

bool eingaengeBild(const std::string& pfad) {
    Form1& f = spiel();
    eingaengeStellen();
    f.Label1.setCaption("Ok! Eingang gebaut.");
    plat::clock::advance(100);
    return plat::testing::grabStage(pfad);
}

}  // namespace

// The names become file names, and the leading f keeps this group apart from the numbered windows.
void felderBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder) {
    bilder["f1-money-field"] = geldfeldBild;
    bilder["f2-build-field"] = baufeldBild;
    bilder["f3-free-building"] = bauphaseBild;
    bilder["f4-cards"] = kartenBild;
    bilder["f5-growing"] = bauenBild;
    bilder["f6-payment-growing"] = bezahlenWaechstBild;
    bilder["f7-payment"] = bezahlenBild;
    bilder["f8-entrance-dialog"] = eingangBild;
    bilder["f9-entrance-placing"] = platzierenBild;
    bilder["f10-entrances"] = eingaengeBild;
}
