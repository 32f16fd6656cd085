#include "frontend/hilfe.h"

frmHilfe::frmHilfe() : Platzhalter("frmHilfe", "Hilfe") {
    Schliessen.onClick = [] { plat::unload<frmHilfe>(); };
}
