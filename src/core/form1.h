// The board window: the ring of fields with cars, buildings, owner labels and
// entrance places, and around it the status line, dice, buttons, cash and
// note boxes, with the sound players and timers the whole game uses.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/brett.h"
#include "core/katalog.h"
#include "platform/media.h"
#include "platform/ui.h"

// Controls made from the rows of a table, one a row, in row order.
template <class C>
class Reihe {
public:
    template <class Tabelle, class Name>
    Reihe(plat::Container* in, const Tabelle& zeilen, Name name) {
        for (const auto& z : zeilen) controls_.push_back(std::make_unique<C>(in, std::string(name(z))));
    }
    C& operator[](std::size_t i) const { return *controls_[i]; }
    std::size_t size() const { return controls_.size(); }

private:
    std::vector<std::unique_ptr<C>> controls_;
};

class Form1 : public plat::Form {
public:
    Form1();

    // ---- outside the board picture ----
    plat::Label Label1{this, "Label1"};
    plat::SSCommand WüButton{this, "WüButton", "Würfeln"};
    plat::SSCommand Fertig{this, "Fertig", "Fertig"};
    plat::PictureBox Picture7{this, "Picture7"};
    plat::PictureBox Picture8{this, "Picture8"};
    plat::SSCommand Command2{this, "Command2", "Besitzkarten"};
    plat::Label label9{this, "label9"};
    plat::Label Geldlabel{this, "Geldlabel"};
    plat::PictureBox Picture2{this, "Picture2"};
    plat::Label Label2{this, "Label2"};
    plat::Label Label4{this, "Label4"};
    plat::Label toteinG{this, "toteinG"};
    plat::Image Imagee{this, "Imagee"};
    plat::Image Pfeil{this, "Pfeil"};

    // The note boxes, each with its count button and its rising copy inside.
    plat::PictureBox g50{this, "g50"};
    plat::SSCommand k50{&g50, "k50"};
    plat::Image p50{&g50, "p50"};
    plat::PictureBox g100{this, "g100"};
    plat::SSCommand k100{&g100, "k100"};
    plat::Image p100{&g100, "p100"};
    plat::PictureBox g500{this, "g500"};
    plat::SSCommand k500{&g500, "k500"};
    plat::Image p500{&g500, "p500"};
    plat::PictureBox g1000{this, "g1000"};
    plat::SSCommand k1000{&g1000, "k1000"};
    plat::Image p1000{&g1000, "p1000"};
    plat::PictureBox g5000{this, "g5000"};
    plat::SSCommand k5000{&g5000, "k5000"};
    plat::Image p5000{&g5000, "p5000"};

    plat::SSCommand SSCommand1{this, "SSCommand1", "Beenden"};
    plat::SSCommand Command1{this, "Command1", "Eingänge Kaufen"};
    plat::SSCommand SSCommand2{this, "SSCommand2", "Geld Umtauschen"};
    plat::SSCommand SSCommand3{this, "SSCommand3", "Hilfe"};
    plat::CommandButton Command3{this, "Command3"};
    plat::CommandButton Command5{this, "Command5"};

    // ---- the board picture and what stands on it ----
    plat::PictureBox Picture1{this, "Picture1"};

    plat::Image Rathhaus{&Picture1, "Rathhaus"};
    plat::Image Bank{&Picture1, "Bank"};
    plat::Label Label6{&Picture1, "Label6"};

    // Entrance places, buildings and owner labels, made from the rows of
    // their tables (in row order) and named after them.
    Reihe<plat::Image> Eingangsbilder{&Picture1, brett::kEingangsplaetze, [](auto& p) { return p.bild; }};
    Reihe<plat::Image> Gebaeudebilder{&Picture1, katalog::kGebaeude, [](auto& g) { return g.bild; }};
    Reihe<plat::Label> Besitzerlabels{&Picture1, brett::kBesitzerLabels, [](auto& l) { return l.name; }};

    plat::Image Autor{&Picture1, "Autor"};
    plat::Image Autoe{&Picture1, "Autoe"};
    plat::Image Autob{&Picture1, "Autob"};
    plat::Image Autog{&Picture1, "Autog"};
    plat::Label Info{&Picture1, "Info"};

    // ---- timers ----
    plat::Timer Timer1{this, "Timer1", 100, false};
    plat::Timer Timer2{this, "Timer2", 100, false};
    plat::Timer Timer4{this, "Timer4", 0, false};
    plat::Timer Midi{this, "Midi", 60000, true};
    plat::Timer Timer3{this, "Timer3", 1, false};
    plat::Timer BauTimer{this, "BauTimer", 1, false};
    plat::Timer pfeilTimer{this, "pfeilTimer", 500, false};
    plat::Timer überfahR{this, "überfahR", 19, false};

    // ---- sound players ----
    plat::MMControl MMControl1{"MMControl1", this};
    plat::MMControl MMControl3{"MMControl3", this};
    plat::MMControl Hauscontrol1{"Hauscontrol1", this};
    plat::MMControl MMControl2{"MMControl2", this};
    plat::MMControl Trommel{"Trommel", this};
    plat::MMControl Kasse{"Kasse", this};

    // ---- tables over the members ----
    // Entrance place image by place number 2..52 (nullptr outside).
    std::array<plat::Image*, 53> eingangsplatz{};
    // Building image by catalogue row.
    std::array<plat::Image*, katalog::kAnzahlGebaeude> gebaeude{};
    // Owner label by hotel.
    std::array<plat::Label*, brett::kHotels> besitzerLabel{};
    // Note box, count button and rising copy by note index 0..4 (50 .. 5000).
    std::array<plat::PictureBox*, 5> notenBox{};
    std::array<plat::SSCommand*, 5> notenKnopf{};
    std::array<plat::Image*, 5> notenKopie{};

    // Building image by its name ("tajh"), or nullptr.
    plat::Image* gebaeudeBild(std::string_view name);
    // The car image by its letter 'g', 'e', 'r' or 'b'.
    plat::Image& auto_(char buchstabe);

    bool tippGezeigt = false;  // the car tip is shown while a button is held on a car

    // The assistant's bubble covers the status line in part: meanwhile the
    // line keeps its text to itself rather than show a piece of it beside the bubble.
    void statusVerdeckt(bool verdeckt);

private:
    void einrichten();  // the board set-up (Load)
    void musikWeiter();
    void zeigeTipp(plat::Image& autoBild, char buchstabe, double x, double y);
    void platziereTipp(plat::Image& autoBild, double x, double y);
};

// A window of a turn step (a field dialog, the payment dialog, an end screen)
// holds the board disabled from its Load to its Unload; the board is enabled
// again only when no hold is left. One declaration among the window's
// members does it all:  BrettHalt halt{*this};
class BrettHalt {
public:
    explicit BrettHalt(plat::Form& fenster);

private:
    plat::Hold hold_;
};

// The note values of the board's note boxes, in box order.
constexpr std::array<int, 5> kNotenwerte = {50, 100, 500, 1000, 5000};

// "Beenden": the assistant asks whether the game is to end (once: a question
// already waiting is not asked again).
void BeendenFragen();

// The text of the tip on a car: its driver's name and cash.
std::string AutoTippText(char buchstabe);

// Attaches the handlers of the other modules to the board (form1_module.cpp).
void verbindeModule(Form1& f);

// Switches on every building, owner label (with sample names) and entrance
// place, for a picture of the whole board.
void ZeigeAllesFuerBildschirmfoto(Form1& f);
