// Free faces standing in for the fonts the game names, compiled into the program.
#include <QDir>
#include <QFontDatabase>
#include <algorithm>
#include <cctype>

#include "internal.h"
#include "ui_internal.h"

namespace plat::detail {

std::string mappedFontFamily(const std::string& gameFontName) {
    std::string n = gameFontName;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (n == "comic sans ms") return "Comic Neue";
    if (n == "arial" || n == "ms sans serif") return "Liberation Sans";
    if (n == "arial black" || n == "tahoma") return "DejaVu Sans";
    if (n == "small fonts") return "DejaVu Sans Condensed";
    if (n == "bookman old style") return "URW Bookman";
    return "DejaVu Sans";
}

void registerFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    const QDir dir(":/fonts");
    for (const QString& f : dir.entryList(QDir::Files)) QFontDatabase::addApplicationFont(dir.filePath(f));
}

}  // namespace plat::detail
