/*
 * Turns AktSpieler into the mover's number and owner code, which stay unset unless it names a
 * computer.
 */
#include "opponents/intern.h"

KiSpieler::KiSpieler() {
    if (AktSpieler != "1" && AktSpieler != "2" && AktSpieler != "3") return;
    nummer_ = AktSpieler[0] - '0';
    code_ = "c" + AktSpieler;
    brett_ = plat::loaded<Form1>();
}

int KiSpieler::eigene() const {
    int n = 0;
    for (int h = 0; h < brett::kHotels; ++h) n += mein(brett::Hotel(h));
    return n;
}
