// The board's plan, in pixels of the board picture: where the road runs and
// what every picture standing on the board keeps clear of, so that the road,
// the fields with their numbers, the owner labels and the cars stay in sight.
#pragma once

#include "style.h"

namespace art::plan {

struct Box {
    double x, y, w, h;
};
Box box(const brett::Rechteck& r, double grow = 0);
bool inside(const Box& b, double x, double y, double margin = 0);

// Middle of a field's tile, where the road passes.
std::pair<double, double> centre(int feld);
// The road's middle line, closed round the ring, and its width.
const Pts& roadLine();
constexpr double kRoadWidth = 30;
double distToRoad(double x, double y);

// A field's tile and its number on a disc at the tile's corner.
Box tile(int feld);
Box numberDisc(int feld);

// The part of a place an entrance stands in: a strip of it off the road, or
// where the place leaves no room for one, a slimmer one clear of the road's
// middle line.
Box entranceStrip(const brett::Eingangsplatz& e);
// Side of the place that faces its field's road: 0 top, 1 right, 2 bottom, 3 left.
int roadSide(const brett::Eingangsplatz& e);

// What a picture keeps clear: an entrance the field marks and the owner labels'
// plates; a building those, the road and the entrances.
enum class Keeps { Marks, Everything };
// Where a building (or park) stands inside its image: the largest box of it
// that keeps everything clear.
Box standsAt(const katalog::Gebaeude& g);
// Wipes out of a picture standing at `at` (board pixels) what it painted over
// the parts its kind keeps clear.
void keepClear(Canvas& c, const Box& at, Keeps k);

}  // namespace art::plan
