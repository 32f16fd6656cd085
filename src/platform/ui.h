// Windows and controls of the game, on the 800 x 600 stage.
//
// Geometry is kept the way the game was laid out: a window's place and size in
// twips of the stage, a control's in the units of its container (twips, or a
// picture box's own scale). Internally every control lives in pixels, so a
// change of a picture box's scale keeps its children where they are on screen,
// as the game's rescaling expects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "picture.h"

class QWidget;

namespace plat {

using Color = std::uint32_t;  // 0x00BBGGRR, as the original platform writes colours
constexpr Color rgb(int r, int g, int b) { return Color(r & 255) | (Color(g & 255) << 8) | (Color(b & 255) << 16); }

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Kind {
    Form, Label, Image, PictureBox, Frame, SSCommand, Button, ListBox, ComboBox,
    FileListBox, TextBox, Shape, Line, ScrollBar, Animation
};

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum DragState { DragEnter = 0, DragLeave = 1, DragOverState = 2 };

class Container;
class Form;

// An event of a window or control: the owner's own handler, set with =, and
// handlers that other modules add with add(), which run after it. So one
// module never drops another's.
template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;
    Event() = default;
    Event& operator=(Handler h) {
        own_ = std::move(h);
        return *this;
    }
    void add(Handler h) {
        if (h) extra_.push_back(std::move(h));
    }
    explicit operator bool() const { return own_ || !extra_.empty(); }
    // Runs on copies: a handler may change the event or close its window.
    void operator()(A... a) const {
        const Event e = *this;
        if (e.own_) e.own_(a...);
        for (const Handler& h : e.extra_) h(a...);
    }

private:
    Handler own_;
    std::vector<Handler> extra_;
};

// ---------------------------------------------------------------------------
class Control {
public:
    Control(Container* parent, std::string name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Container* container() const { return parent_; }
    Form* form() const;

    // Geometry in the container's units.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    // Geometry in stage pixels relative to the container's inner area (platform use, tests).
    double pxLeft() const { return px_[0]; }
    double pxTop() const { return px_[1]; }
    double pxWidth() const { return px_[2]; }
    double pxHeight() const { return px_[3]; }
    void setPx(double l, double t, double w, double h);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Font: controls without text (images, shapes, lines) have none.
    virtual bool hasFont() const;
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontName(const std::string& n);
    void setFontSize(double pt);
    void setFontBold(bool b);

    Color foreColor() const { return fore_; }
    void setForeColor(Color c);
    Color backColor() const { return back_; }
    void setBackColor(Color c);

    void setToolTipText(const std::string& t);
    const std::string& toolTipText() const { return tip_; }
    void setMouseIcon(const Picture& cursor);  // a custom mouse pointer over this control

    void zOrder(int position = 0);  // 0 to the front, 1 to the back (of its layer)
    // A control of a higher layer always lies in front of its siblings of a
    // lower one, wherever zOrder moves them; every control starts in layer 0.
    void setLayer(int layer);
    int layer() const { return layer_; }

    // 0 manual, 1 automatic: with 1 a press starts dragging this control.
    int dragMode() const { return dragMode_; }
    void setDragMode(int m) { dragMode_ = m; }
    void setDragIcon(const Picture& p) { dragIcon_ = p; }
    const Picture& dragIcon() const { return dragIcon_; }

    void refresh();  // repaint now

    // A click never runs again while its handler is still running (waiting).
    Event<> onClick;
    Event<> onDblClick;
    // button (MouseButton), shift state, x and y in this control's own units (twips for most).
    Event<int, int, double, double> onMouseDown, onMouseMove, onMouseUp;
    Event<Control& /*source*/, double /*x*/, double /*y*/> onDragDrop;
    Event<Control& /*source*/, double /*x*/, double /*y*/, int /*state*/> onDragOver;

    // Platform use.
    QWidget* widget() const { return widget_; }
    void attachWidget(QWidget* w);
    void updateWidgetGeometry();
    virtual void repaint();

protected:
    friend class Container;
    std::string name_;
    Kind kind_;
    Container* parent_;
    QWidget* widget_ = nullptr;
    double px_[4] = {0, 0, 0, 0};
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
    Font font_;
    Color fore_ = 0x000000;
    Color back_ = 0xFFFFFF;
    std::string tip_;
    int dragMode_ = 0;
    Picture dragIcon_;
    int layer_ = 0;

private:
    void keepLayers(bool raised);
};

// ---------------------------------------------------------------------------
// Holds child controls: a window, a picture box or a frame.
class Container : public Control {
public:
    Container(Container* parent, std::string name, Kind kind);
    ~Container() override;

