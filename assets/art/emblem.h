// Each hotel's emblem, for its card, its plot and its buildings.
#pragma once

#include "style.h"

namespace art {

// Centred at (cx, cy), about s pixels across.
void emblem(Canvas& c, brett::Hotel h, double cx, double cy, double s);

}  // namespace art
