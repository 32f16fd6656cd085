// Windows of the game: children of the stage, placed in stage twips.
#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "ui_internal.h"

namespace plat {

// What has been drawn on the window: its background with the boxes on it.
// The pixels are the surface's own, so writing them never copies a picture
// that a repaint may still hold.
struct Form::Surface {
    int w = 0, h = 0;
    std::vector<QRgb> px;
    QImage bild() { return QImage(reinterpret_cast<uchar*>(px.data()), w, h, w * 4, QImage::Format_RGB32); }

    // What is drawn but not yet handed to the repaint, gathered in a few
    // rectangles until the handler that drew it ends: many small boxes handed
    // over one by one would cost the repaint far more than they cover.
    std::array<QRect, 8> offen;
    int anzahl = 0;
    void vormerken(const QRect& r) {
        int best = -1;
        long zuwachs = 0;
        for (int i = 0; i < anzahl; ++i) {
            if (offen[i].contains(r)) return;
            const long z = fläche(offen[i].united(r)) - fläche(offen[i]);
            if (best < 0 || z < zuwachs) best = i, zuwachs = z;
        }
        // Near boxes share a rectangle; a far one takes one of its own while one is free.
        if (best < 0 || (anzahl < int(offen.size()) && zuwachs > 2 * fläche(r) + 4096)) offen[anzahl++] = r;
        else offen[best] = offen[best].united(r);
    }
    static long fläche(const QRect& r) { return long(r.width()) * r.height(); }
};

namespace detail {
namespace {
// Windows with drawing not yet handed to the repaint.
std::array<Form*, 8> wartend{};
int wartendAnzahl = 0;
}  // namespace

void drawingPending(Form* f) {
    if (wartendAnzahl == int(wartend.size())) handOverDrawing();
    wartend[wartendAnzahl++] = f;
}

void drawingGone(Form* f) {
    for (int i = 0; i < wartendAnzahl; ++i)
        if (wartend[i] == f) wartend[i] = nullptr;
}

void handOverDrawing() {
    for (int i = 0; i < wartendAnzahl; ++i)
        if (wartend[i]) wartend[i]->handOverDrawing();
    wartendAnzahl = 0;
}
}  // namespace detail

namespace {
void paintBackground(const Form& f, QPainter& p, QPointF o) {
    if (const QImage* img = f.picture().image()) p.drawImage(o, *img);
}

void paintForm(const Form& f, QPainter& p, const QRect& r, const QImage* drawn) {
    const QPointF o = detail::innerOrigin(f);
    if (!drawn || QRectF(o, drawn->size()) != QRectF(r)) p.fillRect(r, detail::qcolor(f.backColor()));
    if (drawn) p.drawImage(o, *drawn);
    else paintBackground(f, p, o);
    if (f.borderStyle() == 0) return;
    // A slim frame with a friendly title bar inside the window's area.
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient g(0, 0, 0, detail::kTitleBarHeight + detail::kFrameWidth);
    g.setColorAt(0, QColor(86, 150, 230));
    g.setColorAt(1, QColor(48, 104, 196));
    p.fillRect(QRect(0, 0, r.width(), detail::kTitleBarHeight + detail::kFrameWidth), g);
    p.setPen(QPen(QColor(36, 70, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(120, 176, 240));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    QFont tf = detail::qfont(Font{"Tahoma", 9, true});
    p.setFont(tf);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 2, r.width() - 16, detail::kTitleBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(f.caption()));
}
}  // namespace

Form::Form(std::string name) : Container(nullptr, std::move(name), Kind::Form) {
    visible_ = false;
    back_ = rgb(255, 250, 236);
    auto* w = new detail::PaintWidget(detail::stageWidget(), this);
    w->setFocusPolicy(Qt::ClickFocus);
    // A window paints every pixel of its area: what lies beneath need not be painted first.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->painter = [this, w](QPainter& p) {
        const QImage drawn = surface_ ? surface_->bild() : QImage();
        paintForm(*this, p, w->rect(), surface_ ? &drawn : nullptr);
    };
    px_[2] = 320;
    px_[3] = 240;
    attachWidget(w);
    detail::addForm(this);
}

Form::~Form() {
    for (Hold* h : holds_) h->form_ = nullptr;
    detail::drawingGone(this);
    detail::forgetForm(this);
    detail::removeForm(this);
    if (slot_ && *slot_ == this) *slot_ = nullptr;
}

std::vector<Control*> Form::controls() const { return all_; }

void Form::forgetControl(Control* c) {
    all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end());
    if (keyboardAt_ == c) keyboardAt_ = nullptr;
}

Control* Form::find(const std::string& controlName) const {
    for (Control* c : all_)
        if (c->name() == controlName) return c;
    return nullptr;
}

Timer* Form::findTimer(const std::string& timerName) const {
    for (Timer* t : timers_)
        if (t->name() == timerName) return t;
    return nullptr;
}

void Form::forgetTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Form::setBorderStyle(int s) {
    border_ = s;
    updateWidgetGeometry();
    for (Control* c : children_) c->updateWidgetGeometry();
    repaint();
}

void Form::setPicture(const Picture& p) {
    picture_ = p;
    repaint();
}

void Form::setWindowState(int s) {
    windowState_ = s;
    if (s == 2) setPx(0, 0, kStageWidth, kStageHeight);
}

void Form::centre() {
    const QSize frame = border_ ? QSize(2 * detail::kFrameWidth, 2 * detail::kFrameWidth + detail::kTitleBarHeight)
                                : QSize(0, 0);
    setPx((kStageWidth - px_[2] - frame.width()) / 2, (kStageHeight - px_[3] - frame.height()) / 2, px_[2], px_[3]);
}

void Form::show() {
    if (unloading_) return;
    visible_ = true;
    widget_->show();
    detail::raiseForm(this);
    takeKeyboard();
}

