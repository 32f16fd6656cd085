#include "frontend/menu2.h"

#include "core/assistent.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "core/sprech.h"
#include "support/spiel_fixture.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace {

const std::string kGruss =
    ", ich bin Devuzo, der Assistent von Lumbo. Ich helfe dir gerne weiter und ich berichte dir was läuft.";

class NeuesSpiel : public FensterTest {
protected:
    Menu2& dialog() {
        Menu2& d = plat::the<Menu2>();
        d.show();
        return d;
    }
    void weiter() { plat::testing::click(dialog().Command2); }
};

TEST_F(NeuesSpiel, OpensWithTheFirstEntriesAndPicture153) {
    Menu2& d = dialog();
    EXPECT_EQ(d.List1.listIndex(), 0);
    EXPECT_EQ(d.List2.listIndex(), 0);
    EXPECT_EQ(d.List3.listIndex(), 0);
    EXPECT_EQ(CharakterNummer, 153);
    EXPECT_FALSE(d.Picture1.picture().isNull());
}

// Each list shows two whole rows, on either screen, also once scrolled to its last entry.
TEST_F(NeuesSpiel, ListsShowTwoWholeRows) {
    using Zeilen = std::vector<std::string>;
    plat::stage::show();  // a list lays out its rows once on screen
    for (const int dpi : {96, 120}) {
        plat::unload<Menu2>();
        plat::DoEvents();
        plat::testing::setDpi(dpi);
        KleineSchrift = dpi == 96;
        Menu2& d = dialog();
        plat::DoEvents();
        EXPECT_EQ(plat::testing::shownRows(d.List1), (Zeilen{"Rot", "Grün"})) << dpi;
        EXPECT_EQ(plat::testing::shownRows(d.List2), (Zeilen{"1", "2"})) << dpi;
        EXPECT_EQ(plat::testing::shownRows(d.List3), (Zeilen{"Putzfrau", "Hotelleiter"})) << dpi;
        d.List3.setListIndex(2);
        plat::DoEvents();
        EXPECT_EQ(plat::testing::shownRows(d.List3), (Zeilen{"Hotelleiter", "Topmanager"})) << dpi;
    }
    plat::testing::setDpi(96);
}

TEST_F(NeuesSpiel, ArrowsCycleThroughTheFifteenPictures) {
    Menu2& d = dialog();
    for (int erwartet : {154, 155, 141}) {
        plat::testing::click(d.klickr);
        EXPECT_EQ(CharakterNummer, erwartet);
    }
    plat::testing::click(d.klickl);
    EXPECT_EQ(CharakterNummer, 155);
    plat::testing::click(d.klickl);
    EXPECT_EQ(CharakterNummer, 154);
    plat::testing::mouseMove(d.klickl);
    EXPECT_EQ(d.klickl.borderStyle(), 1);
    plat::testing::mouseMove(d.Picture1);
    EXPECT_EQ(d.klickl.borderStyle(), 0);
}

// Which car each computer drives and which cars stay in the garage, for every
// colour and number of computers (the turn engine moves them by the same seating).
TEST_F(NeuesSpiel, WeiterGivesTheCarsToTheComputers) {
    struct Farbe {
        const char* spielerAuto;
        char c1, c2, c3;
    };
    const Farbe farben[] = {
        {"autor", 'g', 'b', 'e'}, {"autoe", 'g', 'b', 'r'}, {"autob", 'g', 'e', 'r'}, {"autog", 'b', 'e', 'r'}};
    for (int farbe = 0; farbe < 4; ++farbe) {
        for (int gegner = 1; gegner <= 3; ++gegner) {
            SCOPED_TRACE(std::to_string(farbe) + "/" + std::to_string(gegner));
            Menu2& d = dialog();
            d.List1.setListIndex(farbe);
            d.List2.setListIndex(gegner - 1);
            weiter();
            ASSERT_FALSE(plat::isLoaded<Menu2>());
            const Farbe& f = farben[farbe];
            EXPECT_EQ(SpielerAuto, f.spielerAuto);
            EXPECT_EQ(GegnerUebrig, gegner);
            const char wagen[3] = {f.c1, f.c2, f.c3};
            Form1& brett = plat::the<Form1>();
            for (char auto_ : std::string_view("gerb")) {
                std::string erwartet;
                bool sichtbar = true;
                for (int k = 0; k < 3; ++k)
                    if (wagen[k] == auto_) {
                        erwartet = k < gegner ? "c" + std::to_string(k + 1) : "";
                        sichtbar = k < gegner;
                    }
                EXPECT_EQ(Auto(auto_).AutoSpieler, erwartet) << auto_;
                EXPECT_EQ(brett.auto_(auto_).visible(), sichtbar) << auto_;
            }
            TearDown();
            SetUp();
        }
    }
}

