#include "frontend/charakter.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/kern.h"
#include "platform/system.h"

namespace {

bool istSteuerzeichen(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool enthaeltSteuerzeichen(const std::string& s) {
    for (unsigned char c : s)
        if (istSteuerzeichen(c)) return true;
    return false;
}

std::string imOrdner(const std::string& dateiname) { return CharakterOrdner() + "\\" + dateiname; }

// A file name from the list must stay inside the folder just like a typed one.
bool dateinameSicher(const std::string& dateiname) {
    return !dateiname.empty() && CharakterNameFehler(dateiname).empty();
}

}  // namespace

std::string CharakterOrdner() { return Programmpfad + "\\charakter"; }

std::string CharakterNameFehler(const std::string& name) {
    const bool schlecht = name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
                          name.find('\\') != std::string::npos || enthaeltSteuerzeichen(name);
    if (!schlecht) return {};
    return "Unter diesem Namen kann kein Charakter gespeichert werden: Ein Name darf weder \"..\" noch "
           "\"/\" oder \"\\\" noch Steuerzeichen enthalten.";
}

std::string NummerAlsZeile(int nummer) {
    return (nummer < 0 ? "" : " ") + std::to_string(nummer) + " ";
}

std::optional<int> NummerAusZeile(const std::string& zeile, std::string& fehler) {
    std::size_t a = zeile.find_first_not_of(" \t");
    std::size_t e = zeile.find_last_not_of(" \t");
    double wert = 0;
    if (a == std::string::npos) {
        fehler = "Typen unverträglich";
        return std::nullopt;
    }
    const char* anfang = zeile.data() + a;
    const char* ende = zeile.data() + e + 1;
    if (*anfang == '+') ++anfang;
    auto [ptr, ec] = std::from_chars(anfang, ende, wert);
    if (ec != std::errc() || ptr != ende || !std::isfinite(wert)) {
        fehler = "Typen unverträglich";
        return std::nullopt;
    }
    wert = std::nearbyint(wert);  // to the even neighbour at .5, as whole-number conversion does
    if (wert < -32768 || wert > 32767) {
        fehler = "Überlauf";
        return std::nullopt;
    }
    return static_cast<int>(wert);
}

bool CharakterSpeichern(const Charakter& c, std::string& fehler) {
    fehler = CharakterNameFehler(c.name);
    if (!fehler.empty()) return false;
    plat::makeFolder(CharakterOrdner());
    if (!plat::writeTextLines(imOrdner(c.name + ".cha"), {c.name, c.spitzname, c.farbe, c.nummer})) {
        fehler = "Die Datei konnte nicht geschrieben werden.";
        return false;
    }
    return true;
}

std::optional<Charakter> CharakterLaden(const std::string& dateiname, std::string& fehler) {
    if (!dateinameSicher(dateiname)) {
        fehler = "Ungültiger Dateiname";
        return std::nullopt;
    }
    auto zeilen = plat::readTextLines(imOrdner(dateiname));
    if (!zeilen) {
        fehler = "Datei nicht gefunden";
        return std::nullopt;
    }
    if (zeilen->size() < 4) {
        fehler = "Einlesen hinter Dateiende";
        return std::nullopt;
    }
    for (int i = 0; i < 4; ++i) {
        if (enthaeltSteuerzeichen((*zeilen)[i])) {
            fehler = "Die Datei enthält keinen Text.";
            return std::nullopt;
        }
    }
    return Charakter{(*zeilen)[0], (*zeilen)[1], (*zeilen)[2], (*zeilen)[3]};
}

bool CharakterLoeschen(const std::string& dateiname, std::string& fehler) {
    if (!dateinameSicher(dateiname)) {
        fehler = "Ungültiger Dateiname";
        return false;
    }
    const std::string pfad = imOrdner(dateiname);
    if (!plat::fileExists(pfad)) {
        fehler = "Datei nicht gefunden";
        return false;
    }
    if (!plat::deleteFile(pfad)) {
        fehler = "Zugriff verweigert";
        return false;
    }
    return true;
}
