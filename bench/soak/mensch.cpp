#include "mensch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/kern.h"
#include "fields/bezahlen.h"
#include "fields/dienste.h"
#include "frontend/intro.h"
#include "frontend/menu.h"
#include "immer_fertig.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace soak {

using immer_fertig::fenster;
using plat::testing::clickable;

namespace {

template <class C>
C* teil(plat::Form* f, const std::string& name) {
    return f ? dynamic_cast<C*>(f->find(name)) : nullptr;
}

Form1* brett() {
    Form1* b = plat::loaded<Form1>();
    return b && b->isShown() ? b : nullptr;
}

const char* const kNamen[] = {"Anna", "Jürgen", "Dr. Ölbaum", "Zoë", "Maximilian von Hohenstein", "Bo", "Ute"};

// The exchanges the window allows.
struct Tausch {
    int gib, bekomme;
};
constexpr std::array<Tausch, 7> kTausch = {{
    {100, 50}, {500, 50}, {500, 100}, {1000, 500}, {1000, 100}, {5000, 500}, {5000, 1000}}};

int Anzahl(int wert) {
    const int* n = ScheinAnzahl(std::to_string(wert));
    return n ? *n : 0;
}

// The exchange that brings him closer to paying rest: the smallest note he
// holds above it, changed into the largest notes not above it (or the
// smallest there are).
const Tausch* Wechselgeld(int rest) {
    int note = 0;
    for (int w : kNotenwerte)
        if (w > rest && Anzahl(w) > 0) {
            note = w;
            break;
        }
    const Tausch* beste = nullptr;
    for (const Tausch& t : kTausch) {
        if (t.gib != note) continue;
        const bool passt = t.bekomme <= rest;
        if (!beste || (passt && (beste->bekomme > rest || t.bekomme > beste->bekomme)) ||
            (!passt && beste->bekomme > rest && t.bekomme < beste->bekomme))
            beste = &t;
    }
    return beste;
}

void waehle(plat::ComboBox& c, const std::string& text) {
    for (int i = 0; i < c.listCount(); ++i)
        if (c.list(i) == text) c.setListIndex(i);
}

// The plot price a money-field button offers, by its caption.
int Preis(const std::string& aufschrift) {
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle)
        if (aufschrift.rfind(std::string(h.name) + " ", 0) == 0)
            return aufschrift.ends_with("Zwangskaufen") ? h.zwangspreis : h.grundpreis;
    return 0;
}

}  // namespace

Mensch::Mensch(std::uint64_t seed) : zufall_(seed) {
    zahler_.onTimer = [this] { naechteZahlen(); };
    auto p = [this](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(zufall_); };
    t_.kaufen = p(0.2, 1.0);
    t_.bauen = p(0.2, 1.0);
    t_.eingang = p(0.1, 0.9);
    t_.tauschen = p(0.0, 0.15);
    t_.karten = p(0.0, 0.05);
    t_.beenden = p(0.0, 0.01);
    t_.vorsichtig = zieh(0.8);
    gegner_ = 1 + zahl(3);
    schwierigkeit_ = 1 + zahl(3);
    farbe_ = zahl(4);
    dpi_ = zieh(0.25) ? 120 : 96;
    // A share of strong seats: one computer with the human's start money,
    // and a human who buys, builds and places entrances whenever he can
    // spare the money, so that wins, the score and the list of the best
    // come often.
    if (zieh(0.3)) {
        t_.stark = t_.vorsichtig = true;
        t_.kaufen = t_.bauen = 1.0;
        t_.eingang = 0.9;
        gegner_ = schwierigkeit_ = 1;
    }
}

bool Mensch::zieh(double p) { return std::uniform_real_distribution<double>(0, 1)(zufall_) < p; }
int Mensch::zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

void Mensch::denken() { plat::clock::advance(50 * (1 + zahl(8))); }

void Mensch::merke(std::string was) {
    if (protokoll_.size() >= 60) protokoll_.pop_front();
    protokoll_.push_back(std::to_string(plat::now()) + " ms: " + std::move(was));
    if (mitschreiben_) std::fprintf(stderr, "%s\n", protokoll_.back().c_str());
}

