#include "canvas.h"
#include "internal.h"
#include "pixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cctype>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

QColor qcolor(Color c, int alpha = 255) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255), alpha); }

// The generators run without the program's compiled-in fonts: they take the
// same faces from the system.
const char* const kFontFiles[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf",
    "/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf",
};

QString family(const std::string& name) {
    const char* face = detail::gameFontFace(name);
    return face ? QString::fromLatin1(face) : QString::fromStdString(name);
}

QGradientStops stops(const std::vector<GradientStop>& s) {
    QGradientStops out;
    for (const auto& g : s) out.append({g.at, qcolor(g.color, g.alpha)});
    return out;
}

}  // namespace

const char* detail::gameFontFace(const std::string& gameFontName) {
    static const std::pair<const char*, const char*> kMap[] = {
        {"comic sans ms", "Comic Neue"},        {"arial", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},   {"arial black", "DejaVu Sans"},
        {"tahoma", "DejaVu Sans Condensed"},              {"small fonts", "DejaVu Sans Condensed"},
        {"bookman old style", "URW Bookman"},
    };
    std::string lower = gameFontName;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (auto& [from, to] : kMap)
        if (lower == from) return to;
    return nullptr;
}

void initCanvasApp(int& argc, char** argv) {
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);  // lives as long as the program
    for (const char* f : kFontFiles)
        if (QFile::exists(f)) QFontDatabase::addApplicationFont(QString::fromLatin1(f));
}

struct Canvas::Impl {
    QImage img;
    QPainter p;
};

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->img = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    impl_->img.fill(Qt::transparent);
    impl_->p.begin(&impl_->img);
    impl_->p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    impl_->p.setPen(Qt::NoPen);
    impl_->p.setBrush(Qt::NoBrush);
}

Canvas::Canvas(int width, int height, Color bg) : Canvas(width, height) { impl_->img.fill(qcolor(bg)); }

Canvas::~Canvas() { impl_->p.end(); }

int Canvas::width() const { return impl_->img.width(); }
int Canvas::height() const { return impl_->img.height(); }

void Canvas::pen(Color c, double width, int alpha) {
    QPen p(qcolor(c, alpha), width);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    impl_->p.setPen(p);
}
void Canvas::noPen() { impl_->p.setPen(Qt::NoPen); }
void Canvas::brush(Color c, int alpha) { impl_->p.setBrush(qcolor(c, alpha)); }
void Canvas::noBrush() { impl_->p.setBrush(Qt::NoBrush); }

void Canvas::linearBrush(double x1, double y1, double x2, double y2, const std::vector<GradientStop>& s) {
    QLinearGradient g(x1, y1, x2, y2);
    g.setStops(stops(s));
    impl_->p.setBrush(g);
}

void Canvas::radialBrush(double cx, double cy, double r, const std::vector<GradientStop>& s) {
    QRadialGradient g(cx, cy, r);
    g.setStops(stops(s));
    impl_->p.setBrush(g);
}

void Canvas::rect(double x, double y, double w, double h) { impl_->p.drawRect(QRectF(x, y, w, h)); }
void Canvas::roundRect(double x, double y, double w, double h, double rx, double ry) {
    impl_->p.drawRoundedRect(QRectF(x, y, w, h), rx, ry);
}
void Canvas::ellipse(double x, double y, double w, double h) { impl_->p.drawEllipse(QRectF(x, y, w, h)); }

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts) {
    QPolygonF poly;
    for (auto& [x, y] : pts) poly << QPointF(x, y);
    impl_->p.drawPolygon(poly);
}

void Canvas::polyline(const std::vector<std::pair<double, double>>& pts) {
    QPolygonF poly;
    for (auto& [x, y] : pts) poly << QPointF(x, y);
    impl_->p.drawPolyline(poly);
}