TEST_F(NeuesSpiel, SurplusCarsAsThePlayerSeesThem) {
    // Two computers: green hidden when the human drives red, otherwise red.
    // One computer: also blue (human red or green) or green (human blue or yellow).
    Menu2& d = dialog();
    d.List1.setListIndex(3);
    d.List2.setListIndex(0);
    weiter();
    EXPECT_EQ(AutoSpielerB, "c1");
    EXPECT_FALSE(plat::the<Form1>().Autoe.visible());
    EXPECT_FALSE(plat::the<Form1>().Autor.visible());
    EXPECT_TRUE(plat::the<Form1>().Autob.visible());
    EXPECT_TRUE(plat::the<Form1>().Autog.visible());
}

TEST_F(NeuesSpiel, NamesDifficultyAndTheGreeting) {
    struct Fall {
        const char* name;
        const char* spitzname;
        int stufe;
        const char* erwarteterName;
        const char* erwarteterSpitzname;
        int geld;
    };
    const Fall faelle[] = {
        {"", "", 0, "Spieler 1", "Spieler 1", 12000},
        {"Jürgen", "", 1, "Jürgen", "Jürgen", 20000},
        {"Jürgen", "Jüri", 2, "Jürgen", "Jüri", 30000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwarteterSpitzname);
        Menu2& d = dialog();
        d.Text1.setText(f.name);
        d.Text2.setText(f.spitzname);
        d.List3.setListIndex(f.stufe);
        weiter();
        EXPECT_EQ(SpielerName, f.erwarteterName);
        EXPECT_EQ(Spitzname, f.erwarteterSpitzname);
        EXPECT_EQ(Schwierigkeit, f.stufe + 1);
        EXPECT_EQ(GeldC1, f.geld);
        EXPECT_EQ(GeldC2, f.geld);
        EXPECT_EQ(GeldC3, f.geld);
        EXPECT_TRUE(plat::the<Form1>().isShown());
        EXPECT_TRUE(plat::the<Assistent>().isShown());
        EXPECT_FALSE(CharakterBild.isNull());
        EXPECT_EQ(plat::the<Sprech>().Label1.caption().substr(0, 3), "Hi ");
        TearDown();
        SetUp();
    }
}

TEST_F(NeuesSpiel, NoColourNoGame) {
    Menu2& d = dialog();
    d.List1.setListIndex(-1);
    d.Text1.setText("Ein sehr langer Name");
    d.List3.setListIndex(2);
    weiter();
    ASSERT_EQ(plat::testing::messages(), std::vector<std::string>{"Sie müssen eine Farbe wählen!"});
    EXPECT_TRUE(plat::isLoaded<Menu2>());
    EXPECT_TRUE(dialog().isShown());
    EXPECT_EQ(SpielerAuto, "");
    EXPECT_EQ(AutoSpielerG, "");
    EXPECT_FALSE(plat::isLoaded<Assistent>());
    EXPECT_EQ(GeldC1, 30000);  // written before the colour is checked
}

// The remark on a long name is the assistant's first appearance; the greeting
// follows once it has ended.
TEST_F(NeuesSpiel, LongNameRemarkComesBeforeTheGreeting) {
    for (auto [name, lang] : {std::pair{"Vierzehn Zeich", true}, std::pair{"Jürgen Müller", false}}) {
        SCOPED_TRACE(name);
        Menu2& d = dialog();
        d.Text1.setText(name);
        const plat::Millis vorher = plat::now();
        weiter();
        EXPECT_EQ(SpielerName, name);
        // Only the remark's appearance makes the greeting wait.
        EXPECT_EQ(plat::now() - vorher > 3000, lang);
        EXPECT_EQ(plat::the<Sprech>().Label1.caption().substr(0, 3 + SpielerName.size()), "Hi " + SpielerName);
        TearDown();
        SetUp();
    }
}

TEST_F(NeuesSpiel, ZurueckWritesNothing) {
    Menu2& d = dialog();
    d.Text1.setText("Anna");
    plat::testing::click(d.Command1);
    EXPECT_EQ(SpielerName, "");
    EXPECT_EQ(SpielerAuto, "");
    EXPECT_FALSE(plat::isLoaded<Form1>());
}

}  // namespace
