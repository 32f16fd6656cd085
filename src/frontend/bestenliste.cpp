#include "frontend/bestenliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "core/kern.h"
#include "platform/system.h"

namespace {

// ---- the score ---------------------------------------------------------------

// A stage of a hotel: it counts when the flag of one of its buildings is "true".
struct Stufe {
    std::string_view bild, oder;  // board images of the buildings; oder may be empty
    int wert;
};
// A hotel's stages in the order they are tested; the first that holds counts.
struct Wertung {
    brett::Hotel hotel;
    std::array<Stufe, 5> stufen;  // ended by a stage of value 0
    int ohneGebaeude;
    int basis;
};
// L'Étoile has no stage for its main building alone: it scores as the empty plot.
constexpr Wertung kWertungen[] = {
    {brett::Boomerang, {{{"Boomp", "", 7000}, {"Boom", "", 4000}}}, 1000, 700},
    {brett::Fujijama, {{{"fujip", "", 5128}, {"fujin2", "", 5000}, {"fujin1", "", 3200}, {"fujih", "", 2000}}}, 1000, 120},
    {brett::President,
     {{{"Presip", "", 10000}, {"presi3", "", 7500}, {"presi2", "", 7000}, {"presi1", "", 6000}, {"presih", "", 4000}}},
     1500, 700},
    {brett::Etoile, {{{"letp", "", 9000}, {"letn3", "letn4", 8000}, {"letn2", "letn1", 5000}}}, 2000, 450},
    {brett::Royal, {{{"Royp", "", 5300}, {"royn3", "", 4000}, {"royn2", "royn1", 3000}, {"royh", "", 2000}}}, 1200, 420},
    {brett::Waikiki,
     {{{"kikip", "", 8628}, {"kikin4", "", 6200}, {"kikin2", "kikin3", 4200}, {"kikin1", "", 3001}, {"kikih", "", 2300}}},
     1300, 438},
    {brett::TajMahal, {{{"tajp", "", 3800}, {"tajn2", "tajn1", 2700}, {"tajh", "", 1000}}}, 300, 150},
    {brett::Safari, {{{"safp", "", 4500}, {"safn1", "safn2", 3200}, {"safh", "", 2000}}}, 1200, 100},
};

bool steht(std::string_view bild) {
    const std::string* flag = bild.empty() ? nullptr : Gebaut(bild);
    return flag && *flag == "true";
}

int Hotelwert(const Wertung& w) {
    for (const Stufe& s : w.stufen) {
        if (s.wert == 0) break;
        if (steht(s.bild) || steht(s.oder)) return s.wert + w.basis;
    }
    return w.ohneGebaeude + w.basis;
}

int Rundenbonus(int runden) {
    if (runden < 5) return 3600;
    if (runden < 10) return 3000;
    if (runden < 15) return 1500;
    return 15;
}

// The last character of the clock reading written with at most seven
// significant digits and no trailing zeros: always a digit.
int LetzteZiffer(double uhr) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(uhr)));
    const std::string_view t(text);
    const char c = t.empty() ? '0' : t.back();
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// ---- the file ------------------------------------------------------------------

std::string Pfad() { return Programmpfad + "\\besten.sav"; }

// A score line as a number, blanks around it allowed; nullopt when it is none.
std::optional<double> AlsZahl(const std::string& s) {
    const auto anfang = s.find_first_not_of(' ');
    if (anfang == std::string::npos) return std::nullopt;
    const auto ende = s.find_last_not_of(' ') + 1;
    double v = 0;
    const char* first = s.data() + anfang;
    const char* last = s.data() + ende;
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string OhneZeilenende(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }), s.end());
    return s;
}

}  // namespace

std::vector<BestenEintrag> BestenlisteLesen(const std::string& bytes) {
    const std::vector<std::string> zeilen = plat::textLines(bytes);
    std::vector<BestenEintrag> liste;
    for (std::size_t i = 0; i < 2 * kBestenPlaetze && i < zeilen.size(); i += 2) {
        if (i + 1 >= zeilen.size()) break;  // the file ends after a name
        if (zeilen[i].empty() || zeilen[i + 1].empty()) continue;
        liste.push_back({zeilen[i], zeilen[i + 1]});
    }
    return liste;
}

std::string BestenWert(int punkte) { return " " + std::to_string(punkte) + " "; }

std::vector<BestenEintrag> BestenlisteEintragen(std::vector<BestenEintrag> liste, const std::string& name,
                                                int punkte) {
    if (liste.size() > kBestenPlaetze) liste.resize(kBestenPlaetze);
    for (std::size_t i = 0; i < kBestenPlaetze; ++i) {
        // A place beyond the list holds nothing, which counts as 0.
        const std::optional<double> wert = i < liste.size() ? AlsZahl(liste[i].wert) : std::optional<double>(0);
        if (wert && *wert >= punkte) continue;
        liste.insert(liste.begin() + std::ptrdiff_t(std::min(i, liste.size())), BestenEintrag{name, BestenWert(punkte)});
        if (liste.size() > kBestenPlaetze) liste.pop_back();
        break;
    }
    return liste;
}

std::vector<std::string> BestenlisteZeilen(const std::vector<BestenEintrag>& liste) {
    std::vector<std::string> zeilen;
    for (const BestenEintrag& e : liste) {
        // A pair is written whole or not at all, so no line slips into the other column.
        const std::string name = OhneZeilenende(e.name), wert = OhneZeilenende(e.wert);
        if (name.empty() || wert.empty()) continue;
        zeilen.push_back(name);
        zeilen.push_back(wert);
    }
    return zeilen;
}

std::vector<BestenEintrag> BestenlisteAusDatei() {
    const std::optional<std::string> bytes = plat::readFileBytes(Pfad());
    return bytes ? BestenlisteLesen(*bytes) : std::vector<BestenEintrag>{};
}

bool BestenlisteAktualisieren(const std::string& name, int punkte) {
    // Another copy of the game winning at the same moment waits, so neither entry is lost.
    const plat::DataLock sperre;
    return plat::writeTextLines(Pfad(), BestenlisteZeilen(BestenlisteEintragen(BestenlisteAusDatei(), name, punkte)));
}

int PunkteBerechnen(double uhr) {
    std::int64_t summe = 0;
    for (const Wertung& w : kWertungen)
        if (Besitzer(w.hotel) == "player1") summe += Hotelwert(w);
    std::int64_t punkte = std::int64_t(GeldSpieler) * Schwierigkeit * 2 + summe + Rundenbonus(SpielerRunden);
    punkte = std::clamp<std::int64_t>(punkte, std::numeric_limits<int>::min() + 10, std::numeric_limits<int>::max() - 10);
    if (punkte % 10 == 0) punkte += LetzteZiffer(uhr);
    return int(punkte);
}
