// The application object: Qt, the compiled-in fonts and pictures, and the stage.
#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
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

// Without a display Qt aborts; say what is missing instead. Empty when a
// session is there (or a platform was chosen by hand).
std::string missingSession() {
    if (!env("QT_QPA_PLATFORM").empty() || !env("WAYLAND_DISPLAY").empty()) return {};
    const std::string display = env("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    std::smatch m;
    if (std::regex_match(display, m, std::regex(R"(:(\d+)(\.\d+)?)")) &&
        ::access(("/tmp/.X11-unix/X" + m[1].str()).c_str(), F_OK) != 0)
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
