#include "plan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace art::plan {

Box box(const brett::Rechteck& r, double grow) {
    return {px(r.left) - grow, px(r.top) - grow, px(r.width) + 2 * grow, px(r.height) + 2 * grow};
}

bool inside(const Box& b, double x, double y, double margin) {
    return x > b.x - margin && x < b.x + b.w + margin && y > b.y - margin && y < b.y + b.h + margin;
}

// Where the middle of an upright car on the field lies.
std::pair<double, double> centre(int feld) {
    const auto& f = brett::kFelder[size_t(feld - 1)];
    return {px(f.left120) + 12, px(f.top120) + 20};
}

const Pts& roadLine() {
    static const Pts ring = [] {
        Pts r;
        for (int i = 1; i <= 30; ++i) r.push_back(centre(i));
        r.push_back(r.front());
        return r;
    }();
    return ring;
}

double distToRoad(double x, double y) {
    const Pts& r = roadLine();
    double best = 1e9;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        const auto [ax, ay] = r[i];
        const auto [bx, by] = r[i + 1];
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

Box tile(int feld) {
    const auto [x, y] = centre(feld);
    return {x - 11, y - 11, 22, 22};
}

Box numberDisc(int feld) {
    const auto [x, y] = centre(feld);
    return {x + 5, y - 15, 11, 11};
}

int roadSide(const brett::Eingangsplatz& e) {
    const auto [fx, fy] = centre(e.feld);
    const Box b = box(e.r);
    const double dx = fx - (b.x + b.w / 2), dy = fy - (b.y + b.h / 2);
    if (std::abs(dx) * b.h > std::abs(dy) * b.w) return dx > 0 ? 1 : 3;
    return dy > 0 ? 2 : 0;
}

namespace {

bool onRoad(double x, double y) { return distToRoad(x, y) < kRoadWidth / 2 + 1; }

bool onDisc(const Box& d, double x, double y) {
    return std::hypot(x - (d.x + d.w / 2), y - (d.y + d.h / 2)) < d.w / 2 + 1.5;
}

bool onMarks(double x, double y) {
    for (int f = 1; f <= 30; ++f)
        if (inside(tile(f), x, y, 1.5) || onDisc(numberDisc(f), x, y)) return true;
    for (const auto& l : brett::kBesitzerLabels)
        if (inside(box(l.r), x, y, 1)) return true;
    return false;
}

// The largest box of whole pixels inside b where free(x, y) holds at every
// pixel's middle, at most `most` pixels deep across (rows when across, else
// columns): per row, how many free pixels end there in each column, and the
// largest rectangle under that skyline.
Box largestBox(const Box& b, const std::function<bool(double, double)>& free, bool across, int most) {
    const int x0 = int(std::floor(b.x)), y0 = int(std::floor(b.y));
    const int w = int(std::ceil(b.x + b.w)) - x0, h = int(std::ceil(b.y + b.h)) - y0;
    const int rows = across ? h : w, cols = across ? w : h;
    auto at = [&](int r, int c) {
        const double x = x0 + (across ? c : r) + 0.5, y = y0 + (across ? r : c) + 0.5;
        return inside(b, x, y) && free(x, y);
    };
    std::vector<int> heights(size_t(std::max(0, cols)), 0);
    int bestArea = 0, bestR = 0, bestC = 0, bestRows = 0, bestCols = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) heights[size_t(c)] = at(r, c) ? std::min(heights[size_t(c)] + 1, most) : 0;
        std::vector<std::pair<int, int>> stack;  // start column, height
        for (int c = 0; c <= cols; ++c) {
            const int hi = c < cols ? heights[size_t(c)] : 0;
            int start = c;
            while (!stack.empty() && stack.back().second >= hi) {
                const auto [s, sh] = stack.back();
                stack.pop_back();
                if (sh * (c - s) > bestArea) bestArea = sh * (c - s), bestR = r - sh + 1, bestC = s, bestRows = sh, bestCols = c - s;
                start = s;
            }
            stack.push_back({start, hi});
        }
    }
    if (across) return {double(x0 + bestC), double(y0 + bestR), double(bestCols), double(bestRows)};
    return {double(x0 + bestR), double(y0 + bestC), double(bestRows), double(bestCols)};
}

// An entrance takes a strip of its place off the road, or where the place
// leaves too little room for one, a slimmer strip that at least keeps off the
// road's middle line.
Box measureStrip(const brett::Eingangsplatz& e) {
    constexpr int kLeast = 6, kMost = 12;
    const Box b = box(e.r);
    const int side = roadSide(e);
    const bool across = side == 0 || side == 2;  // the road runs along the place's width
    auto strip = [&](double clearance) {
        return largestBox(b, [&](double x, double y) { return !onMarks(x, y) && distToRoad(x, y) >= clearance; },
                          across, kMost);
    };
    const Box offRoad = strip(kRoadWidth / 2 + 1);
    if ((across ? offRoad.h : offRoad.w) >= kLeast && (across ? offRoad.w : offRoad.h) >= 2 * kLeast) return offRoad;
    return strip(4);
}

}  // namespace

Box entranceStrip(const brett::Eingangsplatz& e) {
    static const std::vector<Box> strips = [] {
        std::vector<Box> v;
        for (const auto& p : brett::kEingangsplaetze) v.push_back(measureStrip(p));
        return v;
    }();
    return strips[size_t(e.nummer - brett::kEingangsplaetze.front().nummer)];
}

namespace {

// Where a building may not stand: on the field marks, the labels' plates, the
// road, the entrances, the bank or the town hall.
bool notForBuildings(double x, double y) {
    if (onMarks(x, y) || onRoad(x, y)) return true;
    for (const auto& e : brett::kEingangsplaetze)
        if (inside(entranceStrip(e), x, y, 1)) return true;
    return inside(box(brett::kBank, 3), x, y) || inside(box(brett::kRathaus, 3), x, y);
}

}  // namespace

Box standsAt(const katalog::Gebaeude& g) {
    static const std::vector<Box> boxes = [] {
        std::vector<Box> v;
        for (const auto& b : katalog::kGebaeude)
            v.push_back(largestBox(box(b.r), [](double x, double y) { return !notForBuildings(x, y); }, true, 1 << 20));
        return v;
    }();
    return boxes[size_t(katalog::Zeile(g.bild))];
}

void keepClear(Canvas& c, const Box& at, Keeps k) {
    c.save();
    c.translate(-at.x, -at.y);
    c.setErasing(true);
    c.noPen();
    c.brush(rgb(0, 0, 0));
    for (int f = 1; f <= 30; ++f) {
        const Box t = tile(f), d = numberDisc(f);
        c.rect(t.x - 1.5, t.y - 1.5, t.w + 3, t.h + 3);
        c.ellipse(d.x - 1.5, d.y - 1.5, d.w + 3, d.h + 3);
    }
    for (const auto& l : brett::kBesitzerLabels) {
        const Box b = box(l.r, 1);
        c.rect(b.x, b.y, b.w, b.h);
    }
    if (k != Keeps::Marks) {
        c.noBrush();
        c.pen(rgb(0, 0, 0), kRoadWidth + 2);
        c.polyline(roadLine());
        c.noPen();
        c.brush(rgb(0, 0, 0));
        for (const auto& e : brett::kEingangsplaetze) {
            const Box s = entranceStrip(e);
            c.rect(s.x - 1, s.y - 1, s.w + 2, s.h + 2);
        }
    }
    c.setErasing(false);
    c.restore();
}

}  // namespace art::plan
