// The assistant Devuzo and his speech bubble: the one voice of the game.
#pragma once

#include <string>

#include "platform/ui.h"

// Says a text in the bubble. Modus 100 asks the yes/no question (the board is
// disabled until it is answered), 10 rolls the eyes, anything else is a plain message.
void AssistentSagt(const std::string& text, int modus);
// A window above all others (or not); position and size stay.
void ImmerOben(plat::Form& f, bool oben);

// A point of a window shape, given in pixels of the 120-DPI design, in pixels
// of this screen: v x 12 / twips per pixel x f + d, halves to the even neighbour.
int DesignPixelX(double v, float f, int d);
int DesignPixelY(double v, float f, int d);
// The shape of the assistant window: a disc round the face.
plat::Region EllipsenRegion(float fx, float fy, int dx, int dy);

// The answer to the question: "Ja" ends the game, "Nein" goes back to it.
void AssistentAntwort(bool ja);
// Until the question is answered, "Ja" ends the program as well (the player
// closed the window).
void JaBeendetProgramm();
// The question waits for its answer.
bool AssistentFragt();

class Assistent : public plat::Form {
public:
    Assistent();

    // Raises the assistant and puts the bubble beside it.
    void Verschieb();

    // The window's Top in twips, kept whole so the slides land exactly.
    int Oben() const { return oben_; }
    void setzeOben(int twips);
    bool geparkt() const { return oben_ <= kGeparkt; }
    // Parked with no slide under way: free for the next text.
    bool frei() const { return geparkt() && !Runterfahr.enabled(); }

    static constexpr int kGeparkt = -2532;
    static constexpr int kRuhe = 300;  // the slide down stops at or below this

    plat::Image Image1;
    plat::Image augel;
    plat::Image auger;
    plat::Image reden;
    plat::Image redeno;

    plat::Timer Runterfahr;
    plat::Timer Hochfahr;
    plat::Timer Start1;
    plat::Timer Start2;
    plat::Timer Start3;
    plat::Timer Unsichtbar;
    plat::Timer Timer1;
    plat::Timer Timer2;
    plat::Timer Timer3;
    plat::Timer Timer4;

    int AugenZaehler = 0;

    // Starts a slide; each stops the other, so the two never run together.
    void runterfahren();
    void hochfahren();
    // Back to the parked place at once, everything of the appearance stopped.
    void parken();
    // The bubble has scrolled its long text: the hide waits for the rest to be read.
    void textGerollt();

private:
    int oben_ = kGeparkt;
};
