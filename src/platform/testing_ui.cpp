// Driving windows the way a player would, and rendering them to pictures.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core_internal.h"
#include "internal.h"
#include "testing.h"
#include "ui_internal.h"

// The window system's mouse event as a platform plug-in delivers it (QtGui's, declared by QtTest).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace plat::testing {

namespace {
QPointF localOf(const Control& c, double x, double y) { return {x / detail::ownUnitsX(c), y / detail::ownUnitsY(c)}; }
QPointF centreOf(const Control& c) { return {c.pxWidth() / 2, c.pxHeight() / 2}; }
}  // namespace

bool clickable(const Control& c) { return detail::acceptsInput(c); }

void click(Control& c) {
    if (!clickable(c)) return;
    detail::deliverPress(c, centreOf(c), LeftButton, 0);
    detail::deliverRelease(c, centreOf(c), LeftButton, 0);
}

namespace {
// The mouse events of a player's clicks at the control's centre, through the
// whole input handling: the window system's events on the stage's window, at
// the game clock's time, so that Qt finds its double clicks and hands each
// event to whatever lies on top there.
void userMouse(Control& c, std::initializer_list<QEvent::Type> events) {
    QPointer<QWidget> w = c.widget();
    if (!w) return;
    QWidget* top = w->window();
    QPointer<QWindow> window = top->windowHandle();
    const QPointF at = w->mapTo(top, QPointF(w->width() / 2.0, w->height() / 2.0));
    const QPointF global = top->mapToGlobal(at);
    for (const QEvent::Type t : events) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        if (window && window->isVisible()) {
            qt_handleMouseEvent(window, at, global, held, Qt::LeftButton, t, Qt::NoModifier, int(now()));
        } else if (w) {  // no stage on the desktop: straight to the control
            QMouseEvent e(t, w->mapFrom(top, at), global, Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    }
}
}  // namespace

void userClick(Control& c) { userMouse(c, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}); }

void userDoubleClick(Control& c) {
    userMouse(c, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                  QEvent::MouseButtonRelease});
}

void userKey(char character) {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = detail::stageWidget();
    const QString text(QChar::fromLatin1(character));
    QKeyEvent press(QEvent::KeyPress, QChar::fromLatin1(character).toUpper().unicode(), Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

void closeStage() {
    QCloseEvent e;
    QCoreApplication::sendEvent(detail::stageWidget(), &e);
}

void destroyStageWindow() {
    std::uint8_t event[32] = {17};  // DestroyNotify: event and window at bytes 4 and 8
    const auto window = std::uint32_t(detail::stageWidget()->winId());
    std::memcpy(event + 4, &window, 4);
    std::memcpy(event + 8, &window, 4);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

bool programEnded() { return detail::programEnding(); }

void mouseDown(Control& c, double x, double y, int button) { detail::deliverPress(c, localOf(c, x, y), button, 0); }
void mouseMove(Control& c, double x, double y, int button) { detail::deliverMove(c, localOf(c, x, y), button, 0); }
void mouseUp(Control& c, double x, double y, int button) { detail::deliverRelease(c, localOf(c, x, y), button, 0); }

void drag(Control& source, const std::vector<Control*>& over) {
    if (!clickable(source) || source.dragMode() != 1) return;
    detail::deliverPress(source, centreOf(source), LeftButton, 0);
    QPointF at = detail::toStage(source, centreOf(source));
    for (Control* t : over) {
        if (!detail::dragging()) return;
        at = detail::toStage(*t, centreOf(*t));
        detail::dragMoveTo(at);
    }
    detail::dragDrop(at);
}

void typeText(Control& c, const std::string& text) {
    if (auto* t = dynamic_cast<TextBox*>(&c)) t->typeText(text);
    else if (auto* cb = dynamic_cast<ComboBox*>(&c); cb && clickable(c)) cb->setText(cb->text() + text);
}

void pressKey(Form& f, int keyAscii) { detail::deliverKey(f, keyAscii); }

bool grab(Form& f, const std::string& pngPath) {
    return f.widget() && f.widget()->grab().save(QString::fromStdString(pngPath), "PNG");
}

bool grabStage(const std::string& pngPath) {
    return detail::stageWidget()->grab().save(QString::fromStdString(pngPath), "PNG");
}

Picture snapshot(Form& f) {
    if (!f.widget()) return {};
    return Picture(std::make_shared<const QImage>(f.widget()->grab().toImage()));
}

bool savePicture(const Picture& p, const std::string& pngPath) {
    return p.image() && p.image()->save(QString::fromStdString(pngPath), "PNG");
}

Color pixelAt(const Picture& p, int x, int y) {
    const QImage* img = p.image();
    if (!img || !img->valid(x, y)) return 0;
    return detail::fromQColor(img->pixelColor(x, y));
}

int alphaAt(const Picture& p, int x, int y) {
    const QImage* img = p.image();
    return img && img->valid(x, y) ? img->pixelColor(x, y).alpha() : 0;
}

Color pixelAt(Form& f, int x, int y) {
    if (!f.widget()) return 0;
    const QImage img = f.widget()->grab().toImage();
    return img.valid(x, y) ? detail::fromQColor(img.pixelColor(x, y)) : 0;
}

Form* topmostVisibleForm() {
    const auto forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if ((*it)->visible()) return *it;
    return nullptr;
}

}  // namespace plat::testing
