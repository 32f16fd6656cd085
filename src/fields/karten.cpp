#include "fields/karten.h"

Karten::Karten() : Platzhalter("Karten", "Besitzkarten") {
    Schliessen.onClick = [] { plat::unload<Karten>(); };
}
