// The turn engine: the die button with the move die and the building die,
// "Fertig", and the computers' moves one press at a time.
#pragma once

class Form1;

// The car letter ('g', 'e', 'r', 'b') that computer 1..3 drives, by the
// human's car; 0 when there is no such car.
char ComputerAuto(int nummer);
// Computer 1..3 is still in play.
bool ComputerImSpiel(int nummer);

// From a press of Fertig until that computer's move has ended: meanwhile
// nothing may enable Fertig, buy entrances or move a car by hand.
bool ComputerZugLaeuft();
// The building die is armed on the die button (until it has stopped).
bool BauwuerfelArmiert();
// The human's move die spins.
bool BewegungswuerfelLaeuft();

// The one rule for "Fertig": it may end the turn only when no note payment is
// pending, no placement or building die is armed, neither the move die nor a
// computer's move runs, and no car procedure still owes its landing (the
// human's hands it over once the field has its say).
bool FertigErlaubt();
// Enables Fertig where the rule allows; every step that ends gives it back here.
void FertigFreigeben();

// Handlers of WüButton, Fertig, Timer1, Timer2 and Timer4.
void verbindeWuerfel(Form1& f);
