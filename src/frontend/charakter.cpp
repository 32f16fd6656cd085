#include "frontend/charakter.h"

#include <algorithm>
#include <cctype>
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

constexpr char kEndung[] = ".cha";
constexpr std::size_t kEndungLaenge = sizeof kEndung - 1;

// Why a line cannot go into a file and come back the same, or nothing.
std::string zeilenFehler(const std::string& text) {
    if (enthaeltSteuerzeichen(text)) return "Steuerzeichen kann eine Charakterdatei nicht aufnehmen.";
    if (auto zeichen = plat::charOutsideCp1252(text)) {
        if (zeichen->empty()) return "Der Text ist ungültig kodiert.";
        return "Das Zeichen \u201E" + *zeichen + "\u201C kann eine Charakterdatei nicht aufnehmen.";
    }
    return {};
}

// The name a listed file was saved under: the file name without ".cha".
std::optional<std::string> nameDerDatei(const std::string& dateiname) {
    if (dateiname.size() < kEndungLaenge) return std::nullopt;
    const std::size_t n = dateiname.size() - kEndungLaenge;
    for (std::size_t i = 0; i < kEndungLaenge; ++i)
        if (std::tolower(static_cast<unsigned char>(dateiname[n + i])) != kEndung[i]) return std::nullopt;
    return dateiname.substr(0, n);
}

}  // namespace

// A file of the folder is read or deleted only when its name obeys the rule
// that saving obeys: so whatever was saved can be loaded and deleted, and no
// file name leads out of the folder.
bool CharakterDateinameGueltig(const std::string& dateiname) {
    const auto name = nameDerDatei(dateiname);
    return name && CharakterNameFehler(*name).empty();
}

std::string CharakterOrdner() { return Programmpfad + "\\charakter"; }

std::string CharakterNameFehler(const std::string& name) {
    const std::string vorne = "Unter diesem Namen kann kein Charakter gespeichert werden: ";
    if (name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || enthaeltSteuerzeichen(name))
        return vorne + "Ein Name darf weder \"..\" noch \"/\" oder \"\\\" noch Steuerzeichen enthalten.";
    if (std::string grund = zeilenFehler(name); !grund.empty()) return vorne + grund;
    const std::size_t grenze = plat::fileNameLimit(CharakterOrdner());
    if (name.size() + kEndungLaenge > grenze)
        return vorne + "Der Name ist zu lang für einen Dateinamen (höchstens " +
               std::to_string(grenze - kEndungLaenge) + " Bytes, ein Umlaut zählt zwei).";
    return {};
}

std::string CharakterFehler(const Charakter& c) {
    if (std::string f = CharakterNameFehler(c.name); !f.empty()) return f;
    if (std::string grund = zeilenFehler(c.spitzname); !grund.empty())
        return "Unter diesem Spitznamen kann kein Charakter gespeichert werden: " + grund;
    return {};
}

std::string NummerAlsZeile(int nummer) {
    return (nummer < 0 ? "" : " ") + std::to_string(nummer) + " ";
}

std::optional<long long> NummerAusZeile(const std::string& zeile, std::string& fehler) {
    std::size_t a = zeile.find_first_not_of(" \t");
    std::size_t e = zeile.find_last_not_of(" \t");
    if (a == std::string::npos) {
        fehler = "Typen unverträglich";
        return std::nullopt;
    }
    const char* anfang = zeile.data() + a;
    const char* ende = zeile.data() + e + 1;
    if (*anfang == '+') ++anfang;
    double wert = 0;
    auto [ptr, ec] = std::from_chars(anfang, ende, wert);
    // A number too large or too small for a double is still a number.
    if (ec == std::errc::result_out_of_range && ptr == ende) wert = *anfang == '-' ? -1e18 : 1e18;
    else if (ec != std::errc() || ptr != ende || !std::isfinite(wert)) {
        fehler = "Typen unverträglich";
        return std::nullopt;
    }
    wert = std::nearbyint(wert);  // to the even neighbour at .5, as whole-number conversion does
    return static_cast<long long>(std::clamp(wert, -1e18, 1e18));
}

bool CharakterSpeichern(const Charakter& c, std::string& fehler) {
    fehler = CharakterFehler(c);
    if (!fehler.empty()) return false;
    plat::makeFolder(CharakterOrdner());
    if (!plat::writeTextLines(imOrdner(c.name + ".cha"), {c.name, c.spitzname, c.farbe, c.nummer})) {
        fehler = "Die Datei konnte nicht geschrieben werden.";
        return false;
    }
    return true;
}

std::optional<Charakter> CharakterLaden(const std::string& dateiname, std::string& fehler) {
    if (!CharakterDateinameGueltig(dateiname)) {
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
    if (!CharakterDateinameGueltig(dateiname)) {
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
