// The four cars: one move under the lap rules, the drive over the fields and
// the hand-over of the landing; the squash of a building a car stops at.
#pragma once

class Form1;

// A move of the car by Augenzahl fields; KiZug says whether a computer moves.
void FahreAutog();
void FahreAutoe();
void FahreAutor();
void FahreAutob();
// The same by the car's letter 'g', 'e', 'r' or 'b'.
void FahreAuto(char buchstabe);
// A car procedure is under way, from its sound to the hand-over of its landing
// (events run in its waits, so something may try to start another move).
bool AutoFaehrt();

// True while f is still the loaded board: a procedure that waited checks this
// before it goes on, since the game may have ended meanwhile.
bool BrettNochOffen(const Form1* f);

// Starts the drive of a car over the fields von..bis (1..30, von <= bis).
void FahrtBeginnen(char buchstabe, int von, int bis);
// One frame of a running drive: moves the car a few steps. True when it has
// arrived (for measuring; the car procedures drive by themselves).
bool FahrSchritt();
// One tick of the squash timer.
void UeberfahrSchritt(Form1& f);

// The squash timer.
void verbindeAutos(Form1& f);

// Time between two frames of the drive, and 5-twip steps per frame.
constexpr int kFahrBildMs = 16;
constexpr int kFahrSchritteProBild = 8;
