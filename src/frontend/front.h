// What the game core and the fields use of the front end: the main menu, the
// help window and the loss screen.
#pragma once

#include <string>

// Shows the main menu again (it stays loaded during a game).
void MenuZeigen();
// The help window, shown modeless over whatever is open.
void HilfeZeigen();
// Closes the help window if it is open.
void HilfeSchliessen();
// The loss screen after a bankruptcy, over the board, which it holds
// disabled: its text, and whether its laugh button shows.
void VerlorenZeigen(const std::string& text, bool lachen);
