// Control and Container: geometry in the container's units, kept in pixels.
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "ui_internal.h"

namespace plat {

namespace detail {

QColor qcolor(Color c) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }
Color fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

QString captionText(const std::string& c) {
    const QString s = QString::fromStdString(c);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

QFont qfont(const Font& f) {
    const std::string family = mappedFontFamily(f.name);
    QFont q;
    if (family == "DejaVu Sans Condensed") {
        q.setFamily("DejaVu Sans");
        q.setStretch(QFont::Condensed);
    } else {
        q.setFamily(QString::fromStdString(family));
    }
    std::string lower = f.name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    q.setPixelSize(std::max(1, int(std::lround(f.size * screenDpi() / 72.0))));
    q.setBold(f.bold || lower == "arial black");
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

namespace {
std::unordered_map<const QWidget*, Control*>& registry() {
    static std::unordered_map<const QWidget*, Control*> r;
    return r;
}
}  // namespace

void registerWidget(QWidget* w, Control* c) { registry()[w] = c; }
void unregisterWidget(QWidget* w) { registry().erase(w); }

Control* controlOf(const QWidget* w) {
    auto& r = registry();
    for (; w; w = w->parentWidget()) {
        auto it = r.find(w);
        if (it != r.end()) return it->second;
    }
    return nullptr;
}

bool acceptsInput(const Control& c) {
    if (modalBoxOpen() || inputBlocked()) return false;
    const Form* f = c.form();
    if (!f || f->unloading() || !f->visible() || !f->enabled()) return false;
    for (const Control* p = &c; p; p = p->container())
        if (!p->visible() || !p->enabled()) return false;
    return true;
}

QPointF innerOrigin(const Control& c) {
    if (c.kind() == Kind::PictureBox && static_cast<const PictureBox&>(c).borderStyle() == 1) return {2, 2};
    if (c.kind() == Kind::Form && static_cast<const Form&>(c).borderStyle() != 0) return {kFrameWidth, kFrameWidth + kTitleBarHeight};
    return {0, 0};
}

double ownUnitsX(const Control& c) {
    if (c.kind() == Kind::PictureBox || c.kind() == Kind::Form || c.kind() == Kind::Frame)
        return static_cast<const Container&>(c).unitsPerPixelX();
    return twipsPerPixelX();
}
double ownUnitsY(const Control& c) {
    if (c.kind() == Kind::PictureBox || c.kind() == Kind::Form || c.kind() == Kind::Frame)
        return static_cast<const Container&>(c).unitsPerPixelY();
    return twipsPerPixelY();
}

QPointF toStage(const Control& c, QPointF local) {
    QPointF p = local + innerOrigin(c);
    for (const Control* k = &c; k; k = k->container()) {
        p += QPointF(std::round(k->pxLeft()), std::round(k->pxTop()));
        if (k->container()) p += innerOrigin(*k->container());
    }
    return p;
}

QPointF fromStage(const Control& c, QPointF stagePos) { return stagePos - toStage(c, {0, 0}); }

// ---- the painting widget --------------------------------------------------------
PaintWidget::PaintWidget(QWidget* parent, Control* owner) : QWidget(parent), owner_(owner) {
    setAttribute(Qt::WA_Hover, false);
    setMouseTracking(true);
}

void PaintWidget::paintEvent(QPaintEvent*) {
    if (!painter) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    painter(p);
}

namespace {
int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}
int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}
int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void PaintWidget::mousePressEvent(QMouseEvent* e) {
    e->accept();
    deliverPress(*owner_, e->position() - innerOrigin(*owner_), vbButton(e->button()), vbShift(e->modifiers()));
}
void PaintWidget::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    deliverMove(*owner_, e->position() - innerOrigin(*owner_), vbButtons(e->buttons()), vbShift(e->modifiers()));
}
void PaintWidget::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    deliverRelease(*owner_, e->position() - innerOrigin(*owner_), vbButton(e->button()), vbShift(e->modifiers()));
}
void PaintWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    // A control without a double click takes the second press as a press:
    // two quick clicks on a button are two clicks.
    if (owner_->onDblClick) deliverDblClick(*owner_);
    else mousePressEvent(e);
}
int keyAscii(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: {
            const QString t = e.text();
            return t.size() == 1 && t[0].unicode() < 256 && t[0].unicode() >= 32 ? t[0].unicode() : 0;
        }
    }
}