bool Mensch::klick(plat::Control& c, const std::string& was, Handlung h, const std::string& text, int wert) {
    if (!clickable(c)) return false;
    merke(was);
    if (orakel_ && h != Handlung::Keine) orakel_->handlung(h, text, wert);
    plat::testing::click(c);
    denken();
    return true;
}

std::string Mensch::aufstellung() const {
    static const char* const kFarbe[] = {"red", "green", "blue", "yellow"};
    return std::to_string(gegner_) + " computers, difficulty " + std::to_string(schwierigkeit_) + ", " +
           kFarbe[farbe_] + " car, " + std::to_string(dpi_) + " dpi" + (t_.stark ? ", strong" : t_.vorsichtig ? ", careful" : ", bold");
}

bool Mensch::anfangen() {
    plat::testing::setDpi(dpi_);
    plat::stage::show();
    plat::the<Intro>().show();
    // The intro is watched to its end or cut short by a click.
    const int bis = zieh(0.5) ? 9600 : 50 * zahl(180);
    for (int t = 0; t < bis && plat::isLoaded<Intro>(); t += 50) plat::clock::advance(50);
    if (Intro* i = plat::loaded<Intro>()) klick(*i, "Intro: a click");
    auto warte = [](const char* name) {
        for (int t = 0; t < 20000 && !fenster(name); t += 50) plat::clock::advance(50);
        return fenster(name) != nullptr;
    };
    if (!warte("Menu")) return false;
    auto* neu = teil<plat::Image>(fenster("Menu"), "Spieln");
    if (!neu || !klick(*neu, "Menu: Neues Spiel") || !warte("Menu2")) return false;

    plat::Form* d = fenster("Menu2");
    auto* name = teil<plat::TextBox>(d, "Text1");
    auto* spitz = teil<plat::TextBox>(d, "Text2");
    if (name && zieh(0.9)) plat::testing::typeText(*name, kNamen[zahl(std::size(kNamen))]);
    if (spitz && zieh(0.3)) plat::testing::typeText(*spitz, "Spitz");
    for (int n = zahl(3); n > 0; --n)
        if (auto* pfeil = teil<plat::Image>(d, zieh(0.5) ? "klickr" : "klickl")) klick(*pfeil, "Menu2: a picture");
    const std::pair<const char*, int> listen[] = {{"List1", farbe_}, {"List2", gegner_ - 1}, {"List3", schwierigkeit_ - 1}};
    for (const auto& [liste, eintrag] : listen)
        if (auto* l = teil<plat::ListBox>(d, liste)) l->setListIndex(eintrag);
    auto* weiter = teil<plat::CommandButton>(d, "Command2");
    if (!weiter || !klick(*weiter, "Menu2: Weiter (" + aufstellung() + ")")) return false;
    return brett() != nullptr;
}

void Mensch::schritt() {
    for (auto it = versuche_.begin(); it != versuche_.end();)
        it = fenster(it->first.c_str()) ? std::next(it) : versuche_.erase(it);
    if (antworten() || endfenster() || kartenfenster() || tauschfenster() || felddialog() || platzieren() ||
        scheineZahlen() || wuerfel())
        return;
    plat::clock::advance(50);
}

// The nights: he casts the die, stops it once it shows a face, reads off what
// he owes and pays.
void Mensch::naechteZahlen() {
    plat::Form* d = fenster("Bezahlen");
    if (!d) return;
    auto* wuerfel = teil<plat::SSCommand>(d, "würfeln");
    auto* zahlen = teil<plat::SSCommand>(d, "SSCommand1");
    if (wuerfel && clickable(*wuerfel)) {
        merke("Bezahlen: " + wuerfel->caption());
        plat::testing::click(*wuerfel);
        return;
    }
    if (!zahlen || !clickable(*zahlen)) return;
    auto* zeile = teil<plat::Label>(d, "Label1");
    const std::string text = zeile ? zeile->caption() : "";
    const long long betrag = ZahlNach(text, "Sie müssen ");
    if (orakel_) orakel_->naechte(int(ZahlNach(text, "Sie haben ")), int(betrag));
    if (pleitePflanzen_ && betrag >= 0 && GeldSpieler >= betrag) {
        pleitePflanzen_ = false;
        pleiteGepflanzt_ = true;
        merke("the soak declares him bankrupt at " + std::to_string(betrag) + " DM he can pay");
        SpielerBankrott("Spieler", int(betrag));
        plat::unload<Bezahlen>();
        return;
    }
    merke("Bezahlen: pays (\"" + text + "\")");
    plat::testing::click(*zahlen);
}

