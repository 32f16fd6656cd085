// The yardstick of the start figures: a bare Qt window of 800 x 600 that is
// shown, paints once and quits, ended the same way as the game's start-up.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(40, 110, 60));
        // Once the frame is painted and handed to the screen.
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    w.resize(800, 600);
    w.show();
    return app.exec();
}
