// The main menu: a full-screen picture with five hot spots.
#pragma once

#include "platform/media.h"
#include "platform/ui.h"

class Menu : public plat::Form {
public:
    Menu();

    // Switches the display (the stage) to the given size; the stage is always
    // 800 x 600, so any other size stands for the display before the switch.
    void ChangeRes(float& iWidth, float& iHeight);

    // The outlines lie under the transparent spots, which take the pointer;
    // the picture highlight Shape1 lies over its spot and takes clicks itself.
    plat::Shape Shape2{this, "Shape2"};
    plat::Shape Shape3{this, "Shape3"};
    plat::Shape Shape4{this, "Shape4"};
    plat::Shape Shape5{this, "Shape5"};

    plat::Image Spieln{this, "Spieln"};
    plat::Image Spiel{this, "Spiel"};
    plat::Image Hilfe{this, "Hilfe"};
    plat::Image Über{this, "Über"};
    plat::Image Ende{this, "Ende"};

    plat::Image Shape1{this, "Shape1"};

    plat::MMControl MMControl1{"MMControl1", this};  // hover
    plat::MMControl MMControl2{"MMControl2", this};  // click

    // The quit sequence: the click on Ende, or the menu closed from outside.
    void beenden();

private:
    void laden();
    void zeigeHighlight(plat::Control* h);
    void überSpot(plat::Control& highlight);
    void klickSound();
    bool beendet_ = false;
    bool umgeschaltet_ = false;
};
