// Character files: four lines (name, nickname, colour word, picture number)
// in the folder "charakter", one file per name with the extension ".cha".
#pragma once

#include <optional>
#include <string>

struct Charakter {
    std::string name;
    std::string spitzname;
    std::string farbe;
    std::string nummer;  // the fourth line as it stands in the file
    bool operator==(const Charakter&) const = default;
};

// The folder of the character files, built the game's way.
std::string CharakterOrdner();

// Empty when the name can be a file in the character folder; otherwise the
// message that tells the player why not (a name must never leave the folder,
// and what is saved must load again unchanged). Saving, loading and deleting
// all go by this one rule.
std::string CharakterNameFehler(const std::string& name);
// Whether a file of the folder can be loaded and deleted by this name: only
// such files are listed.
bool CharakterDateinameGueltig(const std::string& dateiname);
// The same for a whole character: its name, and a nickname the file can hold.
std::string CharakterFehler(const Charakter& c);

// A picture number as the fourth line holds it: " 153 ".
std::string NummerAlsZeile(int nummer);
// The fourth line as a whole number (blanks around it do no harm; numbers of
// any size, those beyond 10^18 held at it), or nothing when it is no number.
// fehler gets the reason.
std::optional<long long> NummerAusZeile(const std::string& zeile, std::string& fehler);
// The picture ids of the characters.
constexpr int kErstesBild = 141;
constexpr int kLetztesBild = 155;

// Writes <name>.cha (replacing it); false with fehler set when it cannot.
bool CharakterSpeichern(const Charakter& c, std::string& fehler);
// Reads a file of the folder by its file name; nothing, with fehler set, when
// it is missing, has fewer than four lines or holds bytes that are no text.
std::optional<Charakter> CharakterLaden(const std::string& dateiname, std::string& fehler);
// Deletes a file of the folder by its file name; false with fehler set.
bool CharakterLoeschen(const std::string& dateiname, std::string& fehler);
