#include "core/spielstand.h"

#include <initializer_list>

int GeldSpieler;
int Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000;
int GeldC1, GeldC2, GeldC3;
int KiGeld;
std::string RestBetrag;
int Uebernachtungskosten;
std::string BezahlterSchein;
bool Zwangskauf;
std::string AlterBesitzer;
int KaufFertig;
long long BankAusgezahlt, BankEingenommen;

int AmZug;
int KiZug;
int StoppGeplant;
int Augenzahl;
int WurfRohwert;
std::string WuerfelModus;
int BauWurf;
int SpielerBauWuerfel;
bool ErsteRundeBeendet;
int GegnerUebrig;
int SpielerRunden;
std::string AktSpieler;
int KiBauWuerfel;
bool BezahlenFertig;

std::string SpielerName;
std::string Spitzname;
std::string SpielerAuto;
std::string AutoSpielerG, AutoSpielerE, AutoSpielerR, AutoSpielerB;
int Schwierigkeit;
int CharakterNummer;
plat::Picture CharakterBild;
std::string CharakterPfad;
std::string Verlierer;
bool LetzterGegnerBankrott;

int StandG, StandE, StandR, StandB;
int PositionG, PositionE, PositionR, PositionB;
std::string FeldArtG, FeldArtE, FeldArtR, FeldArtB;
bool RathausPassiertG, RathausPassiertE, RathausPassiertR, RathausPassiertB;
bool BankPassiertG, BankPassiertE, BankPassiertR, BankPassiertB;
ProHotel EingangDieseRundeG, EingangDieseRundeE, EingangDieseRundeR, EingangDieseRundeB;
bool UeberfahrenG, UeberfahrenE, UeberfahrenR, UeberfahrenB;
plat::Image* UeberfahrBild;
int UeberfahrHoehe;
int UeberfahrTop;

std::string BesitzerBoom, BesitzerFuji, BesitzerPresi, BesitzerLet,
    BesitzerRoy, BesitzerKiki, BesitzerTaj, BesitzerSaf;
std::string Besitzkarte1, Besitzkarte2, Besitzkarte3, Besitzkarte4,
    Besitzkarte5, Besitzkarte6, Besitzkarte7, Besitzkarte8;
std::array<std::string, katalog::kAnzahlGebaeude> GebautFlag;
std::string BauHotel;
plat::Image* BauBild;
int BauHoehe;
int Kartenindex;
std::string FeldHotels;
std::string FeldHotel1, FeldHotel2;
bool KeinHauptgebaeude;
bool BauenKostenlos;

std::array<bool, kLetzterPlatz + 1> EingangBelegt;
std::array<std::string, kLetzterPlatz + 1> EingangBesitzer;
ProHotel EingangGekauft;
ProHotel EingangVoll;
std::array<int, brett::kHotels> KiEingangAnzahl;
bool EingangKostenlos;
int EingaengeGesamt;
plat::Image* EingangBild;
bool EingangBildBelegt;
std::string BesuchtesHotel;
std::string Gastgeber;

int AnzGrpA, AnzGrpB, AnzGrpC;
int KiGrundstuecke;
int KiGekauft;
bool ZufallJa;
int GeldStufe;

std::string Programmpfad;
bool KleineSchrift;
float BildschirmHoehe, BildschirmBreite;
std::array<SpielfeldZeile, 30> Spielfeld;
int Liednummer;
bool TraurigeMusik;
int SprechLaenge;

