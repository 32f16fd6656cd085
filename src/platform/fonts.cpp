// Free faces standing in for the fonts the game names, compiled into the program.
#include <QDir>
#include <QFontDatabase>

#include "internal.h"
#include "ui_internal.h"

namespace plat::detail {

std::string mappedFontFamily(const std::string& gameFontName) {
    const char* face = gameFontFace(gameFontName);
    return face ? face : "DejaVu Sans";
}

void registerFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    const QDir dir(":/fonts");
    for (const QString& f : dir.entryList(QDir::Files)) QFontDatabase::addApplicationFont(dir.filePath(f));
}

}  // namespace plat::detail
