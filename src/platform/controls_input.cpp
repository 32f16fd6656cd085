// List, combo and file list boxes, text boxes and scroll bars (Qt's own widgets, restyled).
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core_internal.h"
#include "internal.h"
#include "system.h"
#include "testing.h"
#include "ui_internal.h"

namespace plat {

namespace {

QWidget* parentWidget(Container* p) { return p ? p->widget() : nullptr; }

QString rgbText(Color c) {
    const QColor q = detail::qcolor(c);
    return QString("rgb(%1,%2,%3)").arg(q.red()).arg(q.green()).arg(q.blue());
}

// Parsing and polishing a style sheet is costly, and a window's load sets
// fonts and colours that often leave it as it was.
void restyle(QWidget* w, const QString& sheet) {
    if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

// Runs a game handler from a widget's signal.
template <class H>
void raise(const H& h) {
    if (!h) return;
    auto handler = h;
    {
        detail::BusyScope busy;
        handler();
    }
    detail::scheduleTidy();
}

// Key presses of a text box reach its KeyPress handler (and the window's, with key preview) first.
class KeyTap : public QObject {
public:
    KeyTap(QObject* parent, Control* owner, std::function<void(int)>* handler)
        : QObject(parent), owner_(owner), handler_(handler) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        int ascii = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
        else if (k->key() == Qt::Key_Backspace) ascii = 8;
        else if (k->key() == Qt::Key_Escape) ascii = 27;
        else if (k->text().size() == 1 && k->text()[0].unicode() >= 32 && k->text()[0].unicode() < 256)
            ascii = k->text()[0].unicode();
        if (!ascii) return false;
        Form* f = owner_->form();
        if (f && f->keyPreview()) detail::deliverKey(*f, ascii);
        if (*handler_) {
            auto h = *handler_;
            detail::BusyScope busy;
            h(ascii);
        }
        return false;
    }

private:
    Control* owner_;
    std::function<void(int)>* handler_;
};

const char* kListStyle =
    "QListWidget, QComboBox, QLineEdit, QPlainTextEdit { background: %1; color: %2; border: 2px solid rgb(240,170,80);"
    " border-radius: 6px; padding: 1px 3px; selection-background-color: rgb(250,150,60); selection-color: white; }"
    "QComboBox::drop-down { border: none; width: 18px; }"
    "QComboBox::down-arrow { image: url(:/pic/ui/combo-arrow.png); width: 12px; height: 8px; }"
    // A list's rows take its whole inner height, as under the original
    // platform's thin frame: a list sized for two rows shows two whole rows.
    "QListWidget { padding: 0px 3px; border-radius: 4px; }"
    "QListWidget::item:selected { background: rgb(250,150,60); color: white; border-radius: 3px; }";

}  // namespace

// ---- ListBox, ComboBox, FileListBox ---------------------------------------------------------
ListBox::ListBox(Container* parent, std::string name, Kind kind) : Control(parent, std::move(name), kind) {
    QWidget* w;
    if (kind == Kind::ComboBox) {
        auto* cb = new QComboBox(parentWidget(parent));
        QObject::connect(cb, &QComboBox::currentIndexChanged, [this](int i) { setListIndex(i); });
        w = cb;
    } else {
        auto* lw = new QListWidget(parentWidget(parent));
        // As on the original platform a list has no horizontal scroll bar: a
        // name wider than the list ends in an ellipsis, and no row hides under a bar.
        lw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lw->setTextElideMode(Qt::ElideRight);
        QObject::connect(lw, &QListWidget::currentRowChanged, [this](int i) { setListIndex(i); });
        QObject::connect(lw, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) { raise(onDblClick); });
        w = lw;
    }
    attachWidget(w);
    repaint();
}

void ListBox::repaint() {
    if (!widget_) return;
    restyle(widget_, QString(kListStyle).arg(rgbText(back_), rgbText(fore_)));
}

