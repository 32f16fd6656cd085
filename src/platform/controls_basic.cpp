// Labels, images, picture boxes, frames, shapes and lines.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "system.h"
#include "testing.h"
#include "ui_internal.h"

namespace plat {

namespace {
detail::PaintWidget* paintWidget(Control* c) {
    QWidget* parent = c->container() ? c->container()->widget() : nullptr;
    return new detail::PaintWidget(parent, c);
}

int alignFlags(int a) {
    switch (a) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void sunkenBorder(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect o = r.adjusted(0, 0, -1, -1), i = r.adjusted(1, 1, -2, -2);
    p.setPen(QColor(128, 120, 130));
    p.drawLine(o.topLeft(), o.topRight());
    p.drawLine(o.topLeft(), o.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(o.bottomLeft(), o.bottomRight());
    p.drawLine(o.topRight(), o.bottomRight());
    p.setPen(QColor(52, 40, 58));
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(QColor(222, 216, 210));
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
    p.restore();
}

// The widest run of columns [x, x + w) of the label that the shape covers on
// every row from top to bottom, less the margin at both ends.
QRectF runInShape(const QRegion& shape, int w, int top, int bottom, int margin) {
    std::vector<char> covered(std::size_t(std::max(0, w)), 1), row(covered.size());
    for (int y = top; y < bottom; ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (const QRect& rc : shape) {
            if (y < rc.top() || y > rc.bottom()) continue;
            for (int x = std::max(0, rc.left()); x <= std::min(w - 1, rc.right()); ++x) row[std::size_t(x)] = 1;
        }
        for (std::size_t x = 0; x < covered.size(); ++x) covered[x] = covered[x] && row[x];
    }
    int best = 0, bestLen = 0;
    for (int x = 0; x < w;) {
        if (!covered[std::size_t(x)]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < w && covered[std::size_t(end)]) ++end;
        if (end - x > bestLen) best = x, bestLen = end - x;
        x = end;
    }
    const int len = bestLen - 2 * margin;
    if (len <= 0) return {};
    return QRectF(best + margin, top, len, bottom - top);
}

// One line of a caption as painted: its text and the start of its baseline.
struct PaintedLine {
    QString text;
    QPointF at;
};

// A caption's words, with a "\n" entry at each of its line breaks.
QStringList captionWords(const QString& text) {
    QStringList words;
    const QString flat = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& part : flat.split(u'\n')) {
        words += part.split(u' ', Qt::SkipEmptyParts);
        words += QStringLiteral("\n");
    }
    return words;
}

// A word-wrapped caption in a shaped window (the assistant's bubble) keeps
// inside the shape, as its rim curves: each line takes the part of its row
// that the shape covers, a margin away from the rim. A line that would not
// fit above the label's bottom is not drawn at all; whole tells whether every
// word found its place.
std::vector<PaintedLine> linesInShape(const QFontMetricsF& fm, const QRegion& shape, const QRect& r, int align,
                                      const QString& text, bool& whole) {
    std::vector<PaintedLine> out;
    whole = false;
    const int lineH = int(std::ceil(fm.height()));
    const int margin = std::max(2, int(std::lround(fm.height() * 0.4)));
    const QRegion inside = shape.intersected(r);
    if (inside.isEmpty()) return out;
    int y = std::max(r.top(), inside.boundingRect().top() + margin);
    QStringList words = captionWords(text);
    qsizetype next = 0;
    while (next < words.size() && y + lineH <= r.bottom() + 1) {
        const QRectF run = runInShape(inside, r.width(), y, y + lineH, margin);
        if (run.width() < fm.averageCharWidth() * 3) {
            ++y;
            continue;
        }
        QString line;
        while (next < words.size()) {
            const QString& word = words[next];
            if (word == u'\n') {
                ++next;
                break;
            }
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(longer) <= run.width()) {
                line = longer;
                ++next;
                continue;
            }
            if (line.isEmpty()) {
                // A word wider than the whole line is broken where it runs out.
                qsizetype n = 1;
                while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= run.width()) ++n;
                line = word.left(n);
                words[next] = word.mid(n);
            }
            break;
        }
        const double width = fm.horizontalAdvance(line);
        const double x = align == 1 ? run.right() - width : align == 2 ? run.center().x() - width / 2 : run.left();
        if (!line.isEmpty()) out.push_back({line, QPointF(x, y + fm.ascent())});
        y += int(std::ceil(fm.lineSpacing()));
    }
    // Only line breaks may be left over.
    whole = std::all_of(words.begin() + next, words.end(), [](const QString& w) { return w == u'\n'; });
    return out;
}

// The lines that Qt's own word wrap gives a caption in r, as far as they lie
// wholly inside it.
std::vector<PaintedLine> wrappedLines(const QFont& f, const QRect& r, bool wrap, const QString& text) {
    std::vector<PaintedLine> out;
    double y = 0;
    for (const QString& part : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QTextLayout layout(part, f);
        QTextOption o;
        o.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(r.width());
            if (y + l.height() > r.height() + 0.5) break;
            const QString shown = part.mid(l.textStart(), l.textLength()).trimmed();
            if (!shown.isEmpty()) out.push_back({shown, QPointF(r.left(), r.top() + y + l.ascent())});
            y += l.height();
        }
        layout.endLayout();
        if (y >= r.height()) break;
    }
    return out;
}

