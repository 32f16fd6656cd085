// Message and input boxes drawn on the stage, modal within it, and the input
// block of waits that take no input.
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "core_internal.h"
#include "internal.h"
#include "ui_internal.h"

namespace plat::detail {

namespace {

// Shows message and input boxes as overlays on the stage and holds the caller in a nested event
// loop until the box is answered. runBox does the whole round: it registers the box in openBoxes,
// runs it, reads the answer and takes it down again. openBoxes is a stack, because code that runs
// while one box waits may open another, and the last entry is the one in front. The blocked flag
// is independent of the boxes; the input code asks for both before it calls a handler.
bool blocked = false;
std::vector<QWidget*> openBoxes;

// Dims the stage and holds the box in its middle.
class BoxOverlay : public QWidget {
public:
    BoxOverlay(QWidget* stage, const QString& title, const QString& text, bool withInput, const QString& def)
        : QWidget(stage) {
        setObjectName("MessageBox");
        // Covers the whole stage, so a click beside the panel lands on the overlay and not on a
        // control behind it.
        setGeometry(stage->rect());
        panel_ = new QWidget(this);
        panel_->setObjectName("MessageBoxPanel");
        auto* lay = new QVBoxLayout(panel_);
        lay->setContentsMargins(22, 40, 22, 18);
        lay->setSpacing(14);
        title_ = title;
        auto* label = new QLabel(text, panel_);
        label->setObjectName("MessageText");
        label->setWordWrap(true);
        // Without this QLabel guesses the format, and text that looks like HTML would be shown as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(qfont(Font{"Tahoma", 10}));
        label->setStyleSheet("color: rgb(52,40,58);");
        label->setMaximumWidth(420);
        lay->addWidget(label);
        // edit_ is created for input boxes alone, and the rest of the class tells the two kinds of
        // box apart by whether it is null.
        if (withInput) {
            edit_ = new QLineEdit(def, panel_);
            edit_->setObjectName("InputText");
            edit_->setFont(qfont(Font{"Tahoma", 10}));
            edit_->setStyleSheet(
                "QLineEdit { background: white; border: 2px solid rgb(120,170,230); border-radius: 6px;"
                " padding: 3px 6px; color: rgb(52,40,58); }");
            // The default is selected, so that typing replaces it.
            edit_->selectAll();
            lay->addWidget(edit_);
        }
        ok_ = new QPushButton("OK", panel_);
        ok_->setObjectName("OK");
        ok_->setFont(qfont(Font{"Tahoma", 10, true}));
        ok_->setMinimumSize(96, 30);
        ok_->setStyleSheet(
            "QPushButton { color: white; border: 1px solid rgb(40,110,60); border-radius: 10px;"
            " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 rgb(130,210,120), stop:1 rgb(64,160,80)); }"
            "QPushButton:pressed { background: rgb(60,140,70); }");
        if (withInput) {
            // The input box also offers Cancel, which answers "".
            auto* cancel = new QPushButton("Abbrechen", panel_);
            cancel->setObjectName("Abbrechen");
            cancel->setFont(ok_->font());
            cancel->setMinimumSize(96, 30);
            cancel->setStyleSheet(
                "QPushButton { color: rgb(52,40,58); border: 1px solid rgb(150,130,110); border-radius: 10px;"
                " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 rgb(255,250,240), stop:1 rgb(226,214,196)); }"
                "QPushButton:pressed { background: rgb(210,198,180); }");
            QObject::connect(cancel, &QPushButton::clicked, [this] { finish(false); });
            auto* row = new QHBoxLayout;
            row->setSpacing(12);
            row->addStretch();
            row->addWidget(ok_);
            row->addWidget(cancel);
            row->addStretch();
            lay->addLayout(row);
        } else {
            lay->addWidget(ok_, 0, Qt::AlignHCenter);
        }
        panel_->adjustSize();
        // The panel is at least 260 by 120 and sits in the middle: on a stage 800 wide the
        // smallest one starts at (800 - 260) / 2 = 270.
        const QSize s = panel_->sizeHint().expandedTo(QSize(260, 120));
        panel_->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
        // Keys that the buttons or the edit field leave unhandled move up to the panel, where
        // eventFilter sees them.
        panel_->installEventFilter(this);
        QObject::connect(ok_, &QPushButton::clicked, [this] { finish(true); });
        if (edit_) QObject::connect(edit_, &QLineEdit::returnPressed, [this] { finish(true); });
    }

