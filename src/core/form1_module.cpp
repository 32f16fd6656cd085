// Each module of the game attaches its handlers to the board here, one line a
// module; the fields attach theirs through their service header.
#include "core/form1.h"
#include "core/autos.h"
#include "core/exchange.h"
#include "core/geld.h"
#include "core/konsole.h"
#include "core/zug.h"
#include "fields/dienste.h"

void verbindeModule(Form1& f) {
    verbindeWuerfel(f);
    verbindeAutos(f);
    verbindeGeld(f);
    verbindeExchange(f);
    verbindeFelder(f);
    verbindeKonsole(f);
}