    const std::vector<Control*>& children() const { return children_; }
    // Units per stage pixel for the children's geometry.
    virtual double unitsPerPixelX() const;
    virtual double unitsPerPixelY() const;

    // Platform use.
    void adopt(Control* c);
    void release(Control* c);

protected:
    std::vector<Control*> children_;
};

// ---------------------------------------------------------------------------
class Region {
public:
    Region();
    ~Region();
    Region(const Region&);
    Region& operator=(const Region&);
    // Pixel coordinates; the right and bottom edges are excluded, as on the original platform.
    static Region rect(int x1, int y1, int x2, int y2);
    static Region ellipse(int x1, int y1, int x2, int y2);
    static Region roundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH);
    static Region polygon(const std::vector<std::pair<int, int>>& points);  // alternate fill
    Region united(const Region& other) const;
    bool contains(int x, int y) const;
    bool isEmpty() const;
    // Bounding box in pixels: x, y, width, height.
    void bounds(int& x, int& y, int& w, int& h) const;

    struct Impl;
    const Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

// ---------------------------------------------------------------------------
// A window of the game: a child of the stage placed in stage twips.
class Form : public Container {
public:
    explicit Form(std::string name);
    ~Form() override;

    // Every control of the window in creation order, including those inside picture boxes
    // and frames: the window's own order of controls.
    std::vector<Control*> controls() const;
    Control* find(const std::string& controlName) const;
    std::vector<Timer*> timers() const { return timers_; }
    Timer* findTimer(const std::string& timerName) const;

    void setCaption(const std::string& c) { caption_ = c; }
    const std::string& caption() const { return caption_; }
    // 0 none; anything else draws a thin frame with a title bar around the window's area,
    // which keeps the width and height it is given.
    void setBorderStyle(int s);
    int borderStyle() const { return border_; }
    void setPicture(const Picture& p);  // background picture, drawn at the top-left
    const Picture& picture() const { return picture_; }
    void setIcon(const Picture& p) { icon_ = p; }
    const Picture& icon() const { return icon_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }

    // 2 maximized (fills the stage), 0 normal.
    void setWindowState(int s);
    int windowState() const { return windowState_; }
    // Centres the window on the stage.
    void centre();

    void show();  // brings the window forward too
    void hide();
    bool isShown() const { return visible(); }
    // A disabled window takes no mouse or key input. While a hold is taken on
    // the window it stays disabled, whatever is set here.
    void setEnabled(bool v) override;

    // Always-on-top layer of the stage.
    void setTopmost(bool on);
    bool topmost() const { return topmost_; }
    // Gives the window the keyboard.
    void focus();

    // The window's own coordinates for its controls and its drawing: twips per
    // unit across and down (1 and 1, plain twips, unless set).
    void setScaleUnits(double twipsPerUnitX, double twipsPerUnitY);
    // The inner width and height in the window's own units.
    double scaleWidth() const;
    double scaleHeight() const;
    // Drawing on the window's background, beneath its controls, in the window's
    // own units: a filled box with both corners included, and the clear back to
    // the background. Each repaints only what it covers; what is drawn stays
    // until it is cleared or the window changes its size.
    void box(double x1, double y1, double x2, double y2, Color c);
    void cls();

    // The window's shape (pixels of the window); clips drawing and input.
    void setRegion(const Region& r);
    void clearRegion();
    bool hasRegion() const { return hasRegion_; }
    const Region& region() const { return region_; }

    // The player drags the window with the mouse until the button is released
    // (call from a MouseDown handler).
    void beginMoveByMouse();

