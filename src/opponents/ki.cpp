// The computers do not decide anything yet: each decision lets the move go on
// unchanged until the computers' rules are built.
#include "opponents/ki.h"

void KiEingangSetzen(bool, const std::string&) {}
void KiGrundstueckKaufen() {}
void kibaufeld() {}
void KiBauphase() {}
