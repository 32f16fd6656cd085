// The intro clip's picture at time t (seconds): a little town of hotels rising,
// cars on the road and the title bouncing in with sparkles.
#pragma once

#include "platform/canvas.h"

namespace clip {

constexpr int kWidth = 300, kHeight = 185, kFps = 10, kFrames = 90;

void drawScene(plat::Canvas& c, double t);

}  // namespace clip
