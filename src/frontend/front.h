// What the game core and the fields use of the front end: the main menu and
// the help window.
#pragma once

// Shows the main menu again (it stays loaded during a game).
void MenuZeigen();
// The help window, shown modeless over whatever is open.
void HilfeZeigen();
// Closes the help window if it is open.
void HilfeSchliessen();