void Canvas::line(double x1, double y1, double x2, double y2) { impl_->p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

// Qt counts arcs in sixteenths of a degree.
void Canvas::arc(double x, double y, double w, double h, double startDeg, double spanDeg) {
    impl_->p.drawArc(QRectF(x, y, w, h), int(std::lround(startDeg * 16)), int(std::lround(spanDeg * 16)));
}
void Canvas::pie(double x, double y, double w, double h, double startDeg, double spanDeg) {
    impl_->p.drawPie(QRectF(x, y, w, h), int(std::lround(startDeg * 16)), int(std::lround(spanDeg * 16)));
}

void Canvas::blob(const std::vector<std::pair<double, double>>& pts) {
    const size_t n = pts.size();
    if (n < 3) return polygon(pts);
    auto at = [&](size_t i) { return QPointF(pts[i % n].first, pts[i % n].second); };
    QPainterPath path(at(0));
    for (size_t i = 0; i < n; ++i) {
        QPointF p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    impl_->p.drawPath(path);
}

void Canvas::text(double x, double y, double w, double h, const std::string& utf8, const std::string& fontName,
                  double pixelSize, bool bold, Color color, int align, int alpha) {
    QFont f(family(fontName));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    impl_->p.save();
    impl_->p.setFont(f);
    impl_->p.setPen(qcolor(color, alpha));
    int h_align = align == 0 ? Qt::AlignLeft : align == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    impl_->p.drawText(QRectF(x, y, w, h), h_align | Qt::AlignVCenter | Qt::TextWordWrap, QString::fromStdString(utf8));
    impl_->p.restore();
}

void Canvas::picture(double x, double y, const Picture& p) {
    if (p.image()) impl_->p.drawImage(QPointF(x, y), *p.image());
}
void Canvas::picture(double x, double y, double w, double h, const Picture& p) {
    if (p.image()) impl_->p.drawImage(QRectF(x, y, w, h), *p.image());
}

void Canvas::save() { impl_->p.save(); }
void Canvas::restore() { impl_->p.restore(); }
void Canvas::translate(double dx, double dy) { impl_->p.translate(dx, dy); }
void Canvas::rotate(double degrees) { impl_->p.rotate(degrees); }
void Canvas::scale(double sx, double sy) { impl_->p.scale(sx, sy); }
void Canvas::clipRect(double x, double y, double w, double h) {
    impl_->p.setClipRect(QRectF(x, y, w, h), Qt::IntersectClip);
}
void Canvas::clipEllipse(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    impl_->p.setClipPath(path, Qt::IntersectClip);
}
void Canvas::setOpacity(double o) { impl_->p.setOpacity(std::clamp(o, 0.0, 1.0)); }
void Canvas::setAntialias(bool on) { impl_->p.setRenderHint(QPainter::Antialiasing, on); }
void Canvas::setErasing(bool on) {
    impl_->p.setCompositionMode(on ? QPainter::CompositionMode_DestinationOut : QPainter::CompositionMode_SourceOver);
}

// The painter writes straight into the image, so hand out deep copies only.
Picture Canvas::toPicture() const { return Picture(std::make_shared<QImage>(impl_->img.copy())); }

bool Canvas::savePng(const std::string& realPath) const { return impl_->img.save(QString::fromStdString(realPath), "PNG"); }

// The round trip through straight alpha gives the pixels a PNG file of the
// picture would give when read back.
bool Canvas::savePixels(const std::string& realPath) const {
    const QImage img =
        impl_->img.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::uint8_t header[pixels::kHeader] = {};
    std::memcpy(header, pixels::kMagic, 4);
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = std::uint8_t(std::uint32_t(img.width()) >> (8 * i));
        header[8 + i] = std::uint8_t(std::uint32_t(img.height()) >> (8 * i));
    }
    QFile f(QString::fromStdString(realPath));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = f.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header);
    for (int y = 0; ok && y < img.height(); ++y)
        ok = f.write(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4) == img.width() * 4;
    return ok;
}

bool Canvas::saveJpeg(const std::string& realPath, int quality) const {
    return impl_->img.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(realPath), "JPEG", quality);
}

namespace {
std::vector<std::uint8_t> encode(const QImage& img, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, quality);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
}  // namespace

std::vector<std::uint8_t> Canvas::jpegBytes(int quality) const {
    return encode(impl_->img.convertToFormat(QImage::Format_RGB32), "JPEG", quality);
}
std::vector<std::uint8_t> Canvas::pngBytes() const { return encode(impl_->img, "PNG", -1); }

}  // namespace plat
