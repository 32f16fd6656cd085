// The 800 x 600 stage: the display of the game, holding every window in two
// layers (normal, always on top), plus the input rules and deferred destruction.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "ui_internal.h"

namespace plat {
namespace detail {

namespace {

class StageWidget : public QWidget {
public:
    StageWidget() {
        setObjectName("Stage");
        setWindowTitle("Lumbo");
        setFixedSize(kStageWidth, kStageHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(40, 52, 92));
        g.setColorAt(1, QColor(24, 28, 52));
        p.fillRect(rect(), g);
    }
    void closeEvent(QCloseEvent* e) override;
    // Before any window has the keyboard (the desktop gave the stage the
    // focus, or a click on its empty part did), keys go to the window in front.
    void keyPressEvent(QKeyEvent* e) override {
        const int ascii = keyAscii(*e);
        Form* vorn = frontForm();
        if (vorn && ascii) deliverKey(*vorn, ascii);
        else QWidget::keyPressEvent(e);
    }

private:
    static Form* frontForm();
};

struct StageState {
    QPointer<QWidget> widget;
    std::vector<Form*> forms;  // bottom first
    std::vector<QWidget*> overlays;
    std::vector<std::function<void()>> pending;
    bool tidyPosted = false;
};

StageState& st() {
    static StageState s;
    return s;
}

bool isInputEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// Input that arrives while a handler waits with input blocked (a sound played
// with Wait, a car on its way) is not lost: it is held and handed on in order
// once the program takes input again, as the original platform's message
// queue kept it. Moves in a row keep only the last.
struct Held {
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
};
constexpr std::size_t kMostHeld = 64;
std::deque<Held> held;
const QEvent* handingOn = nullptr;  // the held event being handed on now
QPointer<QObject> handingOnTo;      // and its widget

// The event handed on, or Qt's copy of it for a parent widget of its target.
bool handedOn(const QObject* obj, const QEvent* ev) {
    if (!handingOn || ev->type() != handingOn->type()) return false;
    if (ev == handingOn) return true;
    return obj->isWidgetType() && handingOnTo && handingOnTo->isWidgetType() &&
           static_cast<const QWidget*>(obj)->isAncestorOf(static_cast<QWidget*>(handingOnTo.data()));
}

bool holdable(QEvent::Type t) { return t != QEvent::Shortcut && t != QEvent::ContextMenu; }

void hold(QObject* target, const QEvent* ev) {
    if (ev->type() == QEvent::MouseMove && !held.empty() && held.back().event->type() == QEvent::MouseMove &&
        held.back().target == target)
        held.pop_back();
    if (held.size() < kMostHeld) held.push_back({target, std::unique_ptr<QEvent>(ev->clone())});
}

void handOnNext() {
    while (!inputBlocked() && !held.empty()) {  // a block that ends asks again
        Held h = std::move(held.front());
        held.pop_front();
        // A handler that waits lets the rest through from within its wait.
        scheduleHeldInput();
        if (!h.target) continue;
        const QEvent* before = handingOn;
        const QPointer<QObject> beforeTo = handingOnTo;
        handingOn = h.event.get();
        handingOnTo = h.target;
        QCoreApplication::sendEvent(h.target, h.event.get());
        handingOn = before;
        handingOnTo = beforeTo;
    }
}

class InputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (!isInputEvent(ev->type()) || !obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        // A drag or a window move in progress must see its button come up.
        if (dragging() && (ev->type() == QEvent::MouseMove || ev->type() == QEvent::MouseButtonRelease)) return false;
        if (!handedOn(obj, ev) && (inputBlocked() || !held.empty())) {
            if (holdable(ev->type())) hold(obj, ev);
            return true;
        }
        if (QWidget* box = modalBoxWidget()) return !(w == box || box->isAncestorOf(w));
        // Qt forgets the press of a widget that hid itself; the release still belongs to it.
        if (ev->type() == QEvent::MouseButtonRelease) {
            Control* pc = pressedControl();
            if (pc && pc->widget() && pc->widget() != w && !pc->widget()->isAncestorOf(w)) {
                auto* me = static_cast<QMouseEvent*>(ev);
                const QPointF at = stageWidget()->mapFromGlobal(me->globalPosition());
                deliverRelease(*pc, fromStage(*pc, at), me->button() == Qt::LeftButton ? LeftButton
                                                        : me->button() == Qt::RightButton ? RightButton : MiddleButton,
                               0);
                return true;
            }
        }
        if (Control* c = controlOf(w)) {
            if (acceptsInput(*c)) return false;
            passThrough(*c, ev);
            return true;
        }
        return false;
    }

private:
    // The mouse over a disabled control reaches what lies under it, as on the
    // original platform (a form's hint over its disabled button).
    static void passThrough(Control& c, QEvent* ev) {
        const QEvent::Type t = ev->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove) return;
        if (!c.form() || !acceptsInput(*c.form())) return;
        auto* me = static_cast<QMouseEvent*>(ev);
        const QPointF at = stageWidget()->mapFromGlobal(me->globalPosition());
        Control* unter = controlAt(at, [](const Control& k) { return acceptsInput(k); });
        if (!unter || unter == &c) return;
        const QPointF local = fromStage(*unter, at);
        const int knopf = me->button() == Qt::RightButton ? RightButton
                          : me->button() == Qt::MiddleButton ? MiddleButton : LeftButton;
        if (t == QEvent::MouseButtonPress) deliverPress(*unter, local, knopf, 0);
        else if (t == QEvent::MouseButtonRelease) deliverRelease(*unter, local, knopf, 0);
        else deliverMove(*unter, local, 0, 0);
    }
};

// A stage whose window the desktop destroyed (a window manager's kill,
// `xdotool windowclose`) would leave the program running with no window and
// no way to end it: the program ends with its window. X11 tells every client
// that watches a window's structure, as Qt does for its own, with a
// DestroyNotify event.
class WindowGone : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !message) return false;
        struct DestroyNotify {  // the X11 protocol's event, as xcb hands it on
            std::uint8_t responseType, pad;
            std::uint16_t sequence;
            std::uint32_t event, window;
        };
        constexpr std::uint8_t kDestroyNotify = 17;
        const auto* e = static_cast<const DestroyNotify*>(message);
        if ((e->responseType & 0x7f) != kDestroyNotify) return false;
        const QWidget* stage = st().widget;
        if (stage && stage->internalWinId() && e->window == stage->internalWinId()) endProgram();
        return false;
    }
};

