#include "frontend/front.h"

#include "frontend/hilfe.h"
#include "frontend/menu.h"
#include "frontend/platzhalter.h"

void MenuZeigen() { plat::the<Menu>().show(); }
void HilfeZeigen() { plat::the<frmHilfe>().show(); }
void HilfeSchliessen() { plat::unload<frmHilfe>(); }

void VerlorenZeigen(const std::string& text, bool lachen) {
    Verloren& v = plat::the<Verloren>();
    v.Titel.setCaption(text);
    (void)lachen;  // the stand-in has no laugh button
    v.show();
}
