#include "fields/karten.h"
#include "fields/dienste.h"

Karten::Karten() : Platzhalter("Karten", "Besitzkarten") {
    Schliessen.onClick = [] { plat::unload<Karten>(); };
}

void KartenZeigen() { plat::the<Karten>().show(); }
void KartenSchliessen() { plat::unload<Karten>(); }
