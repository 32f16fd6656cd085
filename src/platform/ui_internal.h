// Internals of the windows and controls, shared by the platform's UI files only.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "ui.h"

class QKeyEvent;
class QPainter;

namespace plat {

struct Region::Impl {
    QRegion r;
};

namespace detail {

constexpr int kTitleBarHeight = 18;  // pixels, for windows with a border
constexpr int kFrameWidth = 3;

QColor qcolor(Color c);
Color fromQColor(const QColor& c);
// The face and pixel size for a game font at the current DPI.
QFont qfont(const Font& f);
// A caption with the platform's '&' marks: "&&" is a literal '&', a single '&' is dropped.
QString captionText(const std::string& c);

// The character code a key press gives the game's KeyPress handlers (0: none).
int keyAscii(const QKeyEvent& e);

// Which control a widget (or one of its inner widgets) belongs to.
Control* controlOf(const QWidget* w);
void registerWidget(QWidget* w, Control* c);
void unregisterWidget(QWidget* w);

// Whether the control may take mouse or key input now.
bool acceptsInput(const Control& c);
// The widget origin of a container's inner area (border, title bar), in pixels.
QPointF innerOrigin(const Control& c);
// Units of a control's own mouse coordinates per pixel.
double ownUnitsX(const Control& c);
double ownUnitsY(const Control& c);
// A point of a control (pixels of its own inner area) on the stage, and back.
QPointF toStage(const Control& c, QPointF local);
QPointF fromStage(const Control& c, QPointF stagePos);

// The stage's windows (stage.cpp).
void addForm(Form* f);
// Whether window a lies below window b on the stage.
bool stackedBelow(const Form* a, const Form* b);
void removeForm(Form* f);
void raiseForm(Form* f);
void lowerForm(Form* f);
void restack();
void installInputFilter();
bool inputBlocked();
// Hands on, from the event loop, the input held while input was blocked.
void scheduleHeldInput();
// Widgets above every window (modal boxes, the drag picture); they stay on top on restacking.
void addOverlay(QWidget* w);
void removeOverlay(QWidget* w);
// The box whose widgets alone take input while it is open (null when none).
QWidget* modalBoxWidget();
// Asks for pending destruction to run once control is back at the top level.
void scheduleTidy();
void registerFonts();
// Top-most visible control under a stage point that passes the test (windows above first).
Control* controlAt(QPointF stagePos, const std::function<bool(const Control&)>& wanted);

// Mouse delivery (dragdrop.cpp): local pixels of the control's inner area.
void deliverPress(Control& c, QPointF local, int button, int shift);
void deliverMove(Control& c, QPointF local, int buttons, int shift);
void deliverRelease(Control& c, QPointF local, int button, int shift);
void deliverDblClick(Control& c);
void deliverKey(Form& f, int keyAscii);
bool dragging();
Control* pressedControl();
void dragMoveTo(QPointF stagePos);
void dragDrop(QPointF stagePos);
void cancelDrag();
void beginMove(Form& f);
// Drops every reference the tracking holds to a control or to a window's controls.
// keepPress: a hidden control still hears the release of the press it took.
void forgetControl(Control* c, bool keepPress = false);
void forgetForm(Form* f);

// A widget that paints itself with a function and hands its mouse to the control.
class PaintWidget : public QWidget {
public:
    PaintWidget(QWidget* parent, Control* owner);
    std::function<void(QPainter&)> painter;
    bool pressed = false;  // the left button went down on it (buttons draw pressed)
    bool hovered = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    Control* owner_;
};

}  // namespace detail
}  // namespace plat
