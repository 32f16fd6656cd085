// The computers' decisions that the car procedure (and the bank payout) call.
// All act for the computer whose move it is (AktSpieler "1".."3") on its cash
// through KiGeld.
#pragma once

#include <string>

// Places at most one entrance for the moving computer; the car letter picks
// its per-lap entrance flags (empty from the bank payout).
void KiEingangSetzen(bool gratis, const std::string& buchstabe);
// Buying or force-buying a plot beside a money field (FeldHotel1, FeldHotel2).
void KiGrundstueckKaufen();
// The next building on a build field.
void kibaufeld();
// The free building phase.
void KiBauphase();
