// The application object: Qt, the compiled-in fonts and pictures, and the stage.
#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "audio.h"
#include "core_internal.h"
#include "internal.h"
#include "ui.h"
#include "ui_internal.h"

namespace plat {

namespace {
QApplication* app = nullptr;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The number N of a local display ":N" or ":N.S"; empty for any other form
// (a host, a protocol), which is left to Qt. Read by hand: however long the
// value, this takes no stack.
std::string localDisplay(const std::string& display) {
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (display.empty() || display[0] != ':') return {};
    const std::string_view rest = std::string_view(display).substr(1);
    const std::size_t dot = rest.find('.');
    if (!digits(rest.substr(0, dot)) || (dot != rest.npos && !digits(rest.substr(dot + 1)))) return {};
    return std::string(rest.substr(0, dot));
}

// Without a display Qt aborts; say what is missing instead. Empty when a
// session is there (or a platform was chosen by hand).
std::string missingSession() {
    if (!env("QT_QPA_PLATFORM").empty() || !env("WAYLAND_DISPLAY").empty()) return {};
    const std::string display = env("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    const std::string number = localDisplay(display);
    if (!number.empty() && ::access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) != 0)
        return "no X server runs on display " + display;
    return {};
}
}  // namespace

Application::Application(int& argc, char** argv) {
    if (const std::string why = missingSession(); !why.empty()) {
        std::fprintf(stderr,
                     "Lumbo needs a graphical session (X11 or Wayland), and %s.\n"
                     "Start it from a desktop, or on a virtual display:\n"
                     "    Xvfb :99 -screen 0 1024x768x24 &\n"
                     "    DISPLAY=:99 %s\n",
                     why.c_str(), argc > 0 ? argv[0] : "lumbo");
        std::exit(1);
    }
    if (!QApplication::instance()) app = new QApplication(argc, argv);
    // The audio library loads beside the start-up, not in its way.
    audio::start();
    QApplication::setApplicationName("Lumbo");
    detail::registerResources();
    detail::registerFonts();
    detail::installInputFilter();
    detail::stageWidget();
}

// Qt and the stage stay until the process ends: windows still loaded hold widgets on it.
Application::~Application() { detail::runPendingDestruction(); }

int Application::exec() {
    if (auto& start = detail::startAction()) QTimer::singleShot(0, qApp, std::exchange(start, nullptr));
    return QApplication::exec();
}

}  // namespace plat
