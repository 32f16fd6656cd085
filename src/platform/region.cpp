// Window shapes with the original platform's rules: right and bottom edges excluded.
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "ui_internal.h"

namespace plat {

namespace {
QRect spanRect(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
}
// Pixels whose centres lie inside the ellipse inscribed in r, row by row.
QRegion ellipseIn(const QRect& r) {
    QRegion q;
    const double cx = r.x() + r.width() / 2.0, cy = r.y() + r.height() / 2.0;
    const double a = r.width() / 2.0, b = r.height() / 2.0;
    for (int y = r.top(); y < r.y() + r.height(); ++y) {
        const double dy = (y + 0.5 - cy) / b;
        if (dy * dy > 1) continue;
        const double half = a * std::sqrt(1 - dy * dy);
        const int x1 = int(std::ceil(cx - half - 0.5)), x2 = int(std::floor(cx + half - 0.5));
        if (x2 >= x1) q += QRect(x1, y, x2 - x1 + 1, 1);
    }
    return q;
}

Region make(QRegion r) {
    Region out;
    const_cast<Region::Impl*>(out.impl())->r = std::move(r);
    return out;
}
}  // namespace

Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::~Region() = default;
Region::Region(const Region& o) : impl_(std::make_unique<Impl>(*o.impl_)) {}
Region& Region::operator=(const Region& o) {
    if (this != &o) *impl_ = *o.impl_;
    return *this;
}

Region Region::rect(int x1, int y1, int x2, int y2) { return make(QRegion(spanRect(x1, y1, x2, y2))); }

Region Region::ellipse(int x1, int y1, int x2, int y2) {
    const QRect r = spanRect(x1, y1, x2, y2);
    if (r.isEmpty()) return Region();
    return make(ellipseIn(r));
}

Region Region::roundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH) {
    const QRect r = spanRect(x1, y1, x2, y2);
    if (r.isEmpty()) return Region();
    const int cw = std::clamp(std::abs(cornerW), 0, r.width()), ch = std::clamp(std::abs(cornerH), 0, r.height());
    if (cw < 2 || ch < 2) return make(QRegion(r));
    // The straight parts, then an ellipse of the corner size in each corner.
    QRegion q(r.adjusted(cw / 2, 0, -(cw / 2), 0));
    q += QRegion(r.adjusted(0, ch / 2, 0, -(ch / 2)));
    const int rx = r.x() + r.width() - cw, by = r.y() + r.height() - ch;
    q += ellipseIn(QRect(r.x(), r.y(), cw, ch));
    q += ellipseIn(QRect(rx, r.y(), cw, ch));
    q += ellipseIn(QRect(r.x(), by, cw, ch));
    q += ellipseIn(QRect(rx, by, cw, ch));
    return make(q);
}

Region Region::polygon(const std::vector<std::pair<int, int>>& points) {
    if (points.size() < 3) return Region();
    QPolygon poly;
    for (auto [x, y] : points) poly << QPoint(x, y);
    return make(QRegion(poly, Qt::OddEvenFill));
}

Region Region::united(const Region& other) const { return make(impl_->r.united(other.impl_->r)); }

bool Region::contains(int x, int y) const { return impl_->r.contains(QPoint(x, y)); }

bool Region::isEmpty() const { return impl_->r.isEmpty(); }

void Region::bounds(int& x, int& y, int& w, int& h) const {
    const QRect b = impl_->r.boundingRect();
    x = b.x();
    y = b.y();
    w = b.width();
    h = b.height();
}

}  // namespace plat
