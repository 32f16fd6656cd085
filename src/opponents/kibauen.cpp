// A computer's building step: a leisure park is bought outright, any other
// building goes by the computer's building die.
#include "fields/dienste.h"
#include "opponents/intern.h"

namespace {

enum Wurf { Normal = 1, Doppelt = 2, Nichts = 3, Gratis = 4 };

// Payments here change only KiGeld; KiBauen writes the result back to the mover's cash afterwards.
void Ausfuehren(const KiSpieler& ki, int zeile) {
    const katalog::Gebaeude& g = katalog::kGebaeude[zeile];
    const std::string wer = "Der Computer " + std::to_string(ki.nummer());
    if (g.stufe == katalog::Park) {
        if (KiGeld < g.kiMindest) return;
        ki.zahltBank(g.kiPreis);
        KiErrichten(zeile, wer + " kauft seinen Freizeitpark");
        return;
    }
    KiBauWuerfel = KiBauwuerfel();
    switch (KiBauWuerfel) {
    case Normal:
        if (KiGeld < g.kiMindest) return;
        ki.zahltBank(g.kiPreis);
        KiErrichten(zeile, wer + " kauft ein neues Gebäude.");
        return;
    case Doppelt: {
        const int doppelt = 2 * g.kiPreis;
        // Cash just equal to the double price is not enough.
        if (KiGeld <= doppelt) {
            // The failed payment leaves KiGeld untouched. With a kiPreis of 500 the double price
            // is 1000: cash of 1000 ends here, 1001 pays and keeps 1.
            SpielerBankrott(std::to_string(ki.nummer()), doppelt);
            return;
        }
        ki.zahltBank(doppelt);
        KiErrichten(zeile, wer + " muss ein neues Gebäude doppelt bezahlen.");
        return;
    }
    case Gratis:
        KiErrichten(zeile, wer + " bekommt ein neues Gebäude gratis!");
        return;
    default:
        AssistentSagt("", 0);
        return;
    }
}

}  // namespace

void KiErrichten(int zeile, const std::string& text) {
    // Without a loaded board BauBild keeps its former value, and the row is still marked built.
    if (Form1* f = plat::loaded<Form1>()) BauBild = f->gebaeude[zeile];
    StarteBauAnimation("comp");
    GebautFlag[zeile] = "true";
    AssistentSagt(text, 0);
}

// KiGeld must already hold the mover's cash: it is not loaded here, yet it is written back even
// when the code yields no row and nothing was built.
void KiBauen(const std::string& code) {
    const KiSpieler ki;
    if (!ki) return;
    const int zeile = katalog::ZeileVonCode(code);
    if (zeile >= 0) Ausfuehren(ki, zeile);
    ki.geldZurueck();
}
