// The game state: every value of a running game, as plain globals that every
// window and procedure reads and writes directly. Money and counts are int
// (32-bit). Values that the game compares with "true" are texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/brett.h"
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
extern std::string GebautBoom, GebautBoomp;
extern std::string GebautFujih, GebautFujin1, GebautFujin2, GebautFujip;
extern std::string GebautPresih, GebautPresi1, GebautPresi2, GebautPresi3, GebautPresip;
extern std::string GebautLeth, GebautLetn1, GebautLetn2, GebautLetn3, GebautLetn4, GebautLetp;
extern std::string GebautRoyh, GebautRoyn1, GebautRoyn2, GebautRoyn3, GebautRoyp;
extern std::string GebautKikih, GebautKikin1, GebautKikin2, GebautKikin3, GebautKikin4, GebautKikip;
extern std::string GebautTajh, GebautTajn1, GebautTajn2, GebautTajp;
extern std::string GebautSafh, GebautSafn1, GebautSafn2, GebautSafp;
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

// The values of one car, by its letter 'g', 'e', 'r' or 'b' (capitals too).
struct AutoWerte {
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
AutoWerte Auto(char buchstabe);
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
