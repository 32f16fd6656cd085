// A car seen from above, shared by the car pictures and the icon.
#pragma once

#include "style.h"

namespace art {

// Width w, length l, its front at the top (y = 0), drawn from (0, 0).
void car(Canvas& c, Color body, double w, double l);

}  // namespace art
