// The character-file reader: any file loads or is refused with a reason; what
// loads is text the file can hold, and, saved again, loads the same.
#include <fstream>

#include "charakter_ordner.h"
#include "frontend/charakter.h"

LUMBO_FUZZ(charakterdatei) {
    namespace fs = std::filesystem;
    const std::string ordner = lumbo::fuzz::charakterOrdner();
    fs::create_directories(ordner);
    std::ofstream(ordner + "/f.cha", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    std::string fehler;
    const auto c = CharakterLaden("f.cha", fehler);
    if (!c) {
        FUZZ_CHECK(!fehler.empty());
    } else {
        for (const std::string* zeile : {&c->name, &c->spitzname, &c->farbe, &c->nummer}) {
            FUZZ_CHECK(!plat::charOutsideCp1252(*zeile));
            for (unsigned char ch : *zeile) FUZZ_CHECK(ch >= 0x20 && ch != 0x7F);
        }
        std::string f2;
        if (const auto n = NummerAusZeile(c->nummer, f2)) FUZZ_CHECK(*n >= -1000000000000000000LL && *n <= 1000000000000000000LL);
        else FUZZ_CHECK(!f2.empty());
        if (CharakterFehler(*c).empty()) {
            FUZZ_CHECK(CharakterSpeichern(*c, f2));
            const auto wieder = CharakterLaden(c->name + ".cha", f2);
            FUZZ_CHECK(wieder && *wieder == *c);
        }
    }
    lumbo::fuzz::nurDerOrdner();
    return 0;
}
