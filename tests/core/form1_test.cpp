#include <gtest/gtest.h>

#include "core/form1.h"

#include <cmath>
#include <utility>

#include "core/resbild.h"
#include "fields/dienste.h"
#include "frontend/hilfe.h"
#include "fields/karten.h"
#include "core/spielstand.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/fixture.h"

namespace {

plat::Image& bild(Form1& f, const char* name) { return *dynamic_cast<plat::Image*>(f.find(name)); }

using plat::testing::mouseDown;
using plat::testing::mouseMove;
using plat::testing::mouseUp;

class Form1Test : public LumboTest {
protected:
    void SetUp() override {
        LumboTest::SetUp();
        Programmpfad = plat::programFolder();
    }
    void TearDown() override {
        plat::unload<Form1>();
        plat::DoEvents();
        KleineSchrift = false;
        SpielZuruecksetzen();
        LumboTest::TearDown();
    }
    static bool endetMit(const std::string& s, const std::string& ende) {
        return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
    }
};

TEST_F(Form1Test, SetUpStartsTheHumansTurnWithTwelveThousandInNotes) {
    // What a quit in the middle of a computer's turn leaves behind.
    AmZug = 2;
    ErsteRundeBeendet = true;
    StandB = 17;
    SpielZuruecksetzen();

    Form1& f = plat::the<Form1>();
    EXPECT_EQ(GeldSpieler, 12000);
    EXPECT_EQ((std::array{Scheine50, Scheine100, Scheine500, Scheine1000, Scheine5000}),
              (std::array{2, 4, 3, 5, 1}));
    EXPECT_EQ(f.Label1.caption(), "Bitte würfeln sie !");
    EXPECT_TRUE(f.WüButton.enabled());
    EXPECT_FALSE(f.Fertig.enabled());
    EXPECT_EQ(WuerfelModus, "n");
    EXPECT_EQ(AmZug, 0);
    EXPECT_FALSE(ErsteRundeBeendet);
    EXPECT_EQ(Augenzahl, 1);
    EXPECT_EQ(WurfRohwert, 1);
    for (char b : kAutoBuchstaben) {
        EXPECT_EQ(Auto(b).Stand, 1) << b;
        for (bool flag : Auto(b).EingangDieseRunde) EXPECT_TRUE(flag) << b;
    }
    for (bool flag : EingangGekauft) EXPECT_TRUE(flag);
    EXPECT_FALSE(f.isShown());  // the new-game dialog shows it
    EXPECT_EQ(f.MMControl1.lastCommand(), "play");
    EXPECT_EQ(f.Kasse.fileName(), Programmpfad + "\\Sound\\Kasse.wav");
}

TEST_F(Form1Test, DesignStateOfTheBoard) {
    Form1& f = plat::the<Form1>();
    EXPECT_EQ(f.caption(), "Lumbo");
    for (plat::Image* g : f.gebaeude) EXPECT_FALSE(g->visible()) << g->name();
    for (plat::Label* l : f.besitzerLabel) EXPECT_FALSE(l->visible()) << l->name();
    for (int p = 2; p <= 52; ++p) {
        ASSERT_NE(f.eingangsplatz[p], nullptr);
        EXPECT_FALSE(f.eingangsplatz[p]->visible()) << p;
    }
    EXPECT_EQ(f.eingangsplatz[4]->name(), "image4");
    EXPECT_EQ(f.find("überfahR"), nullptr);  // a timer, not a control
    EXPECT_NE(f.findTimer("überfahR"), nullptr);
    EXPECT_EQ(f.Midi.interval(), 60000);
    EXPECT_TRUE(f.Midi.enabled());
    EXPECT_EQ(bild(f, "Royp").left(), 2160);
    EXPECT_EQ(bild(f, "Image37").width(), 792);
    EXPECT_EQ(f.g50.top(), 5650);
    EXPECT_EQ(f.g5000.left(), 6720);
    EXPECT_EQ(f.k1000.caption(), "5 Scheine");
    EXPECT_EQ(f.k5000.caption(), "1 Schein");
}

TEST_F(Form1Test, FieldTableFollowsTheScreensDpi) {
    struct Fall { int feld; std::string art, seiten; int l120, t120; };
    const Fall faelle[] = {
        {1, "b", "0,f", 7930, 2520}, {7, "b", "0,0", 5040, 3600},
        {24, "a", "t,l", 4920, 720}, {25, "b", "t,0", 5040, 360}, {30, "b", "s,0", 6720, 1800},
    };
    plat::the<Form1>();
    for (const Fall& c : faelle) {
        const SpielfeldZeile& z = Spielfeld[c.feld - 1];
        EXPECT_EQ(z.FeldArt, c.art) << c.feld;
        EXPECT_EQ(z.FeldSeiten, c.seiten) << c.feld;
        EXPECT_EQ(z.links, c.l120) << c.feld;
        EXPECT_EQ(z.oben, c.t120) << c.feld;
    }

    plat::unload<Form1>();
    plat::DoEvents();
    KleineSchrift = true;
    plat::the<Form1>();
    EXPECT_EQ(Spielfeld[29].links, 10500);
    EXPECT_EQ(Spielfeld[29].oben, 2775);
    EXPECT_EQ(Spielfeld[0].links, 12420);
    EXPECT_EQ(Spielfeld[6].FeldSeiten, "0,0");
    EXPECT_EQ(Spielfeld[5].FeldArt, "e");
}

TEST_F(Form1Test, MusicGoesRoundTheFourPiecesAndEachGameStartsWithTheFirst) {
    Form1& f = plat::the<Form1>();
    EXPECT_TRUE(endetMit(f.MMControl1.fileName(), "\\sound\\s1.mid"));
    TraurigeMusik = true;

    std::vector<std::string> gespielt;
    for (int tick = 0; tick < 100 && gespielt.size() < 5; ++tick) {
        const std::string vorher = f.MMControl1.fileName();
        plat::clock::advance(60000);
        if (f.MMControl1.fileName() != vorher) gespielt.push_back(f.MMControl1.fileName());
    }
    ASSERT_EQ(gespielt.size(), 5u);
    const char* const folge[] = {"s2", "s3", "s4", "s1", "s2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(endetMit(gespielt[i], std::string("\\sound\\") + folge[i] + ".mid")) << gespielt[i];
    EXPECT_FALSE(TraurigeMusik);
    EXPECT_EQ(Liednummer, 2);

    plat::unload<Form1>();
    plat::DoEvents();
    SpielZuruecksetzen();
    Form1& neu = plat::the<Form1>();
    EXPECT_EQ(Liednummer, 1);
    EXPECT_TRUE(endetMit(neu.MMControl1.fileName(), "\\sound\\s1.mid"));
}

TEST_F(Form1Test, MusicWaitsWhileAPieceIsStillPlaying) {
    Form1& f = plat::the<Form1>();
    if (f.MMControl1.length() <= 60000) GTEST_SKIP() << "the first piece is shorter than a tick";
    plat::clock::advance(60000);
    EXPECT_EQ(Liednummer, 1);
}

TEST_F(Form1Test, CarTipNamesTheDriverAndHisCash) {
    SpielerName = "Anna";
    SpielerAuto = "autog";
    GeldSpieler = 12000;
    AutoSpielerE = "c2";
    GeldC2 = 20000;
    Form1& f = plat::the<Form1>();
    f.show();

    mouseDown(f.Autog, 100, 200, plat::RightButton);
    EXPECT_TRUE(f.Info.visible());
    EXPECT_EQ(f.Info.caption(), "Anna\r\nGeld:12000");
    EXPECT_NEAR(f.Info.left(), f.Autog.left() + 100 - f.Info.width() + 900, 15);
    EXPECT_NEAR(f.Info.top(), f.Autog.top() + 200, 15);
    mouseMove(f.Autog, 160, 40);
    EXPECT_NEAR(f.Info.left(), f.Autog.left() + 160 - f.Info.width() + 900, 15);
    EXPECT_NEAR(f.Info.top(), f.Autog.top() + 40, 15);
    mouseUp(f.Autog, 160, 40, plat::RightButton);
    EXPECT_FALSE(f.Info.visible());

    mouseDown(f.Autoe, 0, 0);
    EXPECT_EQ(f.Info.caption(), "Computer2\r\nGeld:20000");
    mouseUp(f.Autoe);

    // Without a button held the tip does not follow the pointer.
    const double links = f.Info.left();
    mouseMove(f.Autoe, 200, 200);
    EXPECT_EQ(f.Info.left(), links);
    EXPECT_FALSE(f.Info.visible());
}

TEST_F(Form1Test, HoldingTheButtonOnSomeBuildingsShowsWhatTheyCover) {
    Form1& f = plat::the<Form1>();
    f.show();
    bild(f, "royn2").setVisible(true);
    bild(f, "royh").setVisible(true);

    mouseDown(bild(f, "royn2"));
    EXPECT_FALSE(bild(f, "royn2").visible());
    mouseUp(bild(f, "royn2"));
    EXPECT_TRUE(bild(f, "royn2").visible());

    mouseDown(bild(f, "royh"));
    EXPECT_TRUE(bild(f, "royh").visible());
    mouseUp(bild(f, "royh"));
    EXPECT_TRUE(bild(f, "royh").visible());
}

// Our faces run wider than the ones the tags were made for: the longest owner
// a tag can name still stands whole on one line inside it.
TEST_F(Form1Test, OwnerTagsHoldTheLongestNamesOnOneLine) {
    for (const int dpi : {96, 120}) {
        plat::unload<Form1>();
        plat::DoEvents();
        plat::testing::setDpi(dpi);
        KleineSchrift = dpi == 96;
        Form1& f = plat::the<Form1>();
        f.show();
        for (plat::Label* l : f.besitzerLabel)
            for (const char* name : {"Computer 1", "Computer 3", "Christopherus", "Wolfgang-Wilm"}) {
                l->setCaption(name);
                l->setVisible(true);
                EXPECT_EQ(plat::testing::shownLines(*l), std::vector<std::string>{name}) << dpi << " " << l->name();
            }
    }
    plat::testing::setDpi(96);
}

// The board as a long game leaves it: every building and park stands, an
// entrance stands on every place or every place is offered to a placement
// (brought to the front, as the placement does), the cars are out of sight.
Form1& brettVoll(bool angeboten) {
    Form1& f = plat::the<Form1>();
    f.show();
    for (plat::Image* g : f.gebaeude) g->setVisible(true);
    for (int n = 2; n <= kLetzterPlatz; ++n) EingangBelegt[n] = !angeboten;
    EingaengeAuffrischen(false);
    for (int n = 2; angeboten && n <= kLetzterPlatz; ++n) {
        EingangBild = f.eingangsplatz[n];
        EingangBildBelegt = false;
        EingangsplatzZeigen(n);
    }
    for (char b : kAutoBuchstaben) f.auto_(b).setVisible(false);
    return f;
}

// Where a picture on the board lies in the board window's pixels.
std::pair<int, int> imFenster(const Form1& f, const plat::Control& c) {
    return {int(std::lround(f.Picture1.pxLeft()) + std::lround(c.pxLeft())),
            int(std::lround(f.Picture1.pxTop()) + std::lround(c.pxTop()))};
}

// Whatever stands on the board, a car on any field is seen whole in front of it.
TEST_F(Form1Test, NoCarIsEverHidden) {
    plat::testing::setDpi(96);
    KleineSchrift = true;
    for (const bool angeboten : {false, true}) {
        Form1& f = brettVoll(angeboten);
        for (plat::Label* l : f.besitzerLabel) {
            l->setCaption("Computer 1");
            l->setVisible(true);
        }
        plat::Image& a = f.Autob;
        a.setVisible(true);
        for (const int bildId : {129, 132}) {  // heading down, heading right
            a.setPicture(LadeResBild(bildId, "Auto"));
            const plat::Picture bild = a.picture();
            for (int feld = 1; feld <= 30; ++feld) {
                a.move(Spielfeld[feld - 1].links, Spielfeld[feld - 1].oben);
                const plat::Picture foto = plat::testing::snapshot(f);
                const auto [x0, y0] = imFenster(f, a);
                int verdeckt = 0;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        if (plat::testing::alphaAt(bild, x, y) == 255 &&
                            plat::testing::pixelAt(foto, x0 + x, y0 + y) != plat::testing::pixelAt(bild, x, y))
                            ++verdeckt;
                EXPECT_EQ(verdeckt, 0) << "field " << feld << (angeboten ? ", places offered" : "");
            }
        }
        plat::unload<Form1>();
        plat::DoEvents();
    }
    plat::testing::setDpi(96);
}

// A park and a building of its hotel that share some ground: the building's
// roof lies over the park.
TEST_F(Form1Test, ParksLieUnderTheBuildings) {
    KleineSchrift = true;
    Form1& f = plat::the<Form1>();
    f.show();
    for (char b : kAutoBuchstaben) f.auto_(b).setVisible(false);
    int paare = 0;
    for (std::size_t p = 0; p < f.gebaeude.size(); ++p) {
        if (katalog::kGebaeude[p].stufe != katalog::Park) continue;
        for (std::size_t g = 0; g < f.gebaeude.size(); ++g) {
            if (g == p || katalog::kGebaeude[g].hotel != katalog::kGebaeude[p].hotel) continue;
            plat::Image& park = *f.gebaeude[p];
            plat::Image& haus = *f.gebaeude[g];
            park.setVisible(true);
            haus.setVisible(true);
            const plat::Picture foto = plat::testing::snapshot(f);
            const plat::Picture bild = haus.picture();
            const auto [hx, hy] = imFenster(f, haus);
            const auto [px0, py0] = imFenster(f, park);
            int verdeckt = 0, gemeinsam = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    const int fx = hx + x, fy = hy + y;
                    if (fx < px0 || fy < py0 || fx >= px0 + park.pxWidth() || fy >= py0 + park.pxHeight()) continue;
                    if (plat::testing::alphaAt(bild, x, y) < 255) continue;
                    ++gemeinsam;
                    if (plat::testing::pixelAt(foto, fx, fy) != plat::testing::pixelAt(bild, x, y)) ++verdeckt;
                }
            paare += gemeinsam > 0;
            EXPECT_EQ(verdeckt, 0) << park.name() << " over " << haus.name();
            park.setVisible(false);
            haus.setVisible(false);
        }
    }
    EXPECT_GT(paare, 0) << "no park shares ground with a building";
}

// The pictures standing on the board leave the fields' tiles and numbers and
// the road's middle line as the bare board shows them.
TEST_F(Form1Test, FieldsAndRoadStayInSight) {
    plat::testing::setDpi(96);
    KleineSchrift = true;
    Form1& leer = plat::the<Form1>();
    leer.show();
    for (char b : kAutoBuchstaben) leer.auto_(b).setVisible(false);
    const plat::Picture vorher = plat::testing::snapshot(leer);
    // Where the board picture's pixels (those of the 120-DPI design) lie in the window.
    const int x0 = int(std::lround(leer.Picture1.pxLeft())), y0 = int(std::lround(leer.Picture1.pxTop()));
    plat::unload<Form1>();
    plat::DoEvents();
    auto mitte = [](int feld) {
        const brett::Feld& f = brett::kFelder[size_t(feld - 1)];
        return std::pair{f.left120 / 12.0 + 12, f.top120 / 12.0 + 20};
    };
    for (const bool angeboten : {false, true}) {
        SCOPED_TRACE(angeboten ? "places offered" : "entrances standing");
        const plat::Picture nachher = plat::testing::snapshot(brettVoll(angeboten));
        auto gleich = [&](double x, double y) {
            const int px = x0 + int(std::floor(x)), py = y0 + int(std::floor(y));
            return plat::testing::pixelAt(nachher, px, py) == plat::testing::pixelAt(vorher, px, py);
        };
        for (int feld = 1; feld <= 30; ++feld) {
            const auto [cx, cy] = mitte(feld);
            int anders = 0;
            for (double y = cy - 10; y < cy + 10; ++y)  // the tile
                for (double x = cx - 10; x < cx + 10; ++x) anders += !gleich(x, y);
            for (double y = cy - 14; y < cy - 5; ++y)  // its number
                for (double x = cx + 6; x < cx + 15; ++x) anders += !gleich(x, y);
            EXPECT_EQ(anders, 0) << "field " << feld;
            if (angeboten) continue;  // an offered place lies over the road while the placement lasts
            const auto [nx, ny] = mitte(feld % 30 + 1);
            int weg = 0;
            for (double t = 0; t < 1; t += 0.02) weg += !gleich(cx + (nx - cx) * t, cy + (ny - cy) * t);
            EXPECT_EQ(weg, 0) << "road from field " << feld;
        }
        plat::unload<Form1>();
        plat::DoEvents();
    }
}

// The card viewer and the help stay with their game: ending it closes them.
TEST_F(Form1Test, CardsAndHelpOpenFromTheBoardAndCloseWithIt) {
    Form1& f = plat::the<Form1>();
    f.show();
    plat::testing::click(f.Command2);
    plat::testing::click(f.SSCommand3);
    ASSERT_TRUE(plat::isLoaded<Karten>() && plat::the<Karten>().isShown());
    ASSERT_TRUE(plat::isLoaded<frmHilfe>() && plat::the<frmHilfe>().isShown());
    plat::unload<Form1>();
    plat::DoEvents();
    EXPECT_FALSE(plat::isLoaded<Karten>());
    EXPECT_FALSE(plat::isLoaded<frmHilfe>());
}

}  // namespace
