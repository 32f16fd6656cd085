// Pictures kept among the program's own resources, by type text and id.
#pragma once

#include <string>

#include "platform/picture.h"

// The picture of that type ("Auto", "Besitzkarten", "Charakter", "Eingangn",
// "Eingangs", "Wuerfel"; letter case does not matter) and id, or no picture.
plat::Picture LadeResBild(int id, const std::string& typ);
