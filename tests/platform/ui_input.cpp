#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "support/fixture.h"

using namespace plat;
namespace pt = plat::testing;

namespace {
struct Panel : Form {
    PictureBox pic{this, "Picture1"};
    SSCommand inner{&pic, "Command1", "OK"};
    SSCommand button{this, "Command2", "Los"};
    Label label{this, "Label1"};
    TextBox text{this, "Text1"};
    int clicks = 0;
    Panel() : Form("Panel") {
        pic.move(0, 0, 3000, 3000);
        inner.move(150, 150, 900, 300);
        button.move(3000, 0, 1200, 450);
        label.move(3000, 600, 1200, 300);
        text.move(3000, 1200, 1200, 300);
        inner.onClick = [this] { ++clicks; };
        button.onClick = [this] { ++clicks; };
    }
};
}  // namespace

using UiInput = LumboTest;

TEST_F(UiInput, OnlyVisibleEnabledControlsOfShownEnabledWindowsTakeClicks) {
    struct Case { const char* what; void (*spoil)(Panel&); };
    const std::vector<Case> cases = {
        {"window hidden", [](Panel& p) { p.hide(); }},
        {"window disabled", [](Panel& p) { p.setEnabled(false); }},
        {"control disabled", [](Panel& p) { p.inner.setEnabled(false); }},
        {"control hidden", [](Panel& p) { p.inner.setVisible(false); }},
        {"container disabled", [](Panel& p) { p.pic.setEnabled(false); }},
        {"container hidden", [](Panel& p) { p.pic.setVisible(false); }},
    };
    for (const Case& c : cases) {
        Panel p;
        p.show();
        EXPECT_TRUE(pt::clickable(p.inner)) << c.what;
        c.spoil(p);
        EXPECT_FALSE(pt::clickable(p.inner)) << c.what;
        pt::click(p.inner);
        EXPECT_EQ(p.clicks, 0) << c.what;
    }
    Panel p;
    p.show();
    pt::click(p.inner);
    EXPECT_EQ(p.clicks, 1);
}

TEST_F(UiInput, AModalBoxTakesAllInputWhileOpen) {
    Panel p;
    p.show();
    bool ran = false;
    pt::withModalBox([&] {
        ran = true;
        EXPECT_FALSE(pt::clickable(p.button));
        pt::click(p.button);
        pt::typeText(p.text, "abc");
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(p.clicks, 0);
    EXPECT_EQ(p.text.text(), "");
    pt::click(p.button);
    EXPECT_EQ(p.clicks, 1);
}

TEST_F(UiInput, MouseCoordinatesInOwnUnitsAndClickNeedsPressAndRelease) {
    Panel p;
    p.show();
    p.pic.setScaleWidth(100);
    p.pic.setScaleHeight(100);
    std::vector<double> got;
    p.pic.onMouseDown = [&](int b, int, double x, double y) { got = {double(b), x, y}; };
    pt::mouseDown(p.pic, 50, 25, RightButton);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], RightButton);
    EXPECT_NEAR(got[1], 50, 1e-9);
    EXPECT_NEAR(got[2], 25, 1e-9);

    p.label.onMouseUp = [&](int, int, double x, double) { got = {x}; };
    pt::mouseUp(p.label, 600, 0);
    EXPECT_NEAR(got[0], 600, 1e-9);

    // A release without a press on the same control is no click.
    pt::mouseDown(p.label, 0, 0);
    pt::mouseUp(p.button, 0, 0);
    EXPECT_EQ(p.clicks, 0);
    pt::mouseDown(p.button, 10, 10);
    pt::mouseUp(p.button, 10, 10);
    EXPECT_EQ(p.clicks, 1);
}

TEST_F(UiInput, TypingAndKeysReachTheirHandlers) {
    Panel p;
    p.show();
    std::string keys;
    int changes = 0;
    p.text.onKeyPress = [&](int k) { keys += char(k); };
    p.text.onChange = [&] { ++changes; };
    p.text.setMaxLength(4);
    pt::typeText(p.text, "Lumbo");
    EXPECT_EQ(keys, "Lumbo");
    EXPECT_EQ(p.text.text(), "Lumb");
    EXPECT_EQ(changes, 4);

    std::vector<int> formKeys;
    p.onKeyPress = [&](int k) { formKeys.push_back(k); };
    pt::pressKey(p, 27);
    p.setEnabled(false);
    pt::pressKey(p, 13);
    EXPECT_EQ(formKeys, std::vector<int>{27});
}

TEST_F(UiInput, ShowRaisesWithinItsLayerAndTopmostStaysAbove) {
    Panel a, b, top;
    top.setTopmost(true);
    top.show();
    a.show();
    b.show();
    EXPECT_EQ(pt::topmostVisibleForm(), &top);
    auto order = loadedForms();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.back(), &top);
    a.show();
    order = loadedForms();
    EXPECT_EQ(order[order.size() - 2], &a);
    top.hide();
    EXPECT_EQ(pt::topmostVisibleForm(), &a);
}