// A caption kept to one line: its font gives way, down to a size still
// readable, until it fits the width; what still does not fit ends in "…".
std::vector<PaintedLine> fittedLine(QFont& f, const QRect& r, int align, const QString& text) {
    constexpr int kSmallest = 7;
    const QString flat = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    for (int px = f.pixelSize(); px > kSmallest; f.setPixelSize(--px)) {
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(flat) <= r.width() - 2 && fm.height() <= r.height() + 1) break;
    }
    const QFontMetricsF fm(f);
    const QString line = fm.elidedText(flat, Qt::ElideRight, r.width() - 2);
    if (line.isEmpty()) return {};
    const double width = fm.horizontalAdvance(line);
    const double x = align == 1 ? r.right() - 1 - width : align == 2 ? r.center().x() + 0.5 - width / 2 : r.left() + 1;
    return {{line, QPointF(x, r.center().y() + 0.5 - fm.height() / 2 + fm.ascent())}};
}

// The hover border of a picture with see-through parts runs round what it
// shows, one pixel outside it (an arrow is outlined, not the box it lies in);
// an opaque picture, or none, gets the plain line round the control.
void pictureBorder(QPainter& p, const Picture& picture, bool stretch, const QRect& r) {
    const QColor ink(52, 40, 58);
    const QImage* img = picture.image();
    if (!img || img->isNull() || !img->hasAlphaChannel() || r.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ink);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    QImage shown(r.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    {
        QPainter q(&shown);
        if (stretch) q.drawImage(QRectF(shown.rect()), *img);
        else q.drawImage(QPointF(0, 0), *img);
    }
    const int w = shown.width(), h = shown.height();
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x]) > 60;
    };
    QImage rim(shown.size(), QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(rim.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool here = solid(x, y);
            bool edge = here && (x == 0 || y == 0 || x == w - 1 || y == h - 1);
            for (int dy = -1; dy <= 1 && !here && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = solid(x + dx, y + dy);
            if (edge) line[x] = ink.rgba();
        }
    }
    p.drawImage(r.topLeft(), rim);
}

// A label's caption as it is painted: its font, where it goes, and its lines
// when they are laid out here rather than by Qt's own word wrap.
struct LabelCaption {
    QFont font;
    QRect box;
    QString text;
    int flags = 0;
    bool ours = false;
    std::vector<PaintedLine> lines;
};

