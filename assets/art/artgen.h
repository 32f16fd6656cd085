// The picture generator: each module draws its pictures and hands them over
// under their resource path; main writes them and the resource list.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace art {

// Path inside the program's resources without extension: "res/AUTO/125" for
// the pictures the game loads by type and id (PNG files), "pic/<window>/<name>"
// for the pictures of windows (plat::Picture::fromAsset("<window>/<name>"),
// stored as pixels).
void emit(const std::string& path, const plat::Canvas& c);
// A PNG file whatever the path: for a picture that Qt itself reads (a style sheet's image).
void emitPng(const std::string& path, const plat::Canvas& c);
// Folder the generator writes into (the build's assets folder).
const std::string& outputFolder();

struct Module {
    Module(const char* name, void (*draw)());
};

}  // namespace art

// Defines a module of pictures: ART_MODULE(cars) { ... art::emit(...); }
#define ART_MODULE(id)                                   \
    static void art_draw_##id();                         \
    static art::Module art_module_##id(#id, art_draw_##id); \
    static void art_draw_##id()
