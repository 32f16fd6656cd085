// Windows of the game: children of the stage, placed in stage twips.
#include <QBitmap>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "ui_internal.h"

namespace plat {

namespace {
void paintForm(const Form& f, QPainter& p, const QRect& r) {
    p.fillRect(r, detail::qcolor(f.backColor()));
    const QPointF o = detail::innerOrigin(f);
    if (!f.picture().isNull()) p.drawImage(o, *f.picture().image());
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
    w->painter = [this, w](QPainter& p) { paintForm(*this, p, w->rect()); };
    px_[2] = 320;
    px_[3] = 240;
    attachWidget(w);
    detail::addForm(this);
}

Form::~Form() {
    for (Hold* h : holds_) h->form_ = nullptr;
    detail::forgetForm(this);
    detail::removeForm(this);
    if (slot_ && *slot_ == this) *slot_ = nullptr;
}

std::vector<Control*> Form::controls() const { return all_; }

void Form::forgetControl(Control* c) { all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end()); }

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

double Form::unitsPerPixelX() const { return twipsPerPixelX(); }
double Form::unitsPerPixelY() const { return twipsPerPixelY(); }

}  // namespace plat
