// The game state: every value of a running game, as plain globals that every
// window and procedure reads and writes directly. Money and counts are int
// (32-bit). Values that the game compares with "true" are texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/brett.h"
#include "core/katalog.h"
#include "platform/picture.h"

namespace plat { class Image; }

// Per hotel, in the order of brett::Hotel.
using ProHotel = std::array<bool, brett::kHotels>;
// Per entrance place, indexed by the place number 2..52.
constexpr int kLetzterPlatz = 52;

// ---- money ----
extern int GeldSpieler;
extern int Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000;
extern int GeldC1, GeldC2, GeldC3;
extern int KiGeld;
extern std::string RestBetrag;       // digits
extern int Uebernachtungskosten;
extern std::string BezahlterSchein;  // digits of the note handed over last
extern bool Zwangskauf;
extern std::string AlterBesitzer;
extern int KaufFertig;
// The bank's book of this game: what it paid out and what was paid to it (a
// forced price that goes to nobody counts as paid to it). With the start
// money they account for every player's cash; the game only counts.
extern long long BankAusgezahlt, BankEingenommen;

// ---- turn and dice ----
extern int AmZug;
extern int KiZug;
extern int StoppGeplant;
extern int Augenzahl;
extern int WurfRohwert;
extern std::string WuerfelModus;
extern int BauWurf;
extern int SpielerBauWuerfel;
extern bool ErsteRundeBeendet;
extern int GegnerUebrig;
extern int SpielerRunden;
extern std::string AktSpieler;  // "1".."3" for a computer, "s" for the human, empty
extern int KiBauWuerfel;
extern bool BezahlenFertig;

// ---- players ----
extern std::string SpielerName;
extern std::string Spitzname;
extern std::string SpielerAuto;  // "autor", "autoe", "autob" or "autog"
extern std::string AutoSpielerG, AutoSpielerE, AutoSpielerR, AutoSpielerB;
extern int Schwierigkeit;
extern int CharakterNummer;
extern plat::Picture CharakterBild;
extern std::string CharakterPfad;
extern std::string Verlierer;
extern bool LetzterGegnerBankrott;

// ---- cars ----
extern int StandG, StandE, StandR, StandB;
extern int PositionG, PositionE, PositionR, PositionB;
extern std::string FeldArtG, FeldArtE, FeldArtR, FeldArtB;
extern bool RathausPassiertG, RathausPassiertE, RathausPassiertR, RathausPassiertB;
extern bool BankPassiertG, BankPassiertE, BankPassiertR, BankPassiertB;
extern ProHotel EingangDieseRundeG, EingangDieseRundeE, EingangDieseRundeR, EingangDieseRundeB;
extern bool UeberfahrenG, UeberfahrenE, UeberfahrenR, UeberfahrenB;
extern plat::Image* UeberfahrBild;
extern int UeberfahrHoehe;
extern int UeberfahrTop;

// ---- hotels, plots and buildings ----
extern std::string BesitzerBoom, BesitzerFuji, BesitzerPresi, BesitzerLet,
    BesitzerRoy, BesitzerKiki, BesitzerTaj, BesitzerSaf;
extern std::string Besitzkarte1, Besitzkarte2, Besitzkarte3, Besitzkarte4,
    Besitzkarte5, Besitzkarte6, Besitzkarte7, Besitzkarte8;
