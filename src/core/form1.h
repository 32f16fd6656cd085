// The board window: the ring of fields with cars, buildings, owner labels and
// entrance places, and around it the status line, dice, buttons, cash and
// note boxes, with the sound players and timers the whole game uses.
#pragma once

#include <array>
#include <string>

#include "core/brett.h"
#include "platform/media.h"
#include "platform/ui.h"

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

    // Entrance places (index = place number; 0 and 1 unused).
    plat::Image Image2{&Picture1, "Image2"}, Image3{&Picture1, "Image3"},
        image4{&Picture1, "image4"}, Image5{&Picture1, "Image5"}, Image6{&Picture1, "Image6"},
        Image7{&Picture1, "Image7"}, Image8{&Picture1, "Image8"}, Image9{&Picture1, "Image9"},
        Image10{&Picture1, "Image10"}, Image11{&Picture1, "Image11"}, Image12{&Picture1, "Image12"},
        Image13{&Picture1, "Image13"}, Image14{&Picture1, "Image14"}, Image15{&Picture1, "Image15"},
        Image16{&Picture1, "Image16"}, Image17{&Picture1, "Image17"}, Image18{&Picture1, "Image18"},
        Image19{&Picture1, "Image19"}, Image20{&Picture1, "Image20"}, Image21{&Picture1, "Image21"},
        Image22{&Picture1, "Image22"}, Image23{&Picture1, "Image23"}, Image24{&Picture1, "Image24"},
        Image25{&Picture1, "Image25"}, Image26{&Picture1, "Image26"}, Image27{&Picture1, "Image27"},
        Image28{&Picture1, "Image28"}, Image29{&Picture1, "Image29"}, Image30{&Picture1, "Image30"},
        Image31{&Picture1, "Image31"}, Image32{&Picture1, "Image32"}, Image33{&Picture1, "Image33"},
        Image34{&Picture1, "Image34"}, Image35{&Picture1, "Image35"}, Image36{&Picture1, "Image36"},
        Image37{&Picture1, "Image37"}, Image38{&Picture1, "Image38"}, Image39{&Picture1, "Image39"},
        Image40{&Picture1, "Image40"}, Image41{&Picture1, "Image41"}, Image42{&Picture1, "Image42"},
        Image43{&Picture1, "Image43"}, Image44{&Picture1, "Image44"}, Image45{&Picture1, "Image45"},
        Image46{&Picture1, "Image46"}, Image47{&Picture1, "Image47"}, Image48{&Picture1, "Image48"},
        Image49{&Picture1, "Image49"}, Image50{&Picture1, "Image50"}, Image51{&Picture1, "Image51"},
        Image52{&Picture1, "Image52"};

    // Buildings, in the order of brett::kGebaeudeBilder.
    plat::Image Boom{&Picture1, "Boom"}, Boomp{&Picture1, "Boomp"};
    plat::Image fujih{&Picture1, "fujih"}, fujin1{&Picture1, "fujin1"},
        fujin2{&Picture1, "fujin2"}, fujip{&Picture1, "fujip"};
    plat::Image presih{&Picture1, "presih"}, presi1{&Picture1, "presi1"},
        presi2{&Picture1, "presi2"}, presi3{&Picture1, "presi3"}, Presip{&Picture1, "Presip"};
    plat::Image leth{&Picture1, "leth"}, letn1{&Picture1, "letn1"}, letn2{&Picture1, "letn2"},
        letn3{&Picture1, "letn3"}, letn4{&Picture1, "letn4"}, letp{&Picture1, "letp"};
    plat::Image royh{&Picture1, "royh"}, royn1{&Picture1, "royn1"}, royn2{&Picture1, "royn2"},
        royn3{&Picture1, "royn3"}, Royp{&Picture1, "Royp"};
    plat::Image kikih{&Picture1, "kikih"}, kikin1{&Picture1, "kikin1"},
        kikin2{&Picture1, "kikin2"}, kikin3{&Picture1, "kikin3"}, kikin4{&Picture1, "kikin4"},
        kikip{&Picture1, "kikip"};
    plat::Image tajh{&Picture1, "tajh"}, tajn1{&Picture1, "tajn1"}, tajn2{&Picture1, "tajn2"},
        tajp{&Picture1, "tajp"};
    plat::Image safh{&Picture1, "safh"}, safn1{&Picture1, "safn1"}, safn2{&Picture1, "safn2"},
        safp{&Picture1, "safp"};

    // Plot owners, in the order of brett::kBesitzerLabels.
    plat::Label Booml{&Picture1, "Booml"}, Fujil{&Picture1, "Fujil"},
        Presil{&Picture1, "Presil"}, Etoill{&Picture1, "Etoill"}, Royall{&Picture1, "Royall"},
        Waikikil{&Picture1, "Waikikil"}, Tajl{&Picture1, "Tajl"}, Safaril{&Picture1, "Safaril"};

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
    // Building image by index into brett::kGebaeudeBilder.
    std::array<plat::Image*, 36> gebaeude{};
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

private:
    void einrichten();  // the board set-up (Load)
    void musikWeiter();
    void zeigeTipp(plat::Image& autoBild, char buchstabe, double x, double y);
    void platziereTipp(plat::Image& autoBild, double x, double y);
};

// The note values of the board's note boxes, in box order.
constexpr std::array<int, 5> kNotenwerte = {50, 100, 500, 1000, 5000};

// The text of the tip on a car: its driver's name and cash.
std::string AutoTippText(char buchstabe);

// Attaches the handlers of the other modules to the board (form1_module.cpp).
void verbindeModule(Form1& f);

// Switches on every building, owner label (with sample names) and entrance
// place, for a picture of the whole board.
void ZeigeAllesFuerBildschirmfoto(Form1& f);
