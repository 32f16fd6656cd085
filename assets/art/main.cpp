// Draws every picture of the program into <out>/ and lists them in <out>/assets.qrc.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "artgen.h"

namespace {
std::vector<std::pair<const char*, void (*)()>>& modules() {
    static std::vector<std::pair<const char*, void (*)()>> m;
    return m;
}
std::string g_out;
std::set<std::string> g_written;
bool g_failed = false;
}  // namespace

namespace art {
Module::Module(const char* name, void (*draw)()) { modules().emplace_back(name, draw); }

const std::string& outputFolder() { return g_out; }

void emit(const std::string& path, const plat::Canvas& c) {
    std::filesystem::path file = std::filesystem::path(g_out) / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!c.savePng(file.string())) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        g_failed = true;
    }
    if (!g_written.insert(path).second) {
        std::fprintf(stderr, "artgen: %s drawn twice\n", path.c_str());
        g_failed = true;
    }
}
}  // namespace art

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumbo_artgen <output folder>\n");
        return 2;
    }
    g_out = argv[1];
    plat::initCanvasApp(argc, argv);
    for (auto& [name, draw] : modules()) draw();
    std::ofstream qrc(std::filesystem::path(g_out) / "assets.qrc");
    qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const auto& p : g_written) qrc << "    <file>" << p << ".png</file>\n";
    qrc << "  </qresource>\n</RCC>\n";
    return g_failed ? 1 : 0;
}
