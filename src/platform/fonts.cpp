// Free faces standing in for the fonts the game names, compiled into the program.
#include <QDir>
#include <QFontDatabase>
#include <QResource>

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
    // Read where they lie in the program file: no copy of them is made, and
    // only the parts of a face the font system reads are ever paged in.
    const QDir dir(":/fonts");
    for (const QString& f : dir.entryList(QDir::Files)) {
        const QResource face(dir.filePath(f));
        if (face.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), qsizetype(face.size())));
        else
            QFontDatabase::addApplicationFont(dir.filePath(f));
    }
}

}  // namespace plat::detail