// The quit question: he never means it.
bool Mensch::antworten() {
    auto* nein = teil<plat::CommandButton>(fenster("Sprech"), "Command2");
    return nein && nein->visible() && klick(*nein, "Sprech: Nein");
}

bool Mensch::endfenster() {
    if (plat::Form* v = fenster("Verloren")) {
        auto* lachen = teil<plat::SSCommand>(v, "SSCommand1");
        if (lachen && versuche_["Verloren"]++ == 0 && zieh(0.3) && klick(*lachen, "Verloren: Auslachen")) return true;
        auto* weiter = teil<plat::SSCommand>(v, "SSCommand3");
        if (weiter && klick(*weiter, "Verloren: Weiter")) return true;
        plat::clock::advance(50);
        return true;
    }
    if (plat::Form* g = fenster("Gewinn")) {
        // The fireworks for a while, then back to the menu.
        const int n = versuche_["Gewinn"]++;
        auto* feuer = teil<plat::SSCommand>(g, "SSCommand2");
        if (n < 2 && feuer && zieh(0.5) && klick(*feuer, "Gewinn: " + feuer->caption())) {
            plat::clock::advance(1000 + 100 * zahl(30));
            return true;
        }
        auto* menue = teil<plat::SSCommand>(g, "SSCommand1");
        if (menue && klick(*menue, "Gewinn: Menü")) return true;
        plat::clock::advance(50);
        return true;
    }
    return false;
}

// The card viewer: a card or two, then closed; while it slides out he plays on.
bool Mensch::kartenfenster() {
    plat::Form* k = fenster("Karten");
    if (!k) return false;
    const int n = versuche_["Karten"]++;
    if (n < 3) {
        auto* b = teil<plat::Image>(k, zieh(0.5) ? "Image1" : "Image2");
        return b && klick(*b, "Karten: another card");
    }
    auto* zu = teil<plat::Image>(k, "Image3");
    return n == 3 && zu && klick(*zu, "Karten: close");
}

bool Mensch::tauschfenster() {
    plat::Form* e = fenster("Exchange");
    if (!e) return false;
    auto* gib = teil<plat::ComboBox>(e, "Combo1");
    auto* bekomme = teil<plat::ComboBox>(e, "Combo2");
    auto* ok = teil<plat::CommandButton>(e, "Command1");
    auto* ab = teil<plat::CommandButton>(e, "Command2");
    if (!gib || !bekomme || !ok || !ab) return false;
    const int n = versuche_["Exchange"]++;
    const int rest = OffenerRest();
    const Tausch* t = rest > 0 ? Wechselgeld(rest) : nullptr;
    if (!t && n < 2 && !zieh(0.15)) {
        // A change for no need: mostly one he can make, sometimes one the
        // window refuses or a note he does not hold.
        std::vector<const Tausch*> moeglich;
        for (const Tausch& m : kTausch)
            if (Anzahl(m.gib) > 0) moeglich.push_back(&m);
        static constexpr Tausch kFalsch[] = {{100, 500}, {5000, 50}, {1000, 50}};
        if (!moeglich.empty() && zieh(0.8)) t = moeglich[zahl(int(moeglich.size()))];
        else if (zieh(0.5)) t = &kTausch[zahl(int(kTausch.size()))];
        else t = &kFalsch[zahl(3)];
    }
    if (!t || n >= 3) return klick(*ab, "Exchange: Abbrechen");
    waehle(*gib, std::to_string(t->gib));
    waehle(*bekomme, std::to_string(t->bekomme));
    ++tausche_;
    return klick(*ok, "Exchange: " + std::to_string(t->gib) + " into " + std::to_string(t->bekomme));
}

