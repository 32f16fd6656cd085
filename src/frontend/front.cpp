#include "frontend/front.h"

#include "core/kern.h"
#include "frontend/gewinn.h"
#include "frontend/hilfe.h"
#include "frontend/menu.h"
#include "frontend/verloren.h"
#include "platform/system.h"

void MenuZeigen() { plat::the<Menu>().show(); }
void HilfeZeigen() { plat::the<frmHilfe>().show(); }
void HilfeSchliessen() { plat::unload<frmHilfe>(); }

void VerlorenLaden() { plat::the<Verloren>().hide(); }

void VerlorenZeigen(const std::string& zeile, bool auslachen) {
    Verloren& v = plat::the<Verloren>();
    v.Label1.setCaption(zeile);
    v.SSCommand1.setVisible(auslachen);
    v.show();
}

void EndfensterSchliessen() {
    plat::unload<Verloren>();
    plat::unload<Gewinn>();
}

void SpielBeenden() {
    plat::unload<Form1>();
    MenuZeigen();
    SpielZuruecksetzen();
    // The board sets itself up again behind the menu and starts its music, as
    // at start-up: on the state after the reset, and only once the procedures
    // of the game that ended have stopped, so none of them runs on into it.
    plat::afterHandlers([] {
        if (Menu* m = plat::loaded<Menu>(); m && m->isShown() && !plat::isLoaded<Form1>()) plat::the<Form1>().hide();
    });
}

void ProgrammBeenden() {
    if (Menu* m = plat::loaded<Menu>()) m->beenden();
    else plat::endProgram();
}
