#include "frontend/intro.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    plat::stage::show();
    plat::the<Intro>().show();
    return app.exec();
}