LabelCaption layoutCaption(const Label& l, const QWidget& w) {
    LabelCaption c;
    c.font = detail::qfont(l.font());
    const QRect r = w.rect();
    c.box = l.borderStyle() == 1 ? r.adjusted(2, 1, -2, -1) : r;
    c.text = l.useMnemonic() ? detail::captionText(l.caption()) : QString::fromStdString(l.caption());
    c.flags = alignFlags(l.alignment()) | Qt::AlignTop | (l.wordWrap() ? Qt::TextWordWrap : 0);
    if (l.oneLine()) {
        c.ours = true;
        c.lines = fittedLine(c.font, c.box, l.alignment(), c.text);
    } else if (const Form* f = l.form(); f && f->hasRegion() && l.wordWrap() && l.enabled() && f->widget()) {
        // A text that does not fit takes a slightly smaller size, so that it is read whole.
        c.ours = true;
        const QRegion shape = f->region().impl()->r.translated(-w.mapTo(f->widget(), QPoint(0, 0)));
        const int smallest = std::max(8, int(c.font.pixelSize() * 0.8));
        for (bool whole = false;; c.font.setPixelSize(c.font.pixelSize() - 1)) {
            c.lines = linesInShape(QFontMetricsF(c.font), shape, c.box, l.alignment(), c.text, whole);
            if (whole || c.font.pixelSize() <= smallest) break;
        }
    }
    return c;
}

}  // namespace

// ---- Label ----------------------------------------------------------------------------
Label::Label(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Label) {
    back_ = rgb(255, 250, 236);
    auto* w = paintWidget(this);
    w->painter = [this, w](QPainter& p) {
        const QRect r = w->rect();
        if (backStyle_ == 1) p.fillRect(r, detail::qcolor(back_));
        if (border_ == 1) {
            p.setPen(QColor(52, 40, 58));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        const LabelCaption c = layoutCaption(*this, *w);
        p.setFont(c.font);
        auto draw = [&](QPointF d) {
            if (!c.ours) p.drawText(c.box.translated(d.toPoint()), c.flags, c.text);
            for (const PaintedLine& line : c.lines) p.drawText(line.at + d, line.text);
        };
        if (!enabled_) {
            p.setPen(Qt::white);
            draw({1, 1});
            p.setPen(QColor(140, 136, 140));
        } else {
            p.setPen(detail::qcolor(fore_));
        }
        draw({0, 0});
    };
    attachWidget(w);
}

std::vector<std::string> testing::shownLines(const Label& l) {
    std::vector<std::string> out;
    const QWidget* w = l.widget();
    if (!w) return out;
    const LabelCaption c = layoutCaption(l, *w);
    const std::vector<PaintedLine> lines =
        c.ours ? c.lines : wrappedLines(c.font, c.box, l.wordWrap(), c.text);
    for (const PaintedLine& line : lines) out.push_back(line.text.toStdString());
    return out;
}

void Label::setCaption(const std::string& c) {
    caption_ = c;
    if (autoSize_) {
        const QFontMetricsF fm(detail::qfont(font_));
        const QString text = useMnemonic_ ? detail::captionText(caption_) : QString::fromStdString(caption_);
        if (wordWrap_ && px_[2] > 0) {
            const QRectF b = fm.boundingRect(QRectF(0, 0, px_[2], 1e6), Qt::TextWordWrap, text);
            setPx(px_[0], px_[1], px_[2], std::ceil(b.height()));
        } else {
            const QRectF b = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text);
            setPx(px_[0], px_[1], std::ceil(b.width()) + 1, std::ceil(b.height()));
        }
    }
    repaint();
}

void Label::setAlignment(int a) {
    align_ = a;
    repaint();
}

void Label::setBackStyle(int s) {
    backStyle_ = s;
    repaint();
}

// ---- Image ----------------------------------------------------------------------------
Image::Image(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Image) {
    auto* w = paintWidget(this);
    w->painter = [this, w](QPainter& p) {
        const QRect r = w->rect();
        if (const QImage* img = picture_.image()) {
            if (stretch_) p.drawImage(QRectF(r), *img);
            else p.drawImage(QPointF(0, 0), *img);
        }
        if (border_ == 1) pictureBorder(p, picture_, stretch_, r);
    };
    attachWidget(w);
}


