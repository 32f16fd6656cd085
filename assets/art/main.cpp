// Draws every picture of the program into <out>/ and lists them in <out>/assets.qrc.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "artgen.h"
#include "platform/pixels.h"

namespace {
std::vector<std::pair<const char*, void (*)()>>& modules() {
    static std::vector<std::pair<const char*, void (*)()>> m;
    return m;
}
std::string g_out;
std::set<std::string> g_written;                         // files, with their extension
std::map<std::string, std::pair<int, int>> g_sizes;  // pictures of windows: width, height
bool g_failed = false;
}  // namespace

namespace art {
Module::Module(const char* name, void (*draw)()) { modules().emplace_back(name, draw); }

const std::string& outputFolder() { return g_out; }

namespace {
void record(const std::string& file) {
    if (!g_written.insert(file).second) {
        std::fprintf(stderr, "artgen: %s drawn twice\n", file.c_str());
        g_failed = true;
    }
}

bool beginsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// The pictures of windows are stored as pixels, quick to load; the resource
// pictures stay PNG files, the bytes the game reads by type and id.
void emit(const std::string& path, const plat::Canvas& c) {
    if (!beginsWith(path, "pic/")) {
        emitPng(path, c);
        return;
    }
    const std::string file = path + ".px";
    const std::filesystem::path full = std::filesystem::path(g_out) / file;
    std::filesystem::create_directories(full.parent_path());
    if (!c.savePixels(full.string())) {
        std::fprintf(stderr, "artgen: cannot write %s\n", full.c_str());
        g_failed = true;
    }
    record(file);
    g_sizes[path.substr(4)] = {c.width(), c.height()};
}

void emitPng(const std::string& path, const plat::Canvas& c) {
    const std::string file = path + ".png";
    const std::filesystem::path full = std::filesystem::path(g_out) / file;
    std::filesystem::create_directories(full.parent_path());
    if (!c.savePng(full.string())) {
        std::fprintf(stderr, "artgen: cannot write %s\n", full.c_str());
        g_failed = true;
    }
    record(file);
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
    const std::string list = std::string("pic/") + plat::pixels::kListName;
    std::ofstream sizes(std::filesystem::path(g_out) / list);
    for (const auto& [name, size] : g_sizes) sizes << name << ' ' << size.first << ' ' << size.second << '\n';
    g_written.insert(list);
    std::ofstream qrc(std::filesystem::path(g_out) / "assets.qrc");
    qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
    // The menu's pictures make the first frame: drawn straight from the
    // program file, with nothing to unpack.
    for (const auto& p : g_written)
        qrc << (art::beginsWith(p, "pic/menu/") ? "    <file compression-algorithm=\"none\">" : "    <file>") << p
            << "</file>\n";
    qrc << "  </qresource>\n</RCC>\n";
    return g_failed ? 1 : 0;
}
