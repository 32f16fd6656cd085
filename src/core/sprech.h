// The assistant's speech bubble: a shaped window with the text and, for a
// question, the answers "Ja" and "Nein".
#pragma once

#include <string>

#include "platform/ui.h"

class Sprech : public plat::Form {
public:
    Sprech();

    // Builds the bubble's shape (rounded box and tip), keeps it and returns it.
    plat::Region BlasenRegion(float fx, float fy, int dx, int dy);
    // Corner i (0 to 3) of the tip in design pixels; 0 for any other index.
    int SpitzeX(int i) const;
    int SpitzeY(int i) const;

    // Shows the bubble over the board's status line.
    void zeigen();
    // Hides the bubble; a long text stops scrolling with it.
    void verbergen();
    // A new text: scrolls later when it is long.
    void neuerText(const std::string& text, bool rollen);

    plat::Label Label1;
    plat::CommandButton Command1;
    plat::CommandButton Command2;
    plat::Timer Timer1;
    plat::Timer Timer2;

    static constexpr plat::Color kFarbe = 0x00004090;
    // A text longer than this scrolls once, by this many characters.
    static constexpr int kRollLaenge = 110;
    static constexpr int kRollZeichen = 30;

private:
    plat::Picture aussehen() const;
    plat::Region blase_;
};
