#include "frontend/front.h"

#include "core/kern.h"
#include "frontend/gewinn.h"
#include "frontend/hilfe.h"
#include "frontend/menu.h"
#include "frontend/verloren.h"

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
}