void ListBox::addItem(const std::string& item) {
    items_.push_back(item);
    const QSignalBlocker block(widget_);
    if (kind_ == Kind::ComboBox) static_cast<QComboBox*>(widget_)->addItem(QString::fromStdString(item));
    else static_cast<QListWidget*>(widget_)->addItem(QString::fromStdString(item));
    if (kind_ == Kind::ComboBox) static_cast<QComboBox*>(widget_)->setCurrentIndex(index_);
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) return;
    items_.erase(items_.begin() + index);
    if (index_ == index) index_ = -1;
    else if (index_ > index) --index_;
    const QSignalBlocker block(widget_);
    if (kind_ == Kind::ComboBox) {
        auto* cb = static_cast<QComboBox*>(widget_);
        cb->removeItem(index);
        cb->setCurrentIndex(index_);
    } else {
        auto* lw = static_cast<QListWidget*>(widget_);
        delete lw->takeItem(index);
        lw->setCurrentRow(index_);
    }
}

void ListBox::clear() {
    items_.clear();
    index_ = -1;
    const QSignalBlocker block(widget_);
    if (kind_ == Kind::ComboBox) static_cast<QComboBox*>(widget_)->clear();
    else static_cast<QListWidget*>(widget_)->clear();
}

std::vector<std::string> testing::shownRows(const ListBox& l) {
    std::vector<std::string> out;
    if (l.kind() == Kind::ComboBox || !l.widget()) return out;
    auto* lw = static_cast<QListWidget*>(l.widget());
    const QRect view = lw->viewport()->rect();
    for (int i = 0; i < lw->count(); ++i)
        if (view.contains(lw->visualItemRect(lw->item(i)))) out.push_back(lw->item(i)->text().toStdString());
    return out;
}

int ListBox::listCount() const { return int(items_.size()); }

std::string ListBox::list(int index) const {
    return index >= 0 && index < listCount() ? items_[size_t(index)] : std::string();
}

int ListBox::listIndex() const { return index_; }

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) i = -1;
    {
        const QSignalBlocker block(widget_);
        if (kind_ == Kind::ComboBox) static_cast<QComboBox*>(widget_)->setCurrentIndex(i);
        else static_cast<QListWidget*>(widget_)->setCurrentRow(i);
    }
    if (i == index_) return;
    index_ = i;
    raise(onClick);
}

ComboBox::ComboBox(Container* parent, std::string name) : ListBox(parent, std::move(name), Kind::ComboBox) {
    auto* cb = static_cast<QComboBox*>(widget_);
    cb->setCurrentIndex(-1);
}

std::string ComboBox::text() const {
    if (style_ == 0) return static_cast<QComboBox*>(widget_)->currentText().toStdString();
    return list(listIndex());
}

void ComboBox::setText(const std::string& t) {
    if (style_ == 0) {
        static_cast<QComboBox*>(widget_)->setEditText(QString::fromStdString(t));
        return;
    }
    for (int i = 0; i < listCount(); ++i)
        if (list(i) == t) setListIndex(i);
}

void ComboBox::setStyle(int s) {
    style_ = s;
    auto* cb = static_cast<QComboBox*>(widget_);
    cb->setEditable(s == 0);
    if (s == 0 && cb->lineEdit())
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, [this](const QString&) { raise(onChange); });
}

FileListBox::FileListBox(Container* parent, std::string name) : ListBox(parent, std::move(name), Kind::FileListBox) {}

void FileListBox::setPath(const std::string& gameFolder) {
    path_ = gameFolder;
    refreshList();
}

void FileListBox::setPattern(const std::string& p) {
    pattern_ = p;
    refreshList();
}

// The selected file stays selected while it is still there.
void FileListBox::refreshList() {
    const std::string selected = listIndex() >= 0 ? fileName() : std::string();
    clear();
    if (path_.empty()) return;
    for (const std::string& f : listFiles(path_, pattern_)) {
        if (accepts && !accepts(f)) continue;
        addItem(f);
        if (!selected.empty() && f == selected) setListIndex(listCount() - 1);
    }
}

// ---- TextBox ------------------------------------------------------------------------------
TextBox::TextBox(Container* parent, std::string name, bool multiLine)
    : Control(parent, std::move(name), Kind::TextBox), multiLine_(multiLine) {
    QWidget* w;
    if (multiLine) {
        auto* te = new QPlainTextEdit(parentWidget(parent));
        QObject::connect(te, &QPlainTextEdit::textChanged, [this] { raise(onChange); });
        w = te;
    } else {
        auto* le = new QLineEdit(parentWidget(parent));
        QObject::connect(le, &QLineEdit::textChanged, [this](const QString&) { raise(onChange); });
        w = le;
    }
    w->installEventFilter(new KeyTap(w, this, &onKeyPress));
    back_ = rgb(255, 255, 255);
    attachWidget(w);
    repaint();
}