namespace {

std::string* const kBesitzer[brett::kHotels] = {
    &BesitzerBoom, &BesitzerFuji, &BesitzerPresi, &BesitzerLet,
    &BesitzerRoy, &BesitzerKiki, &BesitzerTaj, &BesitzerSaf};
std::string* const kKarten[8] = {
    &Besitzkarte1, &Besitzkarte2, &Besitzkarte3, &Besitzkarte4,
    &Besitzkarte5, &Besitzkarte6, &Besitzkarte7, &Besitzkarte8};

// What the reset stores. Values not listed here keep theirs across games:
// StoppGeplant, BezahlenFertig, TraurigeMusik, Liednummer, BauHotel, Gastgeber,
// BauenKostenlos, the four Ueberfahren flags and the squash record, Spielfeld,
// KleineSchrift, Schwierigkeit, Programmpfad and the screen size.
struct Wert { int* var; int wert; };
const Wert kGeld[] = {
    {&GeldSpieler, 12000}, {&GeldC1, 12000}, {&GeldC2, 12000}, {&GeldC3, 12000},
    {&Scheine50, 2}, {&Scheine100, 4}, {&Scheine500, 3}, {&Scheine1000, 5}, {&Scheine5000, 1},
};
int* const kZahlen[] = {
    &KiGeld, &Uebernachtungskosten, &KaufFertig,
    &AmZug, &KiZug, &Augenzahl, &WurfRohwert, &BauWurf, &SpielerBauWuerfel,
    &GegnerUebrig, &SpielerRunden, &KiBauWuerfel, &CharakterNummer,
    &StandG, &StandE, &StandR, &StandB, &PositionG, &PositionE, &PositionR, &PositionB,
    &BauHoehe, &Kartenindex, &EingaengeGesamt,
    &AnzGrpA, &AnzGrpB, &AnzGrpC, &KiGrundstuecke, &KiGekauft, &GeldStufe, &SprechLaenge,
};
bool* const kFlags[] = {
    &Zwangskauf, &ErsteRundeBeendet, &LetzterGegnerBankrott,
    &RathausPassiertG, &RathausPassiertE, &RathausPassiertR, &RathausPassiertB,
    &BankPassiertG, &BankPassiertE, &BankPassiertR, &BankPassiertB,
    &KeinHauptgebaeude, &EingangKostenlos, &EingangBildBelegt, &ZufallJa,
};
std::string* const kTexte[] = {
    &RestBetrag, &BezahlterSchein, &AlterBesitzer, &WuerfelModus, &AktSpieler,
    &SpielerName, &Spitzname, &SpielerAuto,
    &AutoSpielerG, &AutoSpielerE, &AutoSpielerR, &AutoSpielerB,
    &CharakterPfad, &Verlierer, &FeldArtG, &FeldArtE, &FeldArtR, &FeldArtB,
    &FeldHotels, &FeldHotel1, &FeldHotel2, &BesuchtesHotel,
};
ProHotel* const kHotelFlags[] = {
    &EingangDieseRundeG, &EingangDieseRundeE, &EingangDieseRundeR, &EingangDieseRundeB,
    &EingangGekauft, &EingangVoll,
};
plat::Image** const kBilder[] = {&BauBild, &EingangBild};

}  // namespace

void SpielZuruecksetzen() {
    for (const Wert& w : kGeld) *w.var = w.wert;
    for (int* v : kZahlen) *v = 0;
    for (bool* v : kFlags) *v = false;
    for (std::string* v : kTexte) v->clear();
    for (ProHotel* v : kHotelFlags) v->fill(false);
    for (plat::Image** v : kBilder) *v = nullptr;
    for (std::string* v : kBesitzer) v->clear();
    for (std::string* v : kKarten) v->clear();
    for (std::string& g : GebautFlag) g.clear();
    EingangBelegt.fill(false);
    for (std::string& s : EingangBesitzer) s.clear();
    KiEingangAnzahl.fill(0);
    BankAusgezahlt = BankEingenommen = 0;
    CharakterBild = plat::Picture();
}

AutoVerweise Auto(char b) {
    switch (b) {
    case 'e': case 'E':
        return {StandE, PositionE, FeldArtE, RathausPassiertE, BankPassiertE,
                EingangDieseRundeE, UeberfahrenE, AutoSpielerE, "autoe"};
    case 'r': case 'R':
        return {StandR, PositionR, FeldArtR, RathausPassiertR, BankPassiertR,
                EingangDieseRundeR, UeberfahrenR, AutoSpielerR, "autor"};
    case 'b': case 'B':
        return {StandB, PositionB, FeldArtB, RathausPassiertB, BankPassiertB,
                EingangDieseRundeB, UeberfahrenB, AutoSpielerB, "autob"};
    default:
        return {StandG, PositionG, FeldArtG, RathausPassiertG, BankPassiertG,
                EingangDieseRundeG, UeberfahrenG, AutoSpielerG, "autog"};
    }
}

int& GeldComputer(int nummer) {
    switch (nummer) {
    case 2: return GeldC2;
    case 3: return GeldC3;
    default: return GeldC1;
    }
}

int* GeldVonCode(std::string_view code) {
    if (code == "c1") return &GeldC1;
    if (code == "c2") return &GeldC2;
    if (code == "c3") return &GeldC3;
    return nullptr;
}

std::string& Besitzer(brett::Hotel h) { return *kBesitzer[h]; }

std::string& Besitzkarte(int slot) { return *kKarten[(slot >= 1 && slot <= 8) ? slot - 1 : 0]; }

std::string* Gebaut(std::string_view bild) {
    const int z = katalog::Zeile(bild);
    return z < 0 ? nullptr : &GebautFlag[z];
}

bool Steht(int zeile) { return zeile >= 0 && zeile < katalog::kAnzahlGebaeude && GebautFlag[zeile] == "true"; }

int NaechstesGebaeude(brett::Hotel h) {
    const katalog::HotelDaten& d = katalog::kHotelTabelle[h];
    for (int z = d.erstes; z < d.erstes + d.anzahl; ++z)
        if (!Steht(z)) return z;
    return -1;
}
