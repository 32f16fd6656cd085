// The hidden console: the right mouse button on the board's status line asks
// for a command word.
#pragma once

class Form1;

// Attaches the console to the status line.
void verbindeKonsole(Form1& f);
