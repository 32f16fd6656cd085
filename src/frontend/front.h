// What the game core and the fields use of the front end: the main menu, the
// help window and the end of a game with its loss and win screens.
#pragma once

#include <string>

// Shows the main menu again (it stays loaded during a game).
void MenuZeigen();
// The help window, shown modeless over whatever is open.
void HilfeZeigen();
// Closes the help window if it is open.
void HilfeSchliessen();

// The loss screen as bankruptcy drives it. First loaded without being shown
// (an open one is hidden): its glass breaks and it holds the board disabled.
void VerlorenLaden();
// Then given the loser line, with or without the button "Auslachen", and
// shown modeless; "Weiter" reads Verlierer and LetzterGegnerBankrott.
void VerlorenZeigen(const std::string& zeile, bool auslachen);
// Closes the loss and win screens: the board's closing takes them along.
void EndfensterSchliessen();

// Ends the game: the board closes with every window of the game, the menu
// comes forward and the game state is reset; the board then waits behind the
// menu again with its music.
void SpielBeenden();
// The menu's quit sequence: the program ends.
void ProgrammBeenden();
