// Services of the fields and property that the board, the cars, the turn and
// the computers rely on: the landing (nights, the field's dialog), the bank
// payout, the entrances, the forced sale, the buildings, bankruptcy and the
// card viewer, and the one call that attaches the fields to the board.
#pragma once

#include <string>

class Form1;

// ---- the landing ----
// Looks for a foreign entrance beside the human's car (letter "g", "e", "r"
// or "b"); sets BezahlenFertig once nothing is (or no longer is) to be paid.
void SpielerMietePruefen(const std::string& buchstabe);
// The moving computer pays nights at a foreign entrance beside its car.
void KiMieteZahlen(const std::string& buchstabe);
// Shows the dialog of the field kind the human's car stopped on ("g" money,
// "b" build, "a" free building phase, "e" free entrance), without waiting.
void FeldDialogZeigen(const std::string& art);

// ---- bank and entrances ----
// Marks the car (letter "g", "e", "r" or "b") as past the bank in this lap and
// pays the moving player 2000 DM once the human has completed a lap.
void BankAuszahlung(const std::string& farbe);
// The board's "Eingänge Kaufen" button highlighted (buying allowed) or plain.
void EingangKnopfSetzen(bool aktiv);
// Arms the human's placement of an entrance of the hotel with that key.
void EingangPlatzieren(const std::string& schluessel);
// Shows place 2..52 as EingangBild with EingangBildBelegt.
void EingangsplatzZeigen(int nummer);
// Redraws the entrance places and counts them; ends an armed placement.
void EingaengeAuffrischen(bool vomSpieler);
// The human's entrance placement is armed (the token can be dragged).
bool EingangArmiert();

// ---- plots ----
// The moving computer takes an unbuilt plot by forced sale: the price, the
// former owner's code and the hotel's key ("Boomrang" .. "Taj" .. "Safari").
void Zwangsverkauf(int preis, const std::string& alterBesitzer, const std::string& hotel);

// ---- buildings ----
// Raises the building in BauBild on the board; enables Fertig unless wer is "comp".
void StarteBauAnimation(const std::string& wer);
// The human's building step after the building die (verdict in
// SpielerBauWuerfel); it ends the step with Fertig enabled.
void SpielerBaut();

// ---- bankruptcy ----
// Takes a bankrupt player out: "Spieler" for the human, else the computer's
// number "1".."3"; summe is what he could not pay.
void SpielerBankrott(const std::string& spieler, int summe);

// ---- windows ----
// The viewer of the property cards, modeless over whatever is open.
void KartenZeigen();
// Closes every window of the fields (the end of a game).
void FelderSchliessen();
// Attaches the fields' handlers to the board (its building timer, its
// "Besitzkarten" button, the close of the fields' windows with the board).
void verbindeFelder(Form1& f);