void PaintWidget::keyPressEvent(QKeyEvent* e) {
    Form* f = owner_->form();
    const int ascii = keyAscii(*e);
    if (f && ascii) deliverKey(*f, ascii);
    else QWidget::keyPressEvent(e);
}
void PaintWidget::enterEvent(QEnterEvent*) {
    hovered = true;
    update();
}
void PaintWidget::leaveEvent(QEvent*) {
    hovered = false;
    update();
}

}  // namespace detail

// ---- Control ------------------------------------------------------------------------
Control::Control(Container* parent, std::string name, Kind kind)
    : name_(std::move(name)), kind_(kind), parent_(parent) {
    if (parent_) {
        parent_->adopt(this);
        if (Form* f = form()) f->noteControl(this);
    }
}

Control::~Control() {
    detail::forgetControl(this);
    if (parent_) {
        if (Form* f = form()) f->forgetControl(this);
        parent_->release(this);
    }
    if (widget_) {
        detail::unregisterWidget(widget_);
        delete widget_;
        widget_ = nullptr;
    }
}

Form* Control::form() const {
    const Control* c = this;
    while (c && c->kind_ != Kind::Form) c = c->parent_;
    return const_cast<Form*>(static_cast<const Form*>(c));
}

namespace {
double upxX(const Container* p) { return p ? p->unitsPerPixelX() : twipsPerPixelX(); }
double upxY(const Container* p) { return p ? p->unitsPerPixelY() : twipsPerPixelY(); }
}  // namespace

double Control::left() const { return px_[0] * upxX(parent_); }
double Control::top() const { return px_[1] * upxY(parent_); }
double Control::width() const { return px_[2] * upxX(parent_); }
double Control::height() const { return px_[3] * upxY(parent_); }
void Control::setLeft(double v) { setPx(v / upxX(parent_), px_[1], px_[2], px_[3]); }
void Control::setTop(double v) { setPx(px_[0], v / upxY(parent_), px_[2], px_[3]); }
void Control::setWidth(double v) { setPx(px_[0], px_[1], v / upxX(parent_), px_[3]); }
void Control::setHeight(double v) { setPx(px_[0], px_[1], px_[2], v / upxY(parent_)); }
void Control::move(double l, double t) { setPx(l / upxX(parent_), t / upxY(parent_), px_[2], px_[3]); }
void Control::move(double l, double t, double w, double h) {
    setPx(l / upxX(parent_), t / upxY(parent_), w / upxX(parent_), h / upxY(parent_));
}

void Control::setPx(double l, double t, double w, double h) {
    px_[0] = l;
    px_[1] = t;
    px_[2] = std::max(0.0, w);
    px_[3] = std::max(0.0, h);
    updateWidgetGeometry();
}

void Control::updateWidgetGeometry() {
    if (!widget_) return;
    const QPointF o = parent_ ? detail::innerOrigin(*parent_) : QPointF(0, 0);
    const int x = int(std::round(o.x() + px_[0])), y = int(std::round(o.y() + px_[1]));
    int r = int(std::round(o.x() + px_[0] + px_[2])), b = int(std::round(o.y() + px_[1] + px_[3]));
    if (kind_ == Kind::Form && static_cast<const Form*>(this)->borderStyle() != 0) {
        // The layouts give a bordered window the size of its inner area; frame and title bar come on top.
        r += 2 * detail::kFrameWidth;
        b += 2 * detail::kFrameWidth + detail::kTitleBarHeight;
    }
    widget_->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
    // A control reaching past a framed window's inner area stays off its frame and title bar.
    if (parent_ && parent_->kind() == Kind::Form && static_cast<const Form*>(parent_)->borderStyle() != 0) {
        const QRect innen(int(o.x()), int(o.y()), int(std::round(parent_->pxWidth())), int(std::round(parent_->pxHeight())));
        const QRect hier = widget_->geometry();
        const QRect sichtbar = innen.intersected(hier).translated(-hier.topLeft());
        if (innen.contains(hier)) widget_->clearMask();
        else if (sichtbar.isEmpty()) widget_->setMask(QRegion(-2, -2, 1, 1));  // an empty mask would show it all
        else widget_->setMask(QRegion(sichtbar));
    }
    widget_->update();
}

