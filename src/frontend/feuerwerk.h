// The fireworks of the win screen: 100 sparks that rise in bursts from the
// bottom edge, slow down, turn and fall while they fade. Drawn as boxes on a
// window's background, in the window's twips; nothing is allocated per tick.
#pragma once

#include <array>

#include "platform/ui.h"

struct Funke {
    bool Aktiv = false;
    int PosX = 0, PosY = 0;  // centre, twips from the window's left and top edges
    int Winkel = 0;          // degrees; 90 straight up, 270 straight down
    int Geschwindigkeit = 0; // twips per motion tick
    int Rot = 0, Gruen = 0, Blau = 0;
};

class Feuerwerk {
public:
    int Streuung = 5;    // degrees of a spark's launch angle around its burst's
    int Fallwinkel = 60; // degrees of the fall around straight down
    int Tempo = 30;      // twips per tick of a spark's launch speed around its burst's
    int Groesse = 30;    // twips, half the side of a spark's box

    std::array<Funke, 100> Funken{};

    // One burst: every spark that is out leaves from one point of the bottom edge.
    void Starten(double scaleWidth, double scaleHeight);
    // One step of every spark in flight, erased and drawn again on the window.
    void Bewegen(plat::Form& f, double scaleHeight);
};

// A burst's colour: each part 128 to 255, drawn again while all three lie
// within 30 of each other (a nearly grey burst).
bool FastGrau(int rot, int gruen, int blau);
