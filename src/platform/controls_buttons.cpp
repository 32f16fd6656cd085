// The 3-D button and the plain button: rounded, bevelled, slightly glossy.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui_internal.h"

namespace plat {

namespace {

// Paints two kinds of push button through one routine, which layers shadow, body, texture, gloss,
// rim, icon and caption in that order. Each control's painter packs its caption, picture and
// corner style into a small description and passes it on with the widget's hover state. Colours,
// font and enabled state are read from the control during painting, so the setters here only store
// a value and ask for a repaint. Later layers cover earlier ones, so their order matters.
QColor mixed(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Lives only for one paint call and owns neither pointer. A null picture means the button has
// none, and a font3D outside 1 to 4 draws the caption without embossing.
struct ButtonLook {
    const Control* c;
    QString caption;
    int font3D;
    const Picture* picture;
    double radius;  // of the corners, as a share of the height
};

// Caption embossing: raised styles light the top left, inset styles the bottom right.
void drawCaption(QPainter& p, const QRectF& r, const QString& text, int style, const QColor& ink, bool enabled) {
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Our faces run wider than the ones the captions were sized for: shrink a
    // caption that would wrap out of its button rather than lose its last words.
    QFont f = p.font();
    bool oneLine = true;
    // Tries smaller sizes until the text fits, allowing one pixel of overshoot. From 14 it
    // measures 14 down to 7, then settles for 6 unmeasured. A font set in points has a pixel size
    // of -1 and skips the loop.
    for (int px = f.pixelSize(); px > 6; f.setPixelSize(--px)) {
        const QFontMetricsF fm(f);
        const QRectF need = fm.boundingRect(r, flags, text);
        // One line measures about one line spacing and two lines about two, so 1.5 separates them.
        oneLine = need.height() < 1.5 * fm.lineSpacing();
        // A single line is judged by the height of its letters, since the empty space of the line
        // may overflow without harm.
        const double high = oneLine ? fm.tightBoundingRect(text).height() : need.height();
        if (need.width() <= r.width() + 1 && high <= r.height() + 1) break;
    }
    p.setFont(f);
    // A line taller than a small button is centred by its letters, not by its line.
    const QFontMetricsF fm(f);
    const bool byLetters = oneLine && fm.height() > r.height();
    const QRectF tight = fm.tightBoundingRect(text);
    // The tight box is relative to the baseline, with its top negative. Letters from -10 to 2 put
    // the baseline 4 below the centre, which centres the letters themselves.
    const QPointF baseline(r.center().x() - fm.horizontalAdvance(text) / 2,
                           r.center().y() - (tight.top() + tight.bottom()) / 2);
    auto put = [&](QPointF d) {
        if (byLetters) p.drawText(baseline + d, text);
        else p.drawText(r.translated(d), flags, text);
    };
    if (!enabled) {
        p.setPen(QColor(255, 255, 255, 200));
        put({1, 1});
        p.setPen(QColor(128, 124, 130));
        put({0, 0});
        return;
    }
    const QColor light(255, 255, 255, 220), dark(40, 30, 40, 170);
    // The shifted copies go down first and the ink last, so only their edges show around the
    // letters. Styles 2 and 4 add a second dark copy further out for more depth.
    switch (style) {
        case 1:
            p.setPen(light);
            put({-1, -1});
            break;
        case 2:
            p.setPen(dark);
            put({2, 2});
            put({1, 1});
            p.setPen(light);
            put({-1, -1});
            break;
        case 3:
            p.setPen(dark);
            put({-1, -1});
            p.setPen(light);
            put({1, 1});
            break;
        case 4:
            p.setPen(dark);
            put({-2, -2});
            put({-1, -1});
            p.setPen(light);
            put({1, 1});
            break;
        default:
            break;
    }
    p.setPen(ink);
    put({0, 0});
}

void paintButton(QPainter& p, const QRect& area, const ButtonLook& b, bool hovered) {
    const Control& c = *b.c;
    const bool enabled = c.enabled();
    // A disabled button never looks pressed, even if it is still recorded as the pressed control.
    const bool down = enabled && detail::pressedControl() == &c;
    QColor base = detail::qcolor(c.backColor());
    // Disabled colours move 60 percent of the way to grey: a channel of 255 heading for 200
    // becomes 222.
    if (!enabled) base = mixed(base, QColor(200, 198, 196), 0.6);
    else if (hovered && !down) base = mixed(base, Qt::white, 0.15);
    // The larger inset at the right and bottom leaves room for the shadow, which is shifted that
    // way.
    const QRectF r = QRectF(area).adjusted(0.75, 0.75, -1.75, -1.75);
    // A share of 0.5 makes fully round ends up to a body height of 28; beyond that the limit of 14
    // leaves part of the sides straight.
    const double rad = std::min(r.height() * b.radius, 14.0);
    QPainterPath path;
    path.addRoundedRect(r, rad, rad);

    // Soft drop shadow, body, gloss, rim.
    if (!down) p.fillPath(path.translated(1, 1.5), QColor(30, 24, 40, 70));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Pressing turns the gradient round, dark at the top and lighter below, so the body looks
    // pushed in.
    g.setColorAt(0, down ? mixed(base, Qt::black, 0.18) : mixed(base, Qt::white, 0.35));
    g.setColorAt(1, down ? mixed(base, Qt::white, 0.1) : mixed(base, Qt::black, 0.15));
    p.fillPath(path, g);
    // A picture that covers the button is its texture; a smaller one is an
    // icon, above the caption when there is one.
    const QImage* img = b.picture && !b.picture->isNull() ? b.picture->image() : nullptr;
    // Falling up to 4 pixels short in each direction still counts as covering the button.
    const bool texture = img && img->width() >= r.width() - 4 && img->height() >= r.height() - 4;
    if (texture) {
        p.save();
        // The clip cuts the picture to the rounded corners; save and restore keep it and the
        // opacity from affecting later layers.
        p.setClipPath(path);
        p.setOpacity(enabled ? 1.0 : 0.55);
        p.drawImage(r.topLeft(), *img);
        p.restore();
    }
    if (!down) {
        p.save();
        p.setClipPath(path);
        QPainterPath gloss;
        gloss.addRoundedRect(r.adjusted(2, 1.5, -2, -r.height() * 0.5), rad * 0.8, rad * 0.8);
        QLinearGradient gg(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.5));
        gg.setColorAt(0, QColor(255, 255, 255, enabled ? 130 : 60));
        gg.setColorAt(1, QColor(255, 255, 255, 10));
        p.fillPath(gloss, gg);
        p.restore();
    }
    p.setPen(QPen(mixed(base, QColor(40, 30, 40), 0.5), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // Icon and caption move by one pixel together when pressed, while the body stays in place.
    const QPointF shift = down ? QPointF(1, 1) : QPointF(0, 0);
    // A small button gives its caption all the room it has.
    const double padX = std::min(4.0, r.width() * 0.08), padY = std::min(2.0, r.height() * 0.08);
    QRectF text = r.adjusted(padX, padY, -padX, -padY);
    if (img && !texture) {
        if (b.caption.isEmpty()) {
            // Wide means at least 2.5 times the height: a body of 100 by 30 qualifies, as 100
            // exceeds 75.
            p.drawImage(r.center() - QPointF(img->width() / 2.0, img->height() / 2.0) + shift, *img);
        } else if (r.width() >= 2.5 * r.height()) {
            // On a wide button the picture stands beside the caption.
            const double left = r.left() + 6;
            p.drawImage(QPointF(left, r.center().y() - img->height() / 2.0) + shift, *img);
            text.setLeft(left + img->width() + 2);
        } else {
            const QFontMetricsF fm(detail::qfont(c.font()));
            // Icon and one caption line are centred as a block: with a body height of 60, an icon
            // of 32 and text of 16, the icon starts 6 below the top. The lower limit of 2 keeps a
            // tall icon from starting above the body.
            const double top = std::max(r.top() + 2, r.center().y() - (img->height() + fm.height()) / 2.0);
            p.drawImage(QPointF(r.center().x() - img->width() / 2.0, top) + shift, *img);
            // The caption is centred in what is left below the icon.
            text.setTop(top + img->height());
        }
    }
    if (!b.caption.isEmpty()) {
        p.setFont(detail::qfont(c.font()));
        drawCaption(p, text.translated(shift), b.caption, b.font3D, detail::qcolor(c.foreColor()), enabled);
    }
}

// The part of its window a button is drawn in: one that runs past the
// window's edge is drawn whole inside it, with room for its shadow, rather
// than cut off.
QRect inSight(const QWidget& w) {
    QRect r = w.rect();
    const QWidget* window = w.parentWidget();
    if (!window) return r;
    const QRect sight(w.mapFromParent(QPoint(0, 0)), window->size());
    if (r.bottom() > sight.bottom()) r.setBottom(sight.bottom() - 1);
    if (r.right() > sight.right()) r.setRight(sight.right() - 1);
    return r.intersected(sight);
}

}  // namespace

SSCommand::SSCommand(Container* parent, std::string name, std::string caption)
    : Control(parent, std::move(name), Kind::SSCommand), caption_(std::move(caption)) {
    back_ = rgb(255, 196, 84);
    auto* w = new detail::PaintWidget(parent ? parent->widget() : nullptr, this);
    w->painter = [this, w](QPainter& p) {
        paintButton(p, inSight(*w), {this, detail::captionText(caption_), font3D_, &picture_, 0.3}, w->hovered);
    };
    attachWidget(w);
}

void SSCommand::setCaption(const std::string& c) {
    caption_ = c;
    repaint();
}
void SSCommand::setFont3D(int s) {
    font3D_ = s;
    repaint();
}
void SSCommand::setPicture(const Picture& p) {
    picture_ = p;
    repaint();
}
void SSCommand::setEnabled(bool v) {
    enabled_ = v;
    repaint();
}

CommandButton::CommandButton(Container* parent, std::string name, std::string caption)
    : Control(parent, std::move(name), Kind::Button), caption_(std::move(caption)) {
    back_ = rgb(132, 192, 250);
    auto* w = new detail::PaintWidget(parent ? parent->widget() : nullptr, this);
    w->painter = [this, w](QPainter& p) {
        paintButton(p, inSight(*w), {this, detail::captionText(caption_), 0, nullptr, 0.5}, w->hovered);
    };
    attachWidget(w);
}

void CommandButton::setCaption(const std::string& c) {
    caption_ = c;
    repaint();
}
void CommandButton::setEnabled(bool v) {
    enabled_ = v;
    repaint();
}

}  // namespace plat