// The built flags ("true" once the building stands), by catalogue row, and
// each by its own name.
extern std::array<std::string, katalog::kAnzahlGebaeude> GebautFlag;
namespace katalog {
consteval int BildZeile(std::string_view bild) {
    const int z = Zeile(bild);
    if (z < 0) throw "no such building";
    return z;
}
}  // namespace katalog
inline std::string& GebautBoom = GebautFlag[katalog::BildZeile("Boom")];
inline std::string& GebautBoomp = GebautFlag[katalog::BildZeile("Boomp")];
inline std::string& GebautFujih = GebautFlag[katalog::BildZeile("fujih")];
inline std::string& GebautFujin1 = GebautFlag[katalog::BildZeile("fujin1")];
inline std::string& GebautFujin2 = GebautFlag[katalog::BildZeile("fujin2")];
inline std::string& GebautFujip = GebautFlag[katalog::BildZeile("fujip")];
inline std::string& GebautPresih = GebautFlag[katalog::BildZeile("presih")];
inline std::string& GebautPresi1 = GebautFlag[katalog::BildZeile("presi1")];
inline std::string& GebautPresi2 = GebautFlag[katalog::BildZeile("presi2")];
inline std::string& GebautPresi3 = GebautFlag[katalog::BildZeile("presi3")];
inline std::string& GebautPresip = GebautFlag[katalog::BildZeile("Presip")];
inline std::string& GebautLeth = GebautFlag[katalog::BildZeile("leth")];
inline std::string& GebautLetn1 = GebautFlag[katalog::BildZeile("letn1")];
inline std::string& GebautLetn2 = GebautFlag[katalog::BildZeile("letn2")];
inline std::string& GebautLetn3 = GebautFlag[katalog::BildZeile("letn3")];
inline std::string& GebautLetn4 = GebautFlag[katalog::BildZeile("letn4")];
inline std::string& GebautLetp = GebautFlag[katalog::BildZeile("letp")];
inline std::string& GebautRoyh = GebautFlag[katalog::BildZeile("royh")];
inline std::string& GebautRoyn1 = GebautFlag[katalog::BildZeile("royn1")];
inline std::string& GebautRoyn2 = GebautFlag[katalog::BildZeile("royn2")];
inline std::string& GebautRoyn3 = GebautFlag[katalog::BildZeile("royn3")];
inline std::string& GebautRoyp = GebautFlag[katalog::BildZeile("Royp")];
inline std::string& GebautKikih = GebautFlag[katalog::BildZeile("kikih")];
inline std::string& GebautKikin1 = GebautFlag[katalog::BildZeile("kikin1")];
inline std::string& GebautKikin2 = GebautFlag[katalog::BildZeile("kikin2")];
inline std::string& GebautKikin3 = GebautFlag[katalog::BildZeile("kikin3")];
inline std::string& GebautKikin4 = GebautFlag[katalog::BildZeile("kikin4")];
inline std::string& GebautKikip = GebautFlag[katalog::BildZeile("kikip")];
inline std::string& GebautTajh = GebautFlag[katalog::BildZeile("tajh")];
inline std::string& GebautTajn1 = GebautFlag[katalog::BildZeile("tajn1")];
inline std::string& GebautTajn2 = GebautFlag[katalog::BildZeile("tajn2")];
inline std::string& GebautTajp = GebautFlag[katalog::BildZeile("tajp")];
inline std::string& GebautSafh = GebautFlag[katalog::BildZeile("safh")];
inline std::string& GebautSafn1 = GebautFlag[katalog::BildZeile("safn1")];
inline std::string& GebautSafn2 = GebautFlag[katalog::BildZeile("safn2")];
inline std::string& GebautSafp = GebautFlag[katalog::BildZeile("safp")];
extern std::string BauHotel;
extern plat::Image* BauBild;
extern int BauHoehe;
extern int Kartenindex;
extern std::string FeldHotels;
extern std::string FeldHotel1, FeldHotel2;
extern bool KeinHauptgebaeude;
extern bool BauenKostenlos;

// ---- entrances ----
extern std::array<bool, kLetzterPlatz + 1> EingangBelegt;
extern std::array<std::string, kLetzterPlatz + 1> EingangBesitzer;
extern ProHotel EingangGekauft;
extern ProHotel EingangVoll;
extern std::array<int, brett::kHotels> KiEingangAnzahl;
extern bool EingangKostenlos;
extern int EingaengeGesamt;
extern plat::Image* EingangBild;
extern bool EingangBildBelegt;
extern std::string BesuchtesHotel;
extern std::string Gastgeber;

// ---- computer decisions ----
extern int AnzGrpA, AnzGrpB, AnzGrpC;
extern int KiGrundstuecke;
extern int KiGekauft;
extern bool ZufallJa;
extern int GeldStufe;

// ---- program environment and media ----
extern std::string Programmpfad;
extern bool KleineSchrift;
extern float BildschirmHoehe, BildschirmBreite;

// The field table, row = field - 1: the car's place inside the board picture
// (twips) and the field's kind and sides code.
struct SpielfeldZeile {
    int links = 0;
    int oben = 0;
    std::string FeldArt;     // "g", "b", "e" or "a"
    std::string FeldSeiten;  // e.g. "p,r"; "0" for no plot on that side
};
extern std::array<SpielfeldZeile, 30> Spielfeld;

extern int Liednummer;
extern bool TraurigeMusik;
extern int SprechLaenge;

// Puts the state back at the end of a game; touches no window.
void SpielZuruecksetzen();

// ---- one home for the per-car, per-computer and per-hotel lookups ----

// References to the state of one car, by its letter 'g', 'e', 'r' or 'b' (capitals too).
struct AutoVerweise {
    int& Stand;
    int& Position;
    std::string& FeldArt;
    bool& RathausPassiert;
    bool& BankPassiert;
    ProHotel& EingangDieseRunde;
    bool& Ueberfahren;
    std::string& AutoSpieler;  // driver code
    std::string_view code;     // "autog", ... as in SpielerAuto
};
// Any other letter is a programming error; it yields the yellow car.
AutoVerweise Auto(char buchstabe);
// The letters of the cars in the order g, e, r, b.
constexpr std::string_view kAutoBuchstaben = "gerb";

// Cash of computer 1..3 (anything else: computer 1's, never read past the three).
int& GeldComputer(int nummer);
// Cash of the computer a driver or owner code names ("c1".."c3"), or nullptr.
int* GeldVonCode(std::string_view code);

// Plot owner of a hotel.
std::string& Besitzer(brett::Hotel h);
// The human's card slot 1..8.
std::string& Besitzkarte(int slot);
// Built flag of a building by the name of its board image ("tajh", "Boom"), or nullptr.
std::string* Gebaut(std::string_view bild);
// The building stands (its flag holds "true").
bool Steht(int zeile);
// The hotel's next building to raise (the first whose flag is not "true"), as
// its catalogue row; -1 when the hotel is complete.
int NaechstesGebaeude(brett::Hotel h);