bool Mensch::felddialog() {
    if (plat::Form* d = fenster("geldfeld")) {
        std::vector<plat::SSCommand*> angebot;
        for (const char* k : {"SSCommand1", "SSCommand2"})
            if (auto* b = teil<plat::SSCommand>(d, k); b && clickable(*b)) angebot.push_back(b);
        if (!angebot.empty() && versuche_["geldfeld"]++ < 2 && zieh(t_.kaufen)) {
            plat::SSCommand* b = angebot[zahl(int(angebot.size()))];
            if (!t_.vorsichtig || GeldSpieler >= Preis(b->caption()) + 3000)
                return klick(*b, "geldfeld: " + b->caption(), Handlung::Kaufen, b->caption());
        }
        auto* nichts = teil<plat::SSCommand>(d, "SSCommand3");
        return nichts && klick(*nichts, "geldfeld: Nichts Kaufen");
    }
    if (plat::Form* d = fenster("Baufeld")) {
        auto* karte = teil<plat::Label>(d, "Label1");
        auto* hotels = teil<plat::CommandButton>(d, "Command3");
        auto* anbauen = teil<plat::SSCommand>(d, "Command9");
        auto* nichts = teil<plat::CommandButton>(d, "Command2");
        int& n = versuche_["Baufeld"];
        if (n == 0 && !zieh(t_.bauen)) n = 100;
        ++n;
        if (hotels && n <= 1 + zahl(4) && klick(*hotels, "Baufeld: Hotels...")) return true;
        if (anbauen && karte && n < 8 && clickable(*anbauen)) {
            const katalog::HotelDaten* h = katalog::HotelVonKarte(karte->caption());
            const int zeile = h ? NaechstesGebaeude(h->hotel) : -1;
            const int preis = zeile >= 0 ? katalog::kGebaeude[zeile].preis : 0;
            if (!t_.vorsichtig || GeldSpieler >= 2 * preis + 3000)
                return klick(*anbauen, "Baufeld: Anbauen " + karte->caption(), Handlung::Anbauen, karte->caption());
        }
        return nichts && klick(*nichts, "Baufeld: Nichts Anbauen");
    }
    // The free building phase and the entrance dialog: one of his hotels,
    // mostly, or the cancel button.
    for (const auto& [name, abbrechen] : {std::pair{"Bauphase", "Command1"}, std::pair{"eingang", "SSCommand9"}}) {
        plat::Form* d = fenster(name);
        if (!d) continue;
        std::vector<plat::SSCommand*> hotels;
        for (int i = 1; i <= 8; ++i)
            if (auto* b = teil<plat::SSCommand>(d, "SSCommand" + std::to_string(i)); b && clickable(*b))
                hotels.push_back(b);
        if (!hotels.empty() && versuche_[name]++ < 2 && zieh(0.85)) {
            plat::SSCommand* b = hotels[zahl(int(hotels.size()))];
            const Handlung h = std::string_view(name) == "eingang" ? Handlung::EingangWahl : Handlung::Bauphase;
            return klick(*b, std::string(name) + ": " + b->caption(), h, b->caption());
        }
        auto* ab = teil<plat::SSCommand>(d, abbrechen);
        return ab && klick(*ab, std::string(name) + ": Abbrechen");
    }
    return false;
}

// The armed entrance: the token dragged over a place or two and dropped,
// mostly where it may stand, sometimes where it may not or beside the places.
bool Mensch::platzieren() {
    Form1* b = brett();
    if (!b || b->Imagee.dragMode() != 1 || !clickable(b->Imagee)) return false;
    std::vector<int> gezeigt, frei;
    for (int n = brett::kErsterPlatz; n <= brett::kLetzterPlatz; ++n) {
        if (!b->eingangsplatz[n]->visible()) continue;
        gezeigt.push_back(n);
        if (brett::Platzierbar(n, EingangBelegt)) frei.push_back(n);
    }
    std::vector<plat::Control*> weg;
    for (int k = zahl(3); k > 0 && !gezeigt.empty(); --k) weg.push_back(b->eingangsplatz[gezeigt[zahl(int(gezeigt.size()))]]);
    std::string ziel;
    if (!frei.empty() && zieh(0.85)) {
        const int n = frei[zahl(int(frei.size()))];
        weg.push_back(b->eingangsplatz[n]);
        ziel = "place " + std::to_string(n);
    } else if (!gezeigt.empty() && zieh(0.5)) {
        const int n = gezeigt[zahl(int(gezeigt.size()))];
        weg.push_back(b->eingangsplatz[n]);
        ziel = "place " + std::to_string(n) + " (taken or facing one)";
    } else {
        weg.push_back(&b->Picture1);
        ziel = "the board beside the places";
    }
    merke("drags the entrance onto " + ziel);
    if (orakel_) orakel_->handlung(Handlung::Ablegen);
    plat::testing::drag(b->Imagee, weg);
    denken();
    return true;
}

