// The score of a won game and the list of the best, "besten.sav": up to nine
// entries of two lines (name, score), highest score first, in Windows-1252
// with CR LF.
#pragma once

#include <string>
#include <vector>

constexpr int kBestenPlaetze = 9;

// One entry as it stands in the file: the name and the score line.
struct BestenEintrag {
    std::string name;
    std::string wert;
    bool operator==(const BestenEintrag&) const = default;
};

// The entries in a file's bytes: the first nine pairs of lines; a pair whose
// name or score is empty or missing is left out as a whole.
std::vector<BestenEintrag> BestenlisteLesen(const std::string& bytes);

// The score line written for a new entry: a blank, the digits, a blank.
std::string BestenWert(int punkte);

// The list with the new entry before the first score that is lower (a score
// line that is no number counts as lower); at most nine entries stay.
std::vector<BestenEintrag> BestenlisteEintragen(std::vector<BestenEintrag> liste, const std::string& name,
                                                int punkte);

// The file's lines for a list: each pair as it was read, a name without CR or LF.
std::vector<std::string> BestenlisteZeilen(const std::vector<BestenEintrag>& liste);

// Reads the list from Programmpfad + "\besten.sav", enters the name with its
// score and writes the file anew (atomically). False when it could not be
// written (a link or a folder in its place, a folder that takes no files, a
// copy of the game that keeps the data lock); the file on disk then stays as it was.
bool BestenlisteAktualisieren(const std::string& name, int punkte);

// The list as it stands in the file (empty when there is none, or when it
// cannot be read: a folder, a FIFO, a link or a file far too large).
std::vector<BestenEintrag> BestenlisteAusDatei();

// The score of the won game from the game state: cash, difficulty, the
// human's hotels with their highest buildings and the laps, plus the last
// digit of the clock reading when the sum ends in 0. uhr: seconds since midnight.
int PunkteBerechnen(double uhr);
