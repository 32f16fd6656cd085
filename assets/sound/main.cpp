// Writes every sound file and tune of the game into the folder given as argument.
#include <cstdio>
#include <filesystem>
#include <string>

#include "recipes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sound folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code ec;
    // Passing ec keeps a failure here from throwing; trouble with the folder is left to show up in
    // the writes below.
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const auto& r : snd::soundRecipes()) {
        snd::Buffer b = r.make();
        if (!snd::writeWav(folder + "/" + r.file, b)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), r.file);
            ++failures;
        }
    }
    // Only the names that failed come back, so an empty list adds nothing to the count.
    for (const auto& name : snd::writeTunes(folder)) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
        ++failures;
    }
    return failures ? 1 : 0;
}
