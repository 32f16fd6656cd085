// Writes the intro clip. With --png <folder> it also writes every frame as a
// picture, for looking at the clip without a player.
#include <cstdio>
#include <string>

#include "avi.h"
#include "scene.h"

// The font library keeps its caches until exit; sanitizer builds should not fail on them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--png")) {
        std::fprintf(stderr, "usage: %s <clip file> [--png <folder>]\n", argv[0]);
        return 2;
    }
    plat::initCanvasApp(argc, argv);
    clip::AviClip out{clip::kWidth, clip::kHeight, clip::kFps, {}};
    for (int i = 0; i < clip::kFrames; ++i) {
        plat::Canvas c(clip::kWidth, clip::kHeight, plat::rgb(255, 255, 255));
        clip::drawScene(c, static_cast<double>(i) / clip::kFps);
        out.frames.push_back(c.jpegBytes(80));
        if (argc == 4) {
            char name[32];
            std::snprintf(name, sizeof name, "/frame%02d.png", i);
            c.savePng(argv[3] + std::string(name));
        }
    }
    if (!clip::writeAvi(argv[1], out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