void Control::setVisible(bool v) {
    if (kind_ == Kind::Form) {
        if (v) static_cast<Form*>(this)->show();
        else static_cast<Form*>(this)->hide();
        return;
    }
    visible_ = v;
    if (!v) detail::forgetControl(this, true);
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    repaint();
}

bool Control::hasFont() const { return true; }

void Control::setFont(const Font& f) {
    font_ = f;
    if (widget_ && !dynamic_cast<detail::PaintWidget*>(widget_)) widget_->setFont(detail::qfont(font_));
    repaint();
}
void Control::setFontName(const std::string& n) {
    Font f = font_;
    f.name = n;
    setFont(f);
}
void Control::setFontSize(double pt) {
    Font f = font_;
    f.size = pt;
    setFont(f);
}
void Control::setFontBold(bool b) {
    Font f = font_;
    f.bold = b;
    setFont(f);
}

void Control::setForeColor(Color c) {
    fore_ = c;
    repaint();
}
void Control::setBackColor(Color c) {
    back_ = c;
    repaint();
}

void Control::setToolTipText(const std::string& t) {
    tip_ = t;
    if (widget_) widget_->setToolTip(QString::fromStdString(t));
}

void Control::setMouseIcon(const Picture& cursor) {
    if (!widget_) return;
    const QImage* img = cursor.image();
    if (!img) {
        widget_->unsetCursor();
        return;
    }
    QPixmap pm = QPixmap::fromImage(*img);
    widget_->setCursor(QCursor(pm, pm.width() / 2, pm.height() / 2));
}

void Control::zOrder(int position) {
    if (kind_ == Kind::Form) {
        if (position == 0) detail::raiseForm(static_cast<Form*>(this));
        else detail::lowerForm(static_cast<Form*>(this));
        return;
    }
    if (!widget_) return;
    if (position == 0) widget_->raise();
    else widget_->lower();
    keepLayers(position == 0);
}

void Control::setLayer(int layer) {
    layer_ = layer;
    zOrder(0);
}

// After a control went to the front, the siblings of higher layers go in front
// of it again; after it went to the back, those of lower layers behind it. Each
// group keeps its order by layer, then by how they stood.
void Control::keepLayers(bool raised) {
    QWidget* parent = widget_->parentWidget();
    if (!parent) return;
    std::vector<Control*> again;
    for (QObject* o : parent->children()) {
        if (!o->isWidgetType()) continue;
        Control* k = detail::controlOf(static_cast<QWidget*>(o));
        if (!k || k == this || k->widget_ != o) continue;
        if (raised ? k->layer_ > layer_ : k->layer_ < layer_) again.push_back(k);
    }
    std::stable_sort(again.begin(), again.end(), [](const Control* a, const Control* b) { return a->layer_ < b->layer_; });
    if (raised)
        for (Control* k : again) k->widget_->raise();
    else
        for (auto it = again.rbegin(); it != again.rend(); ++it) (*it)->widget_->lower();
}

void Control::refresh() {
    if (widget_ && widget_->isVisible()) widget_->repaint();
    else repaint();
}

void Control::attachWidget(QWidget* w) {
    widget_ = w;
    w->setObjectName(QString::fromStdString(name_));
    detail::registerWidget(w, this);
    if (hasFont() && !dynamic_cast<detail::PaintWidget*>(w)) w->setFont(detail::qfont(font_));
    updateWidgetGeometry();
    w->setVisible(visible_);
}

void Control::repaint() {
    if (widget_) widget_->update();
}

// ---- Container ------------------------------------------------------------------------
Container::Container(Container* parent, std::string name, Kind kind) : Control(parent, std::move(name), kind) {}

Container::~Container() {
    // Children that outlive their container keep their own widgets, parentless.
    for (Control* c : children_) {
        c->parent_ = nullptr;
        if (c->widget_) {
            c->widget_->hide();
            c->widget_->setParent(nullptr);
        }
    }
}

double Container::unitsPerPixelX() const { return twipsPerPixelX(); }
double Container::unitsPerPixelY() const { return twipsPerPixelY(); }

void Container::adopt(Control* c) { children_.push_back(c); }
void Container::release(Control* c) { children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end()); }

}  // namespace plat
