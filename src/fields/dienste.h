// Services of the fields that the cars, the turn and the board rely on: the
// nights check of the human's landing, the bank payout, the look of the
// entrance button, bankruptcy, the dialogs of the landing fields and the card
// viewer.
#pragma once

#include <string>

// Looks for a foreign entrance beside the human's car (letter "g", "e", "r"
// or "b"); sets BezahlenFertig once nothing is (or no longer is) to be paid.
void SpielerMietePruefen(const std::string& buchstabe);
// The board's "Eingänge Kaufen" button highlighted (buying allowed) or plain.
void EingangKnopfSetzen(bool aktiv);
// Marks the car (letter "g", "e", "r" or "b") as past the bank in this lap and
// pays the moving player 2000 DM once the human has completed a lap.
void BankAuszahlung(const std::string& farbe);
// Takes a bankrupt player out: "Spieler" for the human, else the computer's
// number "1".."3"; summe is what he could not pay.
void SpielerBankrott(const std::string& spieler, int summe);

// The human's building step after the building die (verdict in
// SpielerBauWuerfel); it ends the step with Fertig enabled.
void SpielerBaut();

// The dialogs of the landing fields, shown without waiting.
void ZeigeGeldfeld();   // money field
void ZeigeBaufeld();    // build field
void ZeigeBauphase();   // free building phase
void ZeigeEingang();    // entrance purchase

// The viewer of the human's property cards, and its close at the end of a game.
void KartenZeigen();
void KartenSchliessen();