std::function<void()>& closeHandler() {
    static std::function<void()> h;
    return h;
}

void StageWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!closeHandler()) {
        e->accept();
        endProgram();
        return;
    }
    // Asked while a handler waits with input blocked: asked again afterwards.
    if (!handedOn(this, e) && (inputBlocked() || !held.empty())) {
        hold(this, e);
        return;
    }
    if (modalBoxOpen()) return;  // the box is answered first
    auto handler = closeHandler();
    {
        BusyScope busy;
        handler();
    }
    scheduleTidy();
}

Form* StageWidget::frontForm() {
    const auto& forms = st().forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (f->visible() && !f->unloading() && f->enabled() && f->widget() &&
            f->widget()->geometry().intersects(QRect(0, 0, kStageWidth, kStageHeight)))
            return f;
    }
    return nullptr;
}

}  // namespace

void scheduleHeldInput() {
    if (!held.empty() && qApp) QTimer::singleShot(0, qApp, handOnNext);
}

QWidget* stageWidget() {
    StageState& s = st();
    if (!s.widget) {
        registerFonts();
        installInputFilter();
        s.widget = new StageWidget();
    }
    return s.widget;
}

void installInputFilter() {
    static InputFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new InputFilter(qApp);
        qApp->installEventFilter(filter);
        qApp->installNativeEventFilter(new WindowGone);
    }
}

void addForm(Form* f) { st().forms.push_back(f); }

