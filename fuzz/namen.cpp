// A typed name and nickname (split at the first NUL byte) through save, list,
// load and delete: a name the rule allows is saved, listed under its own name,
// loads as saved and can be deleted; a refused one writes nothing; and nothing
// is ever written outside the character folder.
#include <algorithm>

#include "charakter_ordner.h"
#include "frontend/charakter.h"

LUMBO_FUZZ(namen) {
    static const char* const farben[] = {"", "Rot", "Grün", "Blau", "Gelb"};
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = eingabe.find('\0');
    Charakter c{eingabe.substr(0, nul), nul == std::string::npos ? std::string() : eingabe.substr(nul + 1),
                farben[size % 5], NummerAlsZeile(141 + int(size % 15))};
    lumbo::fuzz::datenOrdner();

    std::string fehler;
    const bool erlaubt = CharakterFehler(c).empty();
    const bool gespeichert = CharakterSpeichern(c, fehler);
    FUZZ_CHECK(gespeichert == erlaubt);
    FUZZ_CHECK(gespeichert || !fehler.empty());
    const auto dateien = plat::listFiles(CharakterOrdner(), "*");
    if (gespeichert) {
        FUZZ_CHECK(dateien.size() == 1 && dateien[0] == c.name + ".cha");
        const auto geladen = CharakterLaden(dateien[0], fehler);
        FUZZ_CHECK(geladen && *geladen == c);
        FUZZ_CHECK(CharakterLoeschen(dateien[0], fehler));
        FUZZ_CHECK(plat::listFiles(CharakterOrdner(), "*").empty());
    } else {
        FUZZ_CHECK(dateien.empty());
    }
    lumbo::fuzz::nurDerOrdner();
    return 0;
}
