#include "spiel_fixture.h"

#include "core/spielstand.h"
#include "platform/system.h"
#include "platform/ui.h"

void FensterTest::SetUp() {
    LumboTest::SetUp();
    kleineSchrift_ = KleineSchrift;
    Programmpfad = plat::programFolder();
}

void FensterTest::TearDown() {
    // Closing the menu would end the program: it only goes out of sight.
    for (int runde = 0; runde < 3; ++runde)
        for (plat::Form* f : plat::loadedForms()) {
            if (f->name() == "Menu") f->hide();
            else f->unloadNow();
        }
    plat::DoEvents();
    KleineSchrift = kleineSchrift_;  // loading the menu sets it
    SpielZuruecksetzen();
    LumboTest::TearDown();
}