    // Loads the window if needed and runs its Unload; the window object is destroyed later,
    // outside any handler, and its timers stop at once. Use plat::unload<T>().
    void unloadNow();
    bool unloading() const { return unloading_; }

    double unitsPerPixelX() const override;
    double unitsPerPixelY() const override;

    Event<> onLoad;
    Event<> onUnload;
    Event<int /*keyAscii*/> onKeyPress;

    // Platform use.
    void registerTimer(Timer* t) { timers_.push_back(t); }
    void forgetTimer(Timer* t);
    void setSlot(Form** slot) { slot_ = slot; }
    void runLoad();
    void noteControl(Control* c) { all_.push_back(c); }
    void handOverDrawing();  // what box() drew goes to the repaint
    void forgetControl(Control* c);

private:
    std::string caption_;
    int border_ = 0;
    Picture picture_;
    Picture icon_;
    bool keyPreview_ = false;
    int windowState_ = 0;
    bool topmost_ = false;
    bool hasRegion_ = false;
    Region region_;
    bool unloading_ = false;
    bool wantEnabled_ = true;
    std::vector<class Hold*> holds_;
    friend class Hold;
    void updateEnabled();
    double unitX_ = 1, unitY_ = 1;
    struct Surface;
    std::unique_ptr<Surface> surface_;
    Form** slot_ = nullptr;
    void takeKeyboard();
    Control* keyboardAt_ = nullptr;  // where the keyboard was when a window in front took it
    std::vector<Timer*> timers_;
    std::vector<Control*> all_;  // creation order
};

// A hold keeps a window disabled while it is taken: the window is enabled
// again once its last hold is given back (and setEnabled has not turned it
// off meanwhile). A hold outlives its window safely.
class Hold {
public:
    Hold() = default;
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    void take(Form& f);  // nothing when this hold is taken already
    void giveBack();     // nothing when it is not taken or the window is gone
    bool taken() const { return form_ != nullptr; }

private:
    friend class Form;
    Form* form_ = nullptr;
};

// The one instance of a window class, loaded (constructed, Load run) on first use,
// as the original platform loads a window when anything touches it.
template <class T>
Form*& formSlot() {
    static Form* slot = nullptr;
    return slot;
}
template <class T>
T& the() {
    Form*& s = formSlot<T>();
    if (!s) {
        T* f = new T();
        s = f;
        f->setSlot(&s);
        f->runLoad();
        if (s != f) return the<T>();  // unloaded inside its own Load
    }
    return *static_cast<T*>(s);
}
template <class T>
bool isLoaded() { return formSlot<T>() != nullptr; }
// The window when it is loaded and not closing, else nullptr; never loads it.
// For every access that must not bring back a window that was closed.
template <class T>
T* loaded() {
    Form* f = formSlot<T>();
    return f && !f->unloading() ? static_cast<T*>(f) : nullptr;
}
template <class T>
void unload() {
    if (Form* f = formSlot<T>()) f->unloadNow();
}

// Every loaded window, in the stage's stacking order (bottom first).
std::vector<Form*> loadedForms();
// Runs the action once no handler and no wait is running any more, after the
// windows closed before it are gone: for what must follow the procedures that
// a closing stopped.
void afterHandlers(std::function<void()> action);

// ---------------------------------------------------------------------------
class Label : public Control {
public:
    Label(Container* parent, std::string name);
    void setCaption(const std::string& c);
    const std::string& caption() const { return caption_; }
    void setAlignment(int a);  // 0 left, 1 right, 2 centre
    int alignment() const { return align_; }
    void setBackStyle(int s);  // 0 transparent, 1 opaque
    int backStyle() const { return backStyle_; }
    void setWordWrap(bool w) { wordWrap_ = w; repaint(); }
    void setAutoSize(bool a) { autoSize_ = a; repaint(); }
    void setBorderStyle(int s) { border_ = s; repaint(); }
    bool wordWrap() const { return wordWrap_; }
    int borderStyle() const { return border_; }
    // Off: "&" shows as itself instead of marking an access key.
    void setUseMnemonic(bool m) { useMnemonic_ = m; repaint(); }
    bool useMnemonic() const { return useMnemonic_; }
    // On: the caption stays on one line, vertically centred, in a smaller
    // size when it would not fit the width (a name tag).
    void setOneLine(bool on) { oneLine_ = on; repaint(); }
    bool oneLine() const { return oneLine_; }

private:
    std::string caption_;
    int align_ = 0;
    int backStyle_ = 1;
    bool wordWrap_ = true;
    bool autoSize_ = false;
    bool useMnemonic_ = true;
    bool oneLine_ = false;
    int border_ = 0;
};

class Image : public Control {
public:
    Image(Container* parent, std::string name);
    bool hasFont() const override { return false; }
    void setPicture(const Picture& p);
    const Picture& picture() const { return picture_; }
    void setStretch(bool s);
    bool stretch() const { return stretch_; }
    void setBorderStyle(int s);  // 1 a thin border (hover feedback)
    int borderStyle() const { return border_; }
    // On: unless stretched, the image takes the size of each picture it is
    // given (a car turned across the road is as long as it is).
    void setAutoSize(bool a) { autoSize_ = a; }

private:
    Picture picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
    int border_ = 0;
};

class PictureBox : public Container {
public:
    PictureBox(Container* parent, std::string name);
    bool hasFont() const override { return true; }
    void setPicture(const Picture& p);
    const Picture& picture() const { return picture_; }
    void setBorderStyle(int s);  // 0 none, 1 a sunken 3-D border
    int borderStyle() const { return border_; }
    // The inner coordinate range. Until set it follows the inner size in twips.
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleWidth(double w);
    void setScaleHeight(double h);
    double unitsPerPixelX() const override;
    double unitsPerPixelY() const override;

private:
    double innerPxW() const;
    double innerPxH() const;
    Picture picture_;
    int border_ = 1;
    double scaleW_ = 0, scaleH_ = 0;  // 0: follow the size in twips
};

class Frame : public Container {
public:
    Frame(Container* parent, std::string name);
    void setCaption(const std::string& c) { caption_ = c; repaint(); }
    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

// The 3-D command button with its caption style.
class SSCommand : public Control {
public:
    SSCommand(Container* parent, std::string name, std::string caption = {});
    void setCaption(const std::string& c);
    const std::string& caption() const { return caption_; }
    // 0 flat caption, 1 raised light, 2 raised heavy (the board's buttons), 3 inset light, 4 inset heavy.
    void setFont3D(int s);
    int font3D() const { return font3D_; }
    void setPicture(const Picture& p);
    void setEnabled(bool v) override;

private:
    std::string caption_;
    int font3D_ = 0;
    Picture picture_;
};

class CommandButton : public Control {
public:
    CommandButton(Container* parent, std::string name, std::string caption = {});
    void setCaption(const std::string& c);
    const std::string& caption() const { return caption_; }
    void setEnabled(bool v) override;

private:
    std::string caption_;
};

class ListBox : public Control {
public:
    ListBox(Container* parent, std::string name, Kind kind = Kind::ListBox);
    void addItem(const std::string& item);
    void removeItem(int index);
    void clear();
    int listCount() const;
    std::string list(int index) const;  // "" outside the list
    int listIndex() const;              // -1 when nothing is selected
    void setListIndex(int i);           // raises onClick as the original platform does
    std::function<void()> onChange;
    void repaint() override;

protected:
    std::vector<std::string> items_;
    int index_ = -1;
};

class ComboBox : public ListBox {
public:
    ComboBox(Container* parent, std::string name);
    std::string text() const;
    void setText(const std::string& t);
    void setStyle(int s);  // 0 drop-down with text, 2 drop-down list

private:
    std::string text_;
    int style_ = 2;
};

class FileListBox : public ListBox {
public:
    FileListBox(Container* parent, std::string name);
    void setPath(const std::string& gameFolder);
    const std::string& path() const { return path_; }
    void setPattern(const std::string& p);
    const std::string& pattern() const { return pattern_; }
    void refreshList();  // reads the folder again
    std::string fileName() const { return list(listIndex()); }
    // Lists only the names this accepts (every name when unset).
    std::function<bool(const std::string&)> accepts;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

class TextBox : public Control {
public:
    TextBox(Container* parent, std::string name, bool multiLine = false);
    std::string text() const;
    void setText(const std::string& t);
    void setMaxLength(int n);
    void setLocked(bool l);
    void setScrollBars(int s);  // 0 none, 1 horizontal, 2 vertical, 3 both
    void setBorderStyle(int s);
    void setFocus();
    std::function<void()> onChange;
    std::function<void(int keyAscii)> onKeyPress;
    void setEnabled(bool v) override;
    void repaint() override;
    // Keys typed by the player, one at a time (KeyPress handlers first).
    void typeText(const std::string& t);

private:
    bool multiLine_;
    bool locked_ = false;
    int maxLength_ = 0;
    int border_ = 1;
};

class Shape : public Control {
public:
    Shape(Container* parent, std::string name);
    bool hasFont() const override { return false; }
    void setShape(int s);  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    int shape() const { return shape_; }
    void setBackStyle(int s);  // 0 transparent, 1 opaque
    void setFillStyle(int s);  // 0 solid, 1 transparent
    void setFillColor(Color c);
    void setBorderColor(Color c);
    void setBorderWidth(int w);
    void setBorderStyle(int s);  // 0 transparent, 1 solid
    Color fillColor() const { return fill_; }
    Color borderColor() const { return borderColor_; }
    int backStyle() const { return backStyle_; }
    int fillStyle() const { return fillStyle_; }
    int borderWidth() const { return borderWidth_; }
    int borderStyle() const { return borderStyle_; }

private:
    int shape_ = 0, backStyle_ = 0, fillStyle_ = 1, borderWidth_ = 1, borderStyle_ = 1;
    Color fill_ = 0, borderColor_ = 0;
};

class Line : public Control {
public:
    Line(Container* parent, std::string name);
    bool hasFont() const override { return false; }
    double x1() const;
    double y1() const;
    double x2() const;
    double y2() const;
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setPoints(double x1, double y1, double x2, double y2);
    void setBorderColor(Color c);
    void setBorderWidth(int w);
    Color borderColor() const { return borderColor_; }

private:
    void place();
    double pts_[4] = {0, 0, 0, 0};  // pixels
    Color borderColor_ = 0;
    int borderWidth_ = 1;
};

class ScrollBar : public Control {
public:
    ScrollBar(Container* parent, std::string name, bool vertical);
    bool hasFont() const override { return false; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);  // raises onChange when it changes
    void setSmallChange(int v) { small_ = v; }
    void setLargeChange(int v) { large_ = v; }
    std::function<void()> onChange;
    std::function<void()> onScroll;

private:
    bool vertical_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

// The clip player: plays an AVI clip of JPEG frames ("MJPG") within its rectangle.
class Animation : public Control {
public:
    Animation(Container* parent, std::string name);
    ~Animation() override;
    bool hasFont() const override { return false; }
    // Opens a clip (a game path); false and no picture when it cannot be read.
    bool open(const std::string& gamePath);
    bool isOpen() const;
    void play(int repeatCount = 1);  // -1 forever
    void stop();
    void close();
    int frameCount() const;
    int currentFrame() const;
    std::string lastError() const { return error_; }

    struct Clip;

private:
    void tick();
    std::unique_ptr<Clip> clip_;
    std::unique_ptr<Timer> timer_;
    int frame_ = 0;
    int repeats_ = 0;
    std::string error_;
};

// ---------------------------------------------------------------------------
// The application: one per process, before any window.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    int exec();
};

namespace stage {
void show();   // the 800 x 600 display of the game appears
void close();  // the display goes away (the program then ends from its menu)
bool isShown();
// What closing the stage from the desktop does (its close button, the
// desktop's menu): the game decides; without a handler the program ends.
void onCloseRequest(std::function<void()> handler);
}  // namespace stage

}  // namespace plat