bool stackedBelow(const Form* a, const Form* b) {
    const auto& v = st().forms;
    const auto ia = std::find(v.begin(), v.end(), a), ib = std::find(v.begin(), v.end(), b);
    return ia != v.end() && ib != v.end() && ia < ib;
}

void removeForm(Form* f) {
    auto& v = st().forms;
    v.erase(std::remove(v.begin(), v.end(), f), v.end());
}

void raiseForm(Form* f) {
    auto& v = st().forms;
    auto it = std::find(v.begin(), v.end(), f);
    if (it == v.end()) return;
    v.erase(it);
    v.push_back(f);
    restack();
}

void lowerForm(Form* f) {
    auto& v = st().forms;
    auto it = std::find(v.begin(), v.end(), f);
    if (it == v.end()) return;
    v.erase(it);
    v.insert(v.begin(), f);
    restack();
}

void restack() {
    auto& v = st().forms;
    std::stable_partition(v.begin(), v.end(), [](Form* f) { return !f->topmost(); });
    for (Form* f : v)
        if (f->widget()) f->widget()->raise();
    for (QWidget* o : st().overlays) o->raise();
}

void addOverlay(QWidget* w) {
    st().overlays.push_back(w);
    w->raise();
}

void removeOverlay(QWidget* w) {
    auto& v = st().overlays;
    v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

namespace {
// Deepest wanted control under p (coordinates of c's widget), searching from the top of the stacking.
Control* searchIn(Control& c, QPoint p, const std::function<bool(const Control&)>& wanted) {
    QWidget* w = c.widget();
    const auto& kids = w->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        auto* cw = static_cast<QWidget*>(*it);
        Control* k = controlOf(cw);
        if (!k || k->widget() != cw || !k->visible() || !cw->geometry().contains(p)) continue;
        if (k->kind() == Kind::PictureBox || k->kind() == Kind::Frame) {
            if (Control* found = searchIn(*k, p - cw->pos(), wanted)) return found;
        } else if (wanted(*k)) {
            return k;
        }
    }
    return wanted(c) ? &c : nullptr;
}
}  // namespace

Control* controlAt(QPointF stagePos, const std::function<bool(const Control&)>& wanted) {
    const QPoint p = stagePos.toPoint();
    auto forms = st().forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (!f->visible() || f->unloading() || !f->widget()) continue;
        const QPoint local = p - f->widget()->pos();
        if (!f->widget()->rect().contains(local)) continue;
        if (f->hasRegion() && !f->region().contains(local.x(), local.y())) continue;
        return searchIn(*f, local, wanted);
    }
    return nullptr;
}

void destroyLater(std::function<void()> destroyer) {
    st().pending.push_back(std::move(destroyer));
    scheduleTidy();
}

void scheduleTidy() {
    StageState& s = st();
    if (s.pending.empty() || s.tidyPosted || !qApp) return;
    s.tidyPosted = true;
    QTimer::singleShot(0, qApp, [] {
        st().tidyPosted = false;
        runPendingDestruction();
    });
}

void runPendingDestruction() {
    StageState& s = st();
    if (busyDepth() > 0) return;
    while (!s.pending.empty()) {
        auto batch = std::move(s.pending);
        s.pending.clear();
        for (auto& d : batch) d();
    }
}

}  // namespace detail

std::vector<Form*> loadedForms() { return detail::st().forms; }

void afterHandlers(std::function<void()> action) { detail::destroyLater(std::move(action)); }

namespace stage {
void show() {
    QWidget* w = detail::stageWidget();
    w->show();
    // Tooltips and keys reach only the active window; without a window manager nobody activates it.
    w->activateWindow();
}
void close() {
    if (QWidget* w = detail::stageWidget()) w->hide();
}
bool isShown() { return detail::stageWidget()->isVisible(); }
void onCloseRequest(std::function<void()> handler) { detail::closeHandler() = std::move(handler); }
}  // namespace stage

}  // namespace plat