// A plot paid note by note: the largest note that fits, or change from the
// exchange when none does; now and then a note too large.
bool Mensch::scheineZahlen() {
    Form1* b = brett();
    const int rest = OffenerRest();
    if (!b || rest <= 0 || fenster("Exchange")) return false;
    for (int i = int(kNotenwerte.size()) - 1; i >= 0; --i) {
        const int w = kNotenwerte[i];
        const bool falsch = w > rest && zieh(0.03);
        if ((w > rest && !falsch) || Anzahl(w) <= 0 || !clickable(*b->notenBox[i])) continue;
        plat::Control& wo = zieh(0.3) ? static_cast<plat::Control&>(*b->notenKnopf[i]) : *b->notenBox[i];
        if (klick(wo, "pays a note of " + std::to_string(w) + " of " + std::to_string(rest), Handlung::Schein, {}, w)) {
            plat::clock::advance(300);  // the note rises
            return true;
        }
    }
    plat::Control& tausch = zieh(0.5) ? static_cast<plat::Control&>(b->Picture2) : b->SSCommand2;
    if (klick(tausch, "opens the exchange for change of " + std::to_string(rest))) return true;
    return false;
}

bool Mensch::wuerfel() {
    Form1* b = brett();
    if (!b) return false;
    plat::SSCommand& knopf = b->WüButton;
    if (clickable(knopf) && knopf.caption() == "Stopp") {
        if (zieh(0.3)) {
            plat::clock::advance(100);
            return true;
        }
        if (WuerfelModus == "s") return klick(knopf, "stops the building die", Handlung::Bauwurf);
        return klick(knopf, "stops the die", Handlung::Wurf);
    }
    if (clickable(knopf) && knopf.caption() == "Würfeln") {
        if (WuerfelModus == "s") return klick(knopf, "throws the building die");
        if (nebenbei()) return true;
        ++wuerfe_;
        return klick(knopf, "throws the die (turn " + std::to_string(wuerfe_) + ")");
    }
    if (clickable(b->Fertig)) {
        if (nebenbei()) return true;
        return klick(b->Fertig, "Fertig");
    }
    return false;
}

// What he may think of before he throws or ends a turn, each once there.
bool Mensch::nebenbei() {
    Form1* b = brett();
    if (!b) return false;
    const int punkt = wuerfe_ * 8 + AmZug * 2 + (clickable(b->Fertig) ? 1 : 0);
    if (punkt != zugpunkt_) {
        zugpunkt_ = punkt;
        gezogen_.clear();
    }
    auto einmal = [&](const char* was, double p) { return gezogen_.insert(was).second && zieh(p); };
    const bool kaufbar = b->Command1.font3D() == 2;
    if (einmal("eingang", kaufbar ? t_.eingang : 0.02) &&
        klick(b->Command1, "Eingänge Kaufen", Handlung::EingangKnopf))
        return true;
    if (einmal("tauschen", t_.tauschen) &&
        klick(zieh(0.5) ? static_cast<plat::Control&>(b->Picture2) : b->SSCommand2, "opens the exchange"))
        return true;
    if (einmal("karten", t_.karten) && klick(b->Command2, "Besitzkarten")) return true;
    if (einmal("beenden", t_.beenden) && klick(b->SSCommand1, "Beenden")) return true;
    return false;
}

}  // namespace soak