void TextBox::repaint() {
    if (!widget_) return;
    restyle(widget_, QString(kListStyle).arg(rgbText(back_), rgbText(fore_)) +
                         (border_ == 0 ? "QLineEdit, QPlainTextEdit { border: none; }" : ""));
}

// A multi-line box holds its lines with CR LF between them, as the game writes them.
std::string TextBox::text() const {
    if (multiLine_)
        return static_cast<QPlainTextEdit*>(widget_)->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
    return static_cast<QLineEdit*>(widget_)->text().toStdString();
}

void TextBox::setText(const std::string& t) {
    QString q = QString::fromStdString(t);
    if (multiLine_)
        static_cast<QPlainTextEdit*>(widget_)->setPlainText(q.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else static_cast<QLineEdit*>(widget_)->setText(q);
}

void TextBox::setMaxLength(int n) {
    maxLength_ = n;
    if (!multiLine_) static_cast<QLineEdit*>(widget_)->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::setLocked(bool l) {
    locked_ = l;
    if (multiLine_) static_cast<QPlainTextEdit*>(widget_)->setReadOnly(l);
    else static_cast<QLineEdit*>(widget_)->setReadOnly(l);
}

void TextBox::setScrollBars(int s) {
    if (!multiLine_) return;
    auto* te = static_cast<QPlainTextEdit*>(widget_);
    te->setHorizontalScrollBarPolicy(s & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    te->setVerticalScrollBarPolicy(s & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    te->setLineWrapMode(s & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::setBorderStyle(int s) {
    border_ = s;
    repaint();
}

void TextBox::setFocus() {
    if (widget_) widget_->setFocus();
}

void TextBox::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
}

void TextBox::typeText(const std::string& t) {
    const QString q = QString::fromStdString(t);
    Form* f = form();
    for (const QChar ch : q) {
        if (!detail::acceptsInput(*this)) return;
        const int ascii = ch.unicode() < 256 ? ch.unicode() : '?';
        if (f && f->keyPreview()) detail::deliverKey(*f, ascii);
        if (onKeyPress) {
            auto h = onKeyPress;
            detail::BusyScope busy;
            h(ascii);
        }
        if (locked_ || !detail::acceptsInput(*this)) continue;
        if (multiLine_) {
            auto* te = static_cast<QPlainTextEdit*>(widget_);
            te->moveCursor(QTextCursor::End);
            te->insertPlainText(QString(ch));
        } else {
            auto* le = static_cast<QLineEdit*>(widget_);
            le->end(false);
            le->insert(QString(ch));
        }
    }
    detail::scheduleTidy();
}

// ---- ScrollBar ------------------------------------------------------------------------------
ScrollBar::ScrollBar(Container* parent, std::string name, bool vertical)
    : Control(parent, std::move(name), Kind::ScrollBar), vertical_(vertical) {
    auto* sb = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parentWidget(parent));
    sb->setRange(min_, max_);
    QObject::connect(sb, &QScrollBar::valueChanged, [this](int v) {
        if (v == value_) return;
        value_ = v;
        raise(onChange);
    });
    QObject::connect(sb, &QScrollBar::sliderMoved, [this](int) { raise(onScroll); });
    attachWidget(sb);
}

namespace {
void syncBar(QWidget* w, int lo, int hi, int value, int small, int large) {
    auto* sb = static_cast<QScrollBar*>(w);
    const QSignalBlocker block(sb);
    sb->setInvertedAppearance(lo > hi);
    sb->setRange(std::min(lo, hi), std::max(lo, hi));
    sb->setSingleStep(small);
    sb->setPageStep(large);
    sb->setValue(value);
}
}  // namespace

void ScrollBar::setMin(int v) {
    min_ = v;
    setValue(value_);
}

void ScrollBar::setMax(int v) {
    max_ = v;
    setValue(value_);
}

void ScrollBar::setValue(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    syncBar(widget_, min_, max_, v, small_, large_);
    if (v == value_) return;
    value_ = v;
    raise(onChange);
}

}  // namespace plat
