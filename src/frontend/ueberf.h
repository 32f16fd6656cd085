// The about box with its animated title, and the credits behind "Weiteres".
#pragma once

#include <string>

#include "platform/ui.h"

class Überf : public plat::Form {
public:
    Überf();

    plat::Image imgIcon{this, "imgIcon"};
    plat::Shape shpRect3{this, "shpRect3"};
    plat::Shape shpRect2{this, "shpRect2"};
    plat::Shape shpRect1{this, "shpRect1"};
    plat::Label titelleistE{this, "titelleistE"};
    plat::Label fensteR{this, "fensteR"};
    plat::Label zelmor{this, "zelmor"};
    plat::Label lumboname{this, "lumboname"};
    plat::Label Wir{this, "Wir"};
    plat::Label Versionn{this, "Versionn"};
    plat::Line Line1{this, "Line1"};
    plat::Label Label2{this, "Label2"};  // the makers' notice
    plat::Label lblURL{this, "lblURL"};
    plat::Label Label1{this, "Label1"};
    plat::CommandButton Command1{this, "Command1", "Weiteres"};
    plat::CommandButton OK{this, "OK", "OK"};
    plat::Timer Timer1{this, "Timer1", 1, true};

    // The window's own units: twips per unit across and down.
    static constexpr double kEinheitX = 1.066056, kEinheitY = 1.445831;

private:
    void laden();
    void schritt();
};

// The credits: white text on black over the whole screen; a click closes them.
class Dank : public plat::Form {
public:
    Dank();

    plat::TextBox Text1{this, "Text1", true};
    plat::Label Label1{this, "Label1"};
};

// "Version: " with the major version, the minor as two digits and the revision as four.
std::string VersionsText(int major, int minor, int revision);