TEST_F(UiInput, BorderlessWindowFollowsTheMouseUntilRelease) {
    Panel p;
    p.show();
    p.move(1500, 1500);
    p.label.onMouseDown = [&](int, int, double, double) { p.beginMoveByMouse(); };
    pt::mouseDown(p.label, 0, 0);
    pt::mouseMove(p.label, 150, 300, LeftButton);
    EXPECT_DOUBLE_EQ(p.pxLeft(), 110);
    EXPECT_DOUBLE_EQ(p.pxTop(), 120);
    pt::mouseUp(p.label, 0, 0);
    pt::mouseMove(p.label, 150, 300);
    EXPECT_DOUBLE_EQ(p.pxLeft(), 110);
}

TEST_F(UiInput, ListIndexRaisesClickOnChange) {
    struct Lists : Form {
        ListBox list{this, "List1"};
        ComboBox combo{this, "Combo1"};
        Lists() : Form("Lists") {}
    } f;
    int clicks = 0;
    f.list.onClick = [&] { ++clicks; };
    for (const char* s : {"rot", "grün", "blau"}) f.list.addItem(s);
    EXPECT_EQ(f.list.listIndex(), -1);
    f.list.setListIndex(1);
    f.list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.list.list(1), "grün");
    EXPECT_EQ(f.list.list(7), "");
    f.list.removeItem(0);
    EXPECT_EQ(f.list.listIndex(), 0);
    f.list.clear();
    EXPECT_EQ(f.list.listCount(), 0);

    f.combo.addItem("Anfänger");
    f.combo.addItem("Profi");
    f.combo.setText("Profi");
    EXPECT_EQ(f.combo.listIndex(), 1);
    EXPECT_EQ(f.combo.text(), "Profi");
}

TEST_F(UiInput, AControlThatHidesOnPressStillHearsTheRelease) {
    Panel p;
    p.show();
    p.label.onMouseDown = [&](int, int, double, double) { p.label.setVisible(false); };
    p.label.onMouseUp = [&](int, int, double, double) { p.label.setVisible(true); };
    pt::mouseDown(p.label);
    EXPECT_FALSE(p.label.visible());
    pt::mouseUp(p.label);
    EXPECT_TRUE(p.label.visible());
}

// What the player clicks while a handler blocks input (a sound played with
// Wait, a car on its way) is not lost: it is handed on in order afterwards,
// as the original platform's message queue kept it.
TEST_F(UiInput, ClicksDuringABlockingWaitAreHandedOnAfterIt) {
    stage::show();  // a player's hand reaches only a stage on screen
    Panel p;
    p.show();
    std::vector<std::string> order;
    p.inner.onClick = [&] { order.push_back("inner"); };
    p.button.onClick = [&] { order.push_back("button"); };
    Timer mitten("mitten", 100, true);
    mitten.onTimer = [&] {
        mitten.setEnabled(false);
        pt::userClick(p.button);
        pt::userClick(p.inner);
        order.push_back("blocked");
    };
    waitBlocked(500);
    order.push_back("wait over");
    EXPECT_TRUE(waitUntil([&] { return order.size() == 4; }, 1000));
    EXPECT_EQ(order, (std::vector<std::string>{"blocked", "wait over", "button", "inner"}));
    // Without a block a click acts at once.
    pt::userClick(p.button);
    EXPECT_EQ(order.back(), "button");
    EXPECT_EQ(order.size(), 5u);
}

// Two quick clicks on a button are two clicks; a control with a double click
// of its own hears that instead.
TEST_F(UiInput, AQuickSecondClickOnAButtonCounts) {
    stage::show();
    Panel p;
    p.show();
    pt::userDoubleClick(p.button);
    EXPECT_EQ(p.clicks, 2);
    int doppelt = 0, klicks = 0;
    p.label.onClick = [&] { ++klicks; };
    p.label.onDblClick = [&] { ++doppelt; };
    pt::userDoubleClick(p.label);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(doppelt, 1);
}

// Keys go where the keyboard is, as the window system sends them.
namespace {
void typeKey(char ch) {
    if (QWidget* w = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch)));
        QApplication::sendEvent(w, &press);
    }
}
}  // namespace

// A window shown in front takes the keyboard from the one it covers, which
// gets it back in its own text box when it comes to the front again.
TEST_F(UiInput, TheWindowInFrontTakesTheKeyboardAndGivesItBack) {
    stage::show();
    DoEvents();  // the stage becomes the active window
    Panel hinten;
    hinten.show();
    hinten.text.setFocus();
    typeKey('a');
    ASSERT_EQ(hinten.text.text(), "a");
    Panel vorne;
    vorne.show();
    typeKey('b');
    EXPECT_EQ(hinten.text.text(), "a");
    hinten.show();
    typeKey('c');
    EXPECT_EQ(hinten.text.text(), "ac");
}
