#include "frontend/front.h"

#include "frontend/hilfe.h"
#include "frontend/menu.h"

void MenuZeigen() { plat::the<Menu>().show(); }
void HilfeZeigen() { plat::the<frmHilfe>().show(); }
void HilfeSchliessen() { plat::unload<frmHilfe>(); }
