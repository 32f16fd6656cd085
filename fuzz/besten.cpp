// The list of the best, "besten.sav" (file bytes, then after a NUL byte the
// winner's name in Windows-1252): any file reads as at most nine whole pairs,
// and the list written after a win reads back as it was written.
#include "frontend/bestenliste.h"
#include "fuzz.h"
#include "platform/system.h"

LUMBO_FUZZ(besten) {
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = eingabe.find('\0');
    const std::string datei = eingabe.substr(0, nul);
    const std::string name = nul == std::string::npos ? "Anna" : plat::cp1252ToUtf8(eingabe.substr(nul + 1));

    const auto liste = BestenlisteLesen(datei);
    FUZZ_CHECK(liste.size() <= std::size_t(kBestenPlaetze));
    for (const BestenEintrag& e : liste) {
        FUZZ_CHECK(!e.name.empty() && !e.wert.empty());
        FUZZ_CHECK(e.name.find_first_of("\r\n") == std::string::npos && e.wert.find_first_of("\r\n") == std::string::npos);
    }

    const auto neu = BestenlisteEintragen(liste, name, int(size * 37 % 100000) - 500);
    FUZZ_CHECK(neu.size() <= std::size_t(kBestenPlaetze));
    const auto zeilen = BestenlisteZeilen(neu);
    FUZZ_CHECK(zeilen.size() % 2 == 0);
    std::string geschrieben;
    std::vector<BestenEintrag> erwartet;
    for (std::size_t i = 0; i < zeilen.size(); i += 2) {
        FUZZ_CHECK(!zeilen[i].empty() && !zeilen[i + 1].empty());
        geschrieben += plat::utf8ToCp1252(zeilen[i]) + "\r\n" + plat::utf8ToCp1252(zeilen[i + 1]) + "\r\n";
        erwartet.push_back({zeilen[i], zeilen[i + 1]});
    }
    FUZZ_CHECK(BestenlisteLesen(geschrieben) == erwartet);
    return 0;
}
