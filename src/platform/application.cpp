// The application object: Qt, the compiled-in fonts and pictures, and the stage.
#include <QApplication>

#include "core_internal.h"
#include "internal.h"
#include "ui.h"
#include "ui_internal.h"

// The resource initialisers live in the global namespace.
static void initLumboResources() {
    Q_INIT_RESOURCE(lumbo_fonts);
    Q_INIT_RESOURCE(lumbo_assets);
}

namespace plat {

namespace {
QApplication* app = nullptr;
}

Application::Application(int& argc, char** argv) {
    if (!QApplication::instance()) app = new QApplication(argc, argv);
    QApplication::setApplicationName("Lumbo");
    initLumboResources();
    detail::registerFonts();
    detail::installInputFilter();
    detail::stageWidget();
}

// Qt and the stage stay until the process ends: windows still loaded hold widgets on it.
Application::~Application() { detail::runPendingDestruction(); }

int Application::exec() { return QApplication::exec(); }

}  // namespace plat
