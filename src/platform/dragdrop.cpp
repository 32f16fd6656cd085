// Mouse and key delivery to the game's handlers, automatic drag and drop, and
// moving a window by its body. Our own tracking (no QDrag), so it works the
// same offscreen and in tests.
#include <QPainter>
#include <algorithm>
#include <vector>
#include <QPixmap>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "ui_internal.h"

namespace plat::detail {

namespace {

// The picture that follows the pointer during a drag; never takes the mouse.
class DragPicture : public QWidget {
public:
    DragPicture(QWidget* parent, const Control& source) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The drag icon comes first. Without one a snapshot of the control is used, faint and with
        // a dashed frame, and if there is no picture at all the frame alone shows the control's
        // size.
        if (const QImage* icon = source.dragIcon().image()) {
            pm_ = QPixmap::fromImage(*icon);
        } else if (source.widget()) {
            pm_ = source.widget()->grab();
            outline_ = true;
        }
        resize(pm_.isNull() ? QSize(int(source.pxWidth()), int(source.pxHeight())) : pm_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!pm_.isNull()) {
            p.setOpacity(outline_ ? 0.7 : 1.0);
            p.drawPixmap(0, 0, pm_);
            p.setOpacity(1);
        }
        if (outline_ || pm_.isNull()) {
            p.setPen(QPen(QColor(40, 40, 60), 1, Qt::DashLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QPixmap pm_;
    bool outline_ = false;
};

struct Tracking {
    Control* pressed = nullptr;
    Control* source = nullptr;  // a drag in progress
    Control* target = nullptr;  // the control the drag is over
    QPointF grabOffset;
    DragPicture* picture = nullptr;
    Form* moving = nullptr;  // a window following the mouse
    QPointF moveStart;
    QPointF moveFrom;
    QPointF lastStage;
};

// There is one pointer, so one state serves all windows. Handlers may change it while a delivery
// is in progress, and code that goes on after a handler has to look at it again.
Tracking& tr() {
    static Tracking t;
    return t;
}

// Controls whose click handler is running (and perhaps waiting): a second
// click on one of them does nothing until the first has returned.
std::vector<const Control*>& klickLaeuft() {
    static std::vector<const Control*> v;
    return v;
}

void runClick(Control& c) {
    auto& laufend = klickLaeuft();
    if (std::find(laufend.begin(), laufend.end(), &c) != laufend.end()) return;
    laufend.push_back(&c);
    // Copied because the click may set a new onClick on the same control while this one still
    // runs.
    auto handler = c.onClick;
    handler();
    // Looked up again, since clicks on other controls during the handler may have moved the
    // vector's storage.
    laufend.erase(std::find(laufend.begin(), laufend.end(), &c));
}

// True for c itself and for what lies inside it; a null x gives false, so callers need no test of
// their own.
bool within(const Control* x, const Control* c) {
    for (const Control* p = x; p; p = p->container())
        if (p == c) return true;
    return false;
}

QPointF ownUnits(const Control& c, QPointF local) { return {local.x() * ownUnitsX(c), local.y() * ownUnitsY(c)}; }

// One of the two handlers is enough. A control with onDragOver alone follows the drag but receives
// no drop.
bool isDropTarget(const Control& c) { return (c.onDragDrop || c.onDragOver) && acceptsInput(c); }

void sendDragOver(Control& target, Control& source, QPointF stagePos, int state) {
    if (!target.onDragOver) return;
    const QPointF u = ownUnits(target, fromStage(target, stagePos));
    auto handler = target.onDragOver;
    BusyScope busy;
    handler(source, u.x(), u.y(), state);
}

void startDrag(Control& c, QPointF local) {
    Tracking& t = tr();
    // Must come before the new source is stored, as it clears the source and removes an earlier
    // picture.
    cancelDrag();
    t.source = &c;
    t.target = nullptr;
    // Keeps the grabbed spot under the pointer. With no inner offset, a control grabbed at (10, 5)
    // and a pointer at (100, 50) put the picture at (90, 45).
    t.grabOffset = local + innerOrigin(c);
    t.picture = new DragPicture(stageWidget(), c);
    addOverlay(t.picture);
    t.picture->show();
    // Places the picture and tells the control beneath at once, without waiting for the first
    // mouse move. deliverPress has already stored lastStage.
    dragMoveTo(t.lastStage);
}

}  // namespace

Control* pressedControl() { return tr().pressed; }

bool dragging() { return tr().source || tr().moving; }

void dragMoveTo(QPointF stagePos) {
    Tracking& t = tr();
    // Stored even when nothing is dragged, since beginMove and startDrag begin from the last known
    // position.
    t.lastStage = stagePos;
    if (!t.source) return;
    if (t.picture) t.picture->move((stagePos - t.grabOffset).toPoint());
    Control* now = controlAt(stagePos, isDropTarget);
    if (now != t.target) {
        if (Control* old = t.target) {
            // Cleared before the old target hears DragLeave, so calls made from its handler no
            // longer find it as the target.
            t.target = nullptr;
            sendDragOver(*old, *t.source, stagePos, DragLeave);
            // The leave handler may have ended the drag, for instance by showing a message box,
            // which cancels it; there is then no source left to announce.
            if (!t.source) return;
        }
        t.target = now;
        if (now) sendDragOver(*now, *t.source, stagePos, DragEnter);
    } else if (now) {
        sendDragOver(*now, *t.source, stagePos, DragOverState);
    }
    scheduleTidy();
}

void dragDrop(QPointF stagePos) {
    Tracking& t = tr();
    if (!t.source) return;
    Control* source = t.source;
    Control* target = controlAt(stagePos, isDropTarget);
    // The drag ends before the handler runs, so the picture is gone and dragging() no longer
    // reports it if onDragDrop opens a box. cancelDrag clears the shared pointers, hence the two
    // local ones.
    cancelDrag();
    if (target && target->onDragDrop) {
        const QPointF u = ownUnits(*target, fromStage(*target, stagePos));
        auto handler = target->onDragDrop;
        BusyScope busy;
        handler(*source, u.x(), u.y());
    }
    scheduleTidy();
}

void cancelDrag() {
    Tracking& t = tr();
    // The control under the pointer gets no DragLeave. With no drag under way the call changes
    // nothing, so it can be made as a precaution.
    t.source = nullptr;
    t.target = nullptr;
    if (t.picture) {
        removeOverlay(t.picture);
        delete t.picture;
        t.picture = nullptr;
    }
}

void beginMove(Form& f) {
    Tracking& t = tr();
    t.moving = &f;
    t.moveStart = t.lastStage;
    // The window's place at the start is kept together with the pointer's, and deliverMove works
    // from these two.
    t.moveFrom = QPointF(f.pxLeft(), f.pxTop());
    t.pressed = nullptr;
}

void forgetControl(Control* c, bool keepPress) {
    Tracking& t = tr();
    // Checks the containers too, so a frame that goes takes the press on its children with it.
    // keepPress leaves the press in place for a control that is still to hear its release.
    if (!keepPress && within(t.pressed, c)) t.pressed = nullptr;
    if (within(t.source, c)) cancelDrag();
    if (within(t.target, c)) t.target = nullptr;
    if (t.moving == c) t.moving = nullptr;
}

void forgetForm(Form* f) {
    Tracking& t = tr();
    // Matches by window, so it catches the tracked controls at whatever depth they sit in the
    // form.
    if (t.pressed && t.pressed->form() == f) t.pressed = nullptr;
    if (t.source && t.source->form() == f) cancelDrag();
    if (t.target && t.target->form() == f) t.target = nullptr;
    if (t.moving == f) t.moving = nullptr;
}

void deliverPress(Control& c, QPointF local, int button, int shift) {
    Tracking& t = tr();
    // Recorded before the input check and before the handler, because a drag or a window move
    // started from here needs the position.
    t.lastStage = toStage(c, local);
    if (!acceptsInput(c)) return;
    // Drag mode 1 turns a left press straight into a drag, so the control gets no onMouseDown and
    // later no onClick.
    if (button == LeftButton && c.dragMode() == 1 && c.kind() != Kind::Form) {
        startDrag(c, local);
        return;
    }
    // Set before the repaint, so drawing code that asks pressedControl sees the control held down.
    t.pressed = &c;
    c.repaint();
    if (c.onMouseDown) {
        const QPointF u = ownUnits(c, local);
        auto handler = c.onMouseDown;
        BusyScope busy;
        handler(button, shift, u.x(), u.y());
    }
    scheduleTidy();
}

void deliverMove(Control& c, QPointF local, int buttons, int shift) {
    Tracking& t = tr();
    const QPointF stagePos = toStage(c, local);
    t.lastStage = stagePos;
    // A drag takes the move first, then a window being moved, and onMouseMove hears of it when
    // neither is going on.
    if (t.source) {
        dragMoveTo(stagePos);
        return;
    }
    if (t.moving) {
        // Reckoned from the start and not from the last move, so rounding does not add up. A
        // window at 100, pressed at 130 with the pointer now at 150, goes to 120.
        const QPointF to = t.moveFrom + (stagePos - t.moveStart);
        t.moving->setPx(to.x(), to.y(), t.moving->pxWidth(), t.moving->pxHeight());
        return;
    }
    if (!acceptsInput(c) || !c.onMouseMove) return;
    const QPointF u = ownUnits(c, local);
    auto handler = c.onMouseMove;
    {
        BusyScope busy;
        handler(buttons, shift, u.x(), u.y());
    }
    scheduleTidy();
}

void deliverRelease(Control& c, QPointF local, int button, int shift) {
    Tracking& t = tr();
    const QPointF stagePos = toStage(c, local);
    t.lastStage = stagePos;
    if (t.source) {
        // Releasing another button leaves the drag running.
        if (button == LeftButton) dragDrop(stagePos);
        return;
    }
    if (t.moving) {
        t.moving = nullptr;
        return;
    }
    const bool wasPressed = t.pressed == &c;
    if (wasPressed) {
        // Cleared before the repaint, so the control is drawn released by the time its handlers
        // run.
        t.pressed = nullptr;
        c.repaint();
    }
    // The control that took the press hears its release even if it hid itself meanwhile.
    if (wasPressed ? (modalBoxOpen() || inputBlocked() || !c.form() || c.form()->unloading()) : !acceptsInput(c))
        return;
    {
        // One scope spans onMouseUp and the click, so the control is not tidied away between them.
        BusyScope busy;
        if (c.onMouseUp) {
            const QPointF u = ownUnits(c, local);
            auto handler = c.onMouseUp;
            handler(button, shift, u.x(), u.y());
        }
        // The far edges do not count: on a control 50 wide, 0 to just under 50 is inside. Letting
        // go outside gives up the click.
        const bool inside = local.x() >= 0 && local.y() >= 0 && local.x() < c.pxWidth() && local.y() < c.pxHeight();
        // Input is checked again because onMouseUp may have disabled or hidden the control.
        if (wasPressed && button == LeftButton && inside && c.onClick && acceptsInput(c)) runClick(c);
    }
    scheduleTidy();
}

void deliverDblClick(Control& c) {
    if (!acceptsInput(c) || !c.onDblClick) return;
    auto handler = c.onDblClick;
    {
        BusyScope busy;
        handler();
    }
    scheduleTidy();
}

void deliverKey(Form& f, int keyAscii) {
    // Text boxes call this for windows with key preview, before their own KeyPress handler.
    if (!acceptsInput(f) || !f.onKeyPress) return;
    auto handler = f.onKeyPress;
    {
        BusyScope busy;
        handler(keyAscii);
    }
    scheduleTidy();
}

}  // namespace plat::detail