void Image::setPicture(const Picture& p) {
    picture_ = p;
    if (autoSize_ && !stretch_ && !p.isNull()) setPx(px_[0], px_[1], p.width(), p.height());
    repaint();
}

void Image::setStretch(bool s) {
    stretch_ = s;
    repaint();
}

void Image::setBorderStyle(int s) {
    border_ = s;
    repaint();
}

// ---- PictureBox ------------------------------------------------------------------------
PictureBox::PictureBox(Container* parent, std::string name) : Container(parent, std::move(name), Kind::PictureBox) {
    back_ = rgb(255, 250, 236);
    auto* w = paintWidget(this);
    w->painter = [this, w](QPainter& p) {
        const QRect r = w->rect();
        p.fillRect(r, detail::qcolor(back_));
        if (const QImage* img = picture_.image()) {
            p.save();
            const QPointF o = detail::innerOrigin(*this);
            p.setClipRect(QRectF(o, QSizeF(innerPxW(), innerPxH())));
            p.drawImage(o, *img);
            p.restore();
        }
        if (border_ == 1) sunkenBorder(p, r);
    };
    w->setAttribute(Qt::WA_OpaquePaintEvent);  // it fills its whole area
    attachWidget(w);
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    repaint();
}

void PictureBox::setBorderStyle(int s) {
    border_ = s;
    for (Control* c : children_) c->updateWidgetGeometry();
    repaint();
}

double PictureBox::innerPxW() const { return std::max(0.0, px_[2] - (border_ == 1 ? 4 : 0)); }
double PictureBox::innerPxH() const { return std::max(0.0, px_[3] - (border_ == 1 ? 4 : 0)); }

double PictureBox::scaleWidth() const { return scaleW_ != 0 ? scaleW_ : innerPxW() * twipsPerPixelX(); }
double PictureBox::scaleHeight() const { return scaleH_ != 0 ? scaleH_ : innerPxH() * twipsPerPixelY(); }
void PictureBox::setScaleWidth(double w) { scaleW_ = w; }
void PictureBox::setScaleHeight(double h) { scaleH_ = h; }

double PictureBox::unitsPerPixelX() const {
    if (scaleW_ == 0 || innerPxW() <= 0) return twipsPerPixelX();
    return scaleW_ / innerPxW();
}
double PictureBox::unitsPerPixelY() const {
    if (scaleH_ == 0 || innerPxH() <= 0) return twipsPerPixelY();
    return scaleH_ / innerPxH();
}

// ---- Frame ----------------------------------------------------------------------------
Frame::Frame(Container* parent, std::string name) : Container(parent, std::move(name), Kind::Frame) {
    back_ = rgb(255, 250, 236);
    auto* w = paintWidget(this);
    w->painter = [this, w](QPainter& p) {
        const QRectF r = QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillRect(w->rect(), detail::qcolor(back_));
        const QFont f = detail::qfont(font_);
        const QFontMetricsF fm(f);
        const double top = fm.height() / 2;
        p.setPen(QPen(QColor(170, 120, 70), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0, top, 0, 0), 6, 6);
        const QString text = detail::captionText(caption_);
        if (!text.isEmpty()) {
            const QRectF tr(8, 0, fm.horizontalAdvance(text) + 6, fm.height());
            p.fillRect(tr, detail::qcolor(back_));
            p.setFont(f);
            p.setPen(detail::qcolor(fore_));
            p.drawText(tr, Qt::AlignCenter, text);
        }
    };
    attachWidget(w);
}

