// The human's bank-note wallet.
#pragma once

#include <string>

class Form1;

// Books betrag into (einnehmen) or out of the human's notes, making change;
// betrag is left holding the rest below 50 DM. Paying never fails: any amount
// up to the cash is paid, breaking larger notes as far as needed.
void GeldBuchen(int& betrag, bool einnehmen);
// The count of the human's notes of a value ("50" .. "5000"), or nullptr.
int* ScheinAnzahl(const std::string& wert);
// Shows the human's cash and note counts on the board.
void ZeigeGeld();
// What is still to be paid of a plot note by note (RestBetrag); above 0
// while that payment is pending.
int OffenerRest();
// The status line of a running note payment, or its end ("Alles klar!").
void ZeigeRestBetrag();
// The note boxes, their count buttons, the rising note and the hover borders.
void verbindeGeld(Form1& f);