// The window shown in front takes the keyboard from one it now covers: keys
// never go to a window out of sight, nor does a caret blink there unseen. A
// window above it (the assistant) keeps it. Each window gets the keyboard
// back where it had it.
void Form::takeKeyboard() {
    Control* at = QApplication::focusWidget() ? detail::controlOf(QApplication::focusWidget()) : nullptr;
    Form* holder = at ? at->form() : nullptr;
    if (holder == this || (holder && !detail::stackedBelow(holder, this))) return;
    if (holder && at != holder) holder->keyboardAt_ = at;
    Control* back = keyboardAt_;
    const bool there = back && back->widget() && back->widget()->isVisibleTo(widget_) && back->widget()->isEnabled();
    (there ? back->widget() : widget_)->setFocus(Qt::OtherFocusReason);
}

void Form::hide() {
    visible_ = false;
    detail::forgetForm(this);
    widget_->hide();
}

void Form::setEnabled(bool v) {
    wantEnabled_ = v;
    updateEnabled();
}

void Form::updateEnabled() { enabled_ = wantEnabled_ && holds_.empty(); }

Hold::~Hold() { giveBack(); }

void Hold::take(Form& f) {
    if (form_) return;
    form_ = &f;
    f.holds_.push_back(this);
    f.updateEnabled();
}

void Hold::giveBack() {
    Form* f = form_;
    if (!f) return;
    form_ = nullptr;
    f->holds_.erase(std::remove(f->holds_.begin(), f->holds_.end(), this), f->holds_.end());
    f->updateEnabled();
}

void Form::focus() { widget_->setFocus(); }

void Form::setScaleUnits(double twipsPerUnitX, double twipsPerUnitY) {
    if (twipsPerUnitX > 0) unitX_ = twipsPerUnitX;
    if (twipsPerUnitY > 0) unitY_ = twipsPerUnitY;
}

double Form::scaleWidth() const { return px_[2] * unitsPerPixelX(); }
double Form::scaleHeight() const { return px_[3] * unitsPerPixelY(); }

void Form::box(double x1, double y1, double x2, double y2, Color c) {
    const int w = int(std::lround(px_[2])), h = int(std::lround(px_[3]));
    if (w <= 0 || h <= 0) return;
    if (!surface_ || surface_->w != w || surface_->h != h) {
        // Made once per size; every box after that only writes pixels.
        surface_ = std::make_unique<Surface>();
        surface_->w = w;
        surface_->h = h;
        surface_->px.assign(std::size_t(w) * std::size_t(h), detail::qcolor(back_).rgb());
        QImage bild = surface_->bild();
        QPainter p(&bild);
        paintBackground(*this, p, {0, 0});
    }
    const double ux = unitsPerPixelX(), uy = unitsPerPixelY();
    const double fx1 = std::min(x1, x2) / ux, fx2 = std::max(x1, x2) / ux;
    const double fy1 = std::min(y1, y2) / uy, fy2 = std::max(y1, y2) / uy;
    // Nothing of a box outside the window is drawn.
    if (!(fx2 >= 0 && fy2 >= 0 && fx1 < w && fy1 < h)) return;
    auto pixel = [](double v, int n) { return int(std::lround(std::clamp(v, 0.0, double(n - 1)))); };
    const int l = pixel(fx1, w), r = pixel(fx2, w), t = pixel(fy1, h), b = pixel(fy2, h);
    if (l > r || t > b) return;
    const QRgb v = qRgb(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255));
    for (int y = t; y <= b; ++y) {
        QRgb* line = surface_->px.data() + std::size_t(y) * std::size_t(w);
        std::fill(line + l, line + r + 1, v);
    }
    const QPointF o = detail::innerOrigin(*this);
    const QRect bereich(int(o.x()) + l, int(o.y()) + t, r - l + 1, b - t + 1);
    // Beneath a picture box, which paints all of its area, there is nothing to show now.
    for (const Control* c : children_)
        if (c->kind() == Kind::PictureBox && c->visible() && c->widget()->geometry().contains(bereich)) return;
    if (surface_->anzahl == 0) detail::drawingPending(this);
    surface_->vormerken(bereich);
}

void Form::handOverDrawing() {
    if (!surface_) return;
    for (int i = 0; i < surface_->anzahl; ++i) widget_->update(surface_->offen[i]);
    surface_->anzahl = 0;
}

void Form::cls() {
    surface_.reset();
    widget_->update();
}

void Form::setTopmost(bool on) {
    topmost_ = on;
    detail::restack();
}

void Form::setRegion(const Region& r) {
    region_ = r;
    hasRegion_ = true;
    widget_->setMask(r.impl()->r);
    widget_->update();
}

void Form::clearRegion() {
    region_ = Region();
    hasRegion_ = false;
    widget_->clearMask();
    widget_->update();
}

void Form::beginMoveByMouse() { detail::beginMove(*this); }

void Form::runLoad() {
    detail::BusyScope busy;
    if (onLoad) onLoad();
}

void Form::unloadNow() {
    if (unloading_) return;
    unloading_ = true;
    {
        detail::BusyScope busy;
        if (onUnload) onUnload();
    }
    for (Timer* t : timers_) t->setEnabled(false);
    visible_ = false;
    detail::forgetForm(this);
    widget_->hide();
    detail::removeForm(this);
    if (slot_) {
        if (*slot_ == this) *slot_ = nullptr;
        slot_ = nullptr;
        detail::destroyLater([this] { delete this; });
    }
    detail::scheduleTidy();
}

double Form::unitsPerPixelX() const { return twipsPerPixelX() / unitX_; }
double Form::unitsPerPixelY() const { return twipsPerPixelY() / unitY_; }

}  // namespace plat
