// The bank at field 7: once per lap and car, from the human's second lap on.
#pragma once

#include <string>

// Marks the car (letter "g", "e", "r" or "b") as past the bank in this lap and
// pays the moving player 2000 DM once the human has completed a lap.
void BankAuszahlung(const std::string& farbe);
