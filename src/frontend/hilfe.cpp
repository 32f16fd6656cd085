#include "frontend/hilfe.h"

#include <iterator>

#include "core/kern.h"

namespace {

constexpr const char* kZeilen[] = {
    "LUMBO ist ein Hotelspiel von Zelmor: Sie kaufen Grundstücke, bauen Hotels aus und lassen Ihre Gegner darin "
    "übernachten. Diese Hilfe erklärt die Regeln und jedes Feld des Spielbretts.",
    "Ziel des Spieles ist es, als Einziger auf dem Spielbrett übrig zu bleiben: Sammeln Sie Geld und treiben "
    "Sie Ihre Gegner in den Ruin.",
    "",
    "Grundprinzip des Erwerbs und Ausbau eines Hotels",
    "1. Kaufen Sie das Grundstück eines Hotels.",
    "2. Bauen Sie das Hauptgebäude.",
    "3. Kaufen Sie Eingänge oder bauen Sie Nebengebäude an.",
    "4. Kaufen Sie zuletzt den Freizeitpark.",
    "",
    "ANFANG DES SPIELES",
    "Sie beginnen mit 12000 DM. Drücken Sie \"WÜRFELN\" und dann \"STOP\": Ihr Auto fährt so viele Felder weit, "
    "wie der Würfel zeigt. Nach Ihrem Zug drücken Sie \"FERTIG\" und danach für jeden Gegner noch einmal "
    "\"FERTIG\", bis Sie wieder an der Reihe sind.",
    "",
    "-Kauffeld (Feld mit den Geldscheinen):",
    "Hier können Sie ein angrenzendes Grundstück kaufen. Ein Grundstück, das ein Gegner gekauft hat, können Sie "
    "ihm zum Zwangspreis abkaufen, solange noch kein Gebäude darauf steht. Der Zwangspreis ist meist der halbe "
    "Preis (Safari: 1000 DM statt 2500 DM); beide Preise stehen auf der Besitzkarte.",
    "",
    "-Baugenehmigungsfeld (Feld mit der Karte):",
    "Im Fenster der Baugenehmigung drücken Sie so oft \"HOTELS...\", bis das gewünschte Hotel erscheint, dann "
    "\"ANBAUEN\", und würfeln Sie. Der Würfel bestimmt den Preis: Rot heißt, diesmal wird nicht gebaut; Grün baut "
    "zum Preis auf der Besitzkarte; \"H\" baut gratis; die 2 verlangt den doppelten Preis. Wer nicht bezahlen "
    "kann, hat verloren, also sehen Sie vorher auf der Besitzkarte nach (\"BESITZKARTEN\"). Für den Freizeitpark "
    "wird nicht gewürfelt: Er kostet immer den Preis auf der Besitzkarte.",
    "",
    "-Eingang kostenlos",
    "Siehe \"Eingänge Kaufen\": Hier bekommen Sie einen Eingang geschenkt.",
    "",
    "-Bauphase Kostenlos",
    "Sie bauen die nächste Baustufe oder den Freizeitpark eines Ihrer Hotels gratis.",
    "",
    "-Bank",
    "Einmal in jeder Runde, wenn Ihr Auto an der Bank vorbeikommt, bekommen Sie 2000 DM, "
    "von Ihrer zweiten Runde an.",
    "",
    "-Rathaus",
    "Jedes Mal, wenn Ihr Auto am Rathaus vorbeikommt, dürfen Sie in der folgenden Runde für jedes Hotel einen "
    "Eingang kaufen.",
    "",
    "-Eingänge Kaufen:",
    "Drücken Sie \"EINGÄNGE KAUFEN\" und wählen Sie das Hotel (es braucht ein Hauptgebäude): Alle seine "
    "Eingangsplätze erscheinen. Ziehen Sie den Eingang, auf den der blinkende Pfeil zeigt, auf einen Platz. "
    "Gekaufte Eingänge sind grün, mögliche blau. Zwei Eingänge dürfen sich nie gegenüberliegen. Pro Hotel und "
    "Runde dürfen Sie einen Eingang kaufen, außer auf dem Feld \"Eingang kostenlos\". Die Preise stehen auf den "
    "Besitzkarten.",
    "",
    "-Besitzkarten",
    "Mit \"BESITZKARTEN\" blättern Sie durch die Besitzkarten aller Hotels.",
    "",
    "-Miete",
    "Hält ein Auto vor dem Eingang eines Gegners, muss es dort übernachten: Der Würfel entscheidet, wie viele "
    "Nächte, und der Preis pro Nacht steigt mit den Gebäuden des Hotels.",
    "",
    "Tipps:",
    "- Mit \"GELD UMTAUSCHEN\" wechseln Sie Ihre Geldscheine.",
    "- Devuzo, der Assistent, hält Sie immer auf dem Laufenden.",
    "- Bauen Sie auf jedem Grundstück ein Hauptgebäude, dann kann es Ihnen niemand mehr zwangsweise abkaufen.",
    "- Ein Klick auf den Pokal im Menü zeigt die Bestenliste.",
};

}  // namespace

const std::string& Hilfetext() {
    static const std::string text = [] {
        std::string t;
        for (std::size_t i = 0; i < std::size(kZeilen); ++i) t += (i ? "\r\n" : "") + std::string(kZeilen[i]);
        return t;
    }();
    return text;
}

frmHilfe::frmHilfe() : plat::Form("frmHilfe") {
    setCaption("Hilfe");
    setBorderStyle(0);
    setBackColor(plat::rgb(224, 224, 224));
    move(0, 0, 9600, 7200);
    setWindowState(2);

    Label1.move(3240, 0, 3972, 612);
    Label1.setCaption("Hilfe zu LUMBO");
    Label1.setFont({"Bookman Old Style", 19.8, true, false, true});
    Label1.setBackStyle(0);
    Text6.move(120, 600, 9492, 6372);
    Text6.setLocked(true);
    Text6.setScrollBars(2);
    Text6.setBorderStyle(0);
    Text6.setBackColor(plat::rgb(0, 192, 192));
    Text6.setFont({"MS Sans Serif", 9.6});
    Text6.setText(Hilfetext());
    Command1.move(-120, 6960, 9732, 192);

    onLoad = [this] {
        if (KleineSchrift) FormAnpassen(*this, 2);
    };
    Command1.onClick = [] { plat::unload<frmHilfe>(); };
}