// ---- Shape ----------------------------------------------------------------------------
Shape::Shape(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Shape) {
    auto* w = paintWidget(this);
    w->painter = [this, w](QPainter& p) {
        QRectF r = w->rect();
        if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
            const double s = std::min(r.width(), r.height());
            r = QRectF(r.x() + (r.width() - s) / 2, r.y() + (r.height() - s) / 2, s, s);
        }
        const double bw = borderStyle_ == 0 ? 0 : std::max(1, borderWidth_);
        const QRectF body = r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
        QPainterPath path;
        if (shape_ == 2 || shape_ == 3) path.addEllipse(body);
        else if (shape_ == 4 || shape_ == 5) {
            const double rr = std::min(body.width(), body.height()) / 5;
            path.addRoundedRect(body, rr, rr);
        } else {
            path.addRect(body);
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        if (backStyle_ == 1) p.fillPath(path, detail::qcolor(back_));
        static const Qt::BrushStyle hatch[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                               Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                               Qt::DiagCrossPattern};
        const Qt::BrushStyle fs = fillStyle_ >= 0 && fillStyle_ < 8 ? hatch[fillStyle_] : Qt::NoBrush;
        if (fs != Qt::NoBrush) p.fillPath(path, QBrush(detail::qcolor(fill_), fs));
        if (bw > 0) {
            static const Qt::PenStyle dash[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
            const Qt::PenStyle ps = borderStyle_ > 0 && borderStyle_ < 7 ? dash[borderStyle_] : Qt::SolidLine;
            p.strokePath(path, QPen(detail::qcolor(borderColor_), bw, ps, Qt::SquareCap, Qt::MiterJoin));
        }
    };
    attachWidget(w);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);  // shapes take no mouse, as on the original
}

void Shape::setShape(int s) {
    shape_ = s;
    repaint();
}
void Shape::setBackStyle(int s) {
    backStyle_ = s;
    repaint();
}
void Shape::setFillStyle(int s) {
    fillStyle_ = s;
    repaint();
}
void Shape::setFillColor(Color c) {
    fill_ = c;
    repaint();
}
void Shape::setBorderColor(Color c) {
    borderColor_ = c;
    repaint();
}
void Shape::setBorderWidth(int w) {
    borderWidth_ = w;
    repaint();
}
void Shape::setBorderStyle(int s) {
    borderStyle_ = s;
    repaint();
}

// ---- Line -----------------------------------------------------------------------------
Line::Line(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Line) {
    auto* w = paintWidget(this);
    w->painter = [this](QPainter& p) {
        const QPointF o(px_[0], px_[1]);
        p.setPen(QPen(detail::qcolor(borderColor_), std::max(1, borderWidth_), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(pts_[0], pts_[1]) - o, QPointF(pts_[2], pts_[3]) - o);
    };
    attachWidget(w);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {
double ux(const Control& c) { return c.container() ? c.container()->unitsPerPixelX() : twipsPerPixelX(); }
double uy(const Control& c) { return c.container() ? c.container()->unitsPerPixelY() : twipsPerPixelY(); }
}  // namespace

double Line::x1() const { return pts_[0] * ux(*this); }
double Line::y1() const { return pts_[1] * uy(*this); }
double Line::x2() const { return pts_[2] * ux(*this); }
double Line::y2() const { return pts_[3] * uy(*this); }
void Line::setX1(double v) { setPoints(v, y1(), x2(), y2()); }
void Line::setY1(double v) { setPoints(x1(), v, x2(), y2()); }
void Line::setX2(double v) { setPoints(x1(), y1(), v, y2()); }
void Line::setY2(double v) { setPoints(x1(), y1(), x2(), v); }

void Line::setPoints(double a, double b, double c, double d) {
    pts_[0] = a / ux(*this);
    pts_[1] = b / uy(*this);
    pts_[2] = c / ux(*this);
    pts_[3] = d / uy(*this);
    place();
}

void Line::setBorderColor(Color c) {
    borderColor_ = c;
    repaint();
}

void Line::setBorderWidth(int w) {
    borderWidth_ = w;
    place();
}

// The widget covers the line with room for its width.
void Line::place() {
    const double m = std::max(1, borderWidth_);
    const double l = std::min(pts_[0], pts_[2]) - m, t = std::min(pts_[1], pts_[3]) - m;
    const double r = std::max(pts_[0], pts_[2]) + m, b = std::max(pts_[1], pts_[3]) + m;
    setPx(l, t, r - l, b - t);
}

}  // namespace plat
