// The new-game dialog: who plays, with which car, against how many computers,
// and the character files.
#pragma once

#include <optional>
#include <string>

#include "platform/media.h"
#include "platform/ui.h"

class Menu2 : public plat::Form {
public:
    Menu2();

    plat::Label Label1{this, "Label1"};
    plat::TextBox Text1{this, "Text1"};
    plat::Label Label2{this, "Label2"};
    plat::TextBox Text2{this, "Text2"};
    plat::Label Label3{this, "Label3"};
    plat::ListBox List1{this, "List1"};
    plat::Label Label5{this, "Label5"};
    plat::ListBox List2{this, "List2"};
    plat::Label Label6{this, "Label6"};
    plat::ListBox List3{this, "List3"};
    plat::Image klickl{this, "klickl"};
    plat::Image Picture1{this, "Picture1"};
    plat::Image klickr{this, "klickr"};
    plat::Label Label4{this, "Label4"};
    plat::FileListBox File1{this, "File1"};
    plat::Shape Shape1{this, "Shape1"};
    plat::Shape Shape2{this, "Shape2"};
    plat::CommandButton Command4{this, "Command4", "Charakter speichern"};
    plat::CommandButton Command3{this, "Command3", "Charakter laden"};
    plat::CommandButton Command5{this, "Command5", "Löschen"};
    plat::CommandButton Command1{this, "Command1", "Zurück"};
    plat::CommandButton Command2{this, "Command2", "Weiter"};
    plat::MMControl MMControl1{"MMControl1", this};

private:
    void laden();
    void zeigeBild();
    void naechstesBild();
    void vorigesBild();
    void schiebe(int twips);
    void zurueck();
    void weiter();
    void speichern();
    void charakterLaden();
    void loeschen();
    // The fourth line of a loaded file, kept as read until an arrow changes the picture.
    std::optional<std::string> gelesenNummer_;
    int schritte_ = 0;  // steps of the running slide
};