    void run(const std::function<void()>& whileOpen) {
        show();
        raise();
        if (edit_) edit_->setFocus();
        else ok_->setFocus();
        // A zero timer fires once the loop is turning, so whileOpen finds the box open; afterwards
        // the box closes as if OK had been pressed.
        if (whileOpen)
            QTimer::singleShot(0, this, [this, whileOpen] {
                whileOpen();
                finish(true);
            });
        // Ending the program also ends this loop. accepted_ is still false then, so the answer is
        // empty.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop_, &QEventLoop::quit);
        // An answer given before the loop starts would be lost, since quit has no effect on a loop
        // that is not running; done_ keeps exec from waiting for a second one.
        if (!done_) loop_.exec();
    }
    bool accepted() const { return accepted_; }
    QString text() const { return edit_ ? edit_->text() : QString(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(20, 16, 40, 110));
        // Half a pixel inwards, so the thin outline is not cut by the panel's edge.
        const QRectF r = QRectF(panel_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, 14, 14);
        p.fillPath(path.translated(3, 4), QColor(0, 0, 0, 70));
        p.fillPath(path, QColor(255, 250, 236));
        p.save();
        // The title strip is a plain rectangle 30 high, and the clip gives it the panel's rounded
        // upper corners. restore lifts the clip before the outline is drawn over the edge.
        p.setClipPath(path);
        QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + 30));
        g.setColorAt(0, QColor(255, 190, 80));
        g.setColorAt(1, QColor(240, 140, 50));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 30), g);
        p.restore();
        p.setPen(QPen(QColor(170, 100, 40), 1.5));
        p.drawPath(path);
        p.setFont(qfont(Font{"Comic Sans MS", 11, true}));
        p.setPen(Qt::white);
        p.drawText(QRectF(r.left() + 14, r.top(), r.width() - 28, 30), Qt::AlignVCenter | Qt::AlignLeft, title_);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Escape) {
                finish(false);
                return true;
            }
            // With an edit field Return is left to the field, whose returnPressed signal finishes
            // the box.
            if (!edit_ && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                finish(true);
                return true;
            }
        }
        return QWidget::eventFilter(o, e);
    }
    // Serves keys that reach the overlay itself. One key press may end up in finish twice, which
    // just stores the same answer again.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) finish(false);
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) finish(true);
    }

private:
    void finish(bool ok) {
        accepted_ = ok;
        done_ = true;
        loop_.quit();
    }
    QWidget* panel_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QString title_;
    QEventLoop loop_;
    bool accepted_ = false;
    bool done_ = false;
};

std::string runBox(const std::string& title, const std::string& text, bool input, const std::string& def,
                   const std::function<void()>& whileOpen = {}) {
    // While the program ends, no box may start a new wait, so the caller gets an empty answer at
    // once.
    if (programEnding()) return {};
    // The box is a child of the stage's widget, so the stage has to be up first.
    if (!stage::isShown()) stage::show();
    // A drag under way is given up without a drop, because the overlay takes the mouse from here
    // on.
    cancelDrag();
    // Marks the caller as busy for the whole wait, so that windows are not tidied away beneath it.
    BusyScope busy;
    auto* box = new BoxOverlay(stageWidget(), QString::fromStdString(title), QString::fromStdString(text), input,
                               QString::fromStdString(def));
    openBoxes.push_back(box);
    addOverlay(box);
    box->run(whileOpen);
    // Cancel and an empty text confirmed with OK both give "", so callers cannot tell them apart.
    const std::string result = box->accepted() ? box->text().toStdString() : std::string();
    removeOverlay(box);
    // A box opened later returns from its loop sooner, so the last entry is this box.
    openBoxes.pop_back();
    box->hide();
    // Deleted later and not at once, as Qt may still have events under way for the box or its
    // buttons.
    box->deleteLater();
    return result;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) { runBox(title, text, false, {}); }

std::string showInputBox(const std::string& title, const std::string& prompt, const std::string& def) {
    return runBox(title, prompt, true, def);
}

bool modalBoxOpen() { return !openBoxes.empty(); }
QWidget* modalBoxWidget() { return openBoxes.empty() ? nullptr : openBoxes.back(); }

void setInputBlocked(bool b) {
    blocked = b;
    // Blocking gives up a drag in progress; unblocking asks for the input held back meanwhile to
    // be delivered.
    if (b) cancelDrag();
    else scheduleHeldInput();
}
bool inputBlocked() { return blocked; }

}  // namespace plat::detail

namespace plat::testing {
void withModalBox(const std::function<void()>& whileOpen) {
    // Opens a box without text, runs whileOpen while it is up and closes it again with no click
    // needed.
    detail::runBox("Lumbo", "", false, {}, whileOpen);
}
}  // namespace plat::testing
