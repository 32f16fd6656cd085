#include "frontend/feuerwerk.h"

#include <cmath>
#include <cstdlib>

#include "platform/system.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr plat::Color kSchwarz = plat::rgb(0, 0, 0);

int zieh(int n) { return static_cast<int>(std::floor(plat::Rnd() * n)); }
// Halves to the even neighbour.
int gerundet(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

bool FastGrau(int r, int g, int b) { return std::abs(r - g) < 30 && std::abs(g - b) < 30 && std::abs(r - b) < 30; }

void Feuerwerk::Starten(double scaleWidth, double scaleHeight) {
    plat::Randomize();
    int r, g, b;
    do {
        r = zieh(128) + 128;
        g = zieh(128) + 128;
        b = zieh(128) + 128;
    } while (FastGrau(r, g, b));
    const double x = std::floor(plat::Rnd() * (scaleWidth - 2000)) + 1000;
    const int a = zieh(40) + 70;
    const double v = zieh(101) + scaleHeight / 40 + 50;
    for (Funke& f : Funken) {
        if (f.Aktiv) continue;
        f.Aktiv = true;
        f.PosX = gerundet(x);
        f.PosY = gerundet(scaleHeight);
        f.Rot = r;
        f.Gruen = g;
        f.Blau = b;
        f.Winkel = a + zieh(Streuung * 2) - Streuung;
        f.Geschwindigkeit = gerundet(v + zieh(Tempo * 2) - Tempo);
    }
}

void Feuerwerk::Bewegen(plat::Form& form, double scaleHeight) {
    const double oben = scaleHeight / 40 + 150 + Tempo;  // just above the largest launch speed
    for (Funke& f : Funken) {
        if (!f.Aktiv) continue;
        form.box(f.PosX - Groesse, f.PosY - Groesse, f.PosX + Groesse, f.PosY + Groesse, kSchwarz);
        const double w = f.Winkel * kPi / 180;
        f.PosX = gerundet(f.PosX - f.Geschwindigkeit * std::cos(w));
        f.PosY = gerundet(f.PosY - f.Geschwindigkeit * std::sin(w));
        if (f.Winkel > 180 || f.Winkel < 0) {
            f.Geschwindigkeit += 7;
            if (f.Geschwindigkeit > 80) {
                f.Aktiv = false;
                continue;
            }
            auto blass = [&](int teil) { return gerundet((80.0 - f.Geschwindigkeit) * teil / 80); };
            form.box(f.PosX - Groesse, f.PosY - Groesse, f.PosX + Groesse, f.PosY + Groesse,
                     plat::rgb(blass(f.Rot), blass(f.Gruen), blass(f.Blau)));
            continue;
        }
        f.Geschwindigkeit -= 7;
        if (f.Geschwindigkeit < 0) {
            f.Geschwindigkeit = 0;
            f.Winkel = zieh(Fallwinkel * 2) + 270 - Fallwinkel;
        }
        // A rising spark grows as it slows, from about half its size to the whole.
        const double r = ((oben - f.Geschwindigkeit) / 2 + oben / 2) / oben;
        form.box(f.PosX - r * Groesse, f.PosY - r * Groesse, f.PosX + r * Groesse, f.PosY + r * Groesse,
                 plat::rgb(f.Rot, f.Gruen, f.Blau));
    }
}
