// The help window, the about box with its animation and keys, and the credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "core/kern.h"
#include "frontend/front.h"
#include "frontend/hilfe.h"
#include "frontend/menu.h"
#include "frontend/ueberf.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/spiel_fixture.h"

namespace {

using plat::testing::click;

class Rahmenfenster : public FensterTest {
protected:
    // The menu goes too (its closing runs the quit sequence), so no later test finds it loaded.
    void TearDown() override {
        FensterTest::TearDown();
        plat::unload<Menu>();
        plat::DoEvents();
    }
};

TEST_F(Rahmenfenster, HelpFromTheMenuAndFromTheBoard) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        plat::testing::setDpi(dpi);
        Menu& m = plat::the<Menu>();
        m.show();
        click(m.Hilfe);
        ASSERT_TRUE(plat::isLoaded<frmHilfe>());
        frmHilfe& h = plat::the<frmHilfe>();
        EXPECT_TRUE(h.isShown());
        // It fills the screen at either DPI.
        EXPECT_NEAR(h.pxWidth(), plat::kStageWidth, 1);
        EXPECT_NEAR(h.pxHeight(), plat::kStageHeight, 1);
        EXPECT_EQ(h.Label1.caption(), "Hilfe zu LUMBO");
        EXPECT_EQ(h.Text6.text(), Hilfetext());
        click(h.Command1);
        EXPECT_FALSE(plat::isLoaded<frmHilfe>());

        Form1& brett = plat::the<Form1>();
        brett.show();
        click(brett.SSCommand3);
        EXPECT_TRUE(plat::isLoaded<frmHilfe>() && plat::the<frmHilfe>().isShown());
        plat::unload<Form1>();  // a game that ends takes the help along
        EXPECT_FALSE(plat::isLoaded<frmHilfe>());
        TearDown();
        SetUp();
    }
}

TEST_F(Rahmenfenster, TheRulesTextAsBuilt) {
    const std::string& t = Hilfetext();
    std::size_t bei = 0;
    for (const char* kopf :
         {"Grundprinzip des Erwerbs und Ausbau eines Hotels", "ANFANG DES SPIELES",
          "-Kauffeld (Feld mit den Geldscheinen):", "-Baugenehmigungsfeld (Feld mit der Karte):", "-Eingang kostenlos",
          "-Bauphase Kostenlos", "-Bank", "-Rathaus", "-Eingänge Kaufen:", "-Besitzkarten", "-Miete", "Tipps:"}) {
        const std::size_t n = t.find("\r\n" + std::string(kopf) + "\r\n", bei);
        ASSERT_NE(n, std::string::npos) << kopf;
        bei = n + 1;
    }
    EXPECT_EQ(t.find('\n'), t.find("\r\n") + 1);
    EXPECT_EQ(t.find("\n\n"), std::string::npos);  // every line ends with CR LF
    // The bank pays once a lap from the second lap on; the building die sets the price.
    EXPECT_NE(t.find("Einmal in jeder Runde, wenn Ihr Auto an der Bank vorbeikommt, bekommen Sie 2000 DM, "
                     "von Ihrer zweiten Runde an."),
              std::string::npos);
    EXPECT_NE(t.find("Der Würfel bestimmt den Preis"), std::string::npos);
    EXPECT_EQ(t.find("jedes Mal, wenn Ihr Auto an der Bank"), std::string::npos);
    EXPECT_NE(t.find("12000 DM"), std::string::npos);
    EXPECT_GT(t.size(), 3000u);
}

TEST_F(Rahmenfenster, VersionLabel) {
    EXPECT_EQ(VersionsText(1, 1, 1608), "Version: 1.01.1608");
    EXPECT_EQ(VersionsText(2, 5, 7), "Version: 2.05.0007");
    Überf& u = plat::the<Überf>();
    EXPECT_EQ(u.Versionn.caption().rfind("Version: ", 0), 0u);
    EXPECT_EQ(u.Versionn.caption().size(), std::string("Version: 1.00.0000").size());
}

// The animation in the box's own units, tick by tick, then the timer stops.
TEST_F(Rahmenfenster, TheAboutBoxSettlesInItsTicks) {
    Überf& u = plat::the<Überf>();
    u.show();
    EXPECT_FALSE(plat::isLoaded<Form1>());  // its icon comes from the resources
    EXPECT_FALSE(u.imgIcon.picture().isNull());
    EXPECT_FALSE(u.shpRect3.visible());
    EXPECT_NEAR(u.imgIcon.left(), -150, 1e-6);
    EXPECT_NEAR(u.zelmor.top(), -300, 1e-6);
    EXPECT_NEAR(u.lumboname.left(), 4800, 1e-6);
    EXPECT_NEAR(u.Wir.left(), -4000, 1e-6);
    int zelmor = 0, wir = 0, icon = 0, name = 0, rand20 = 0, ticks = 0;
    for (int tick = 1; u.Timer1.enabled() && tick < 200; ++tick) {
        plat::clock::advance(16);  // a 1-ms timer ticks every 16 ms
        ticks = tick;
        if (!zelmor && std::abs(u.zelmor.top() - 248.992) < 1e-6) zelmor = tick;
        if (!wir && std::abs(u.Wir.left() - 225.12) < 1e-6) wir = tick;
        if (!icon && u.shpRect3.visible()) {
            icon = tick;
            EXPECT_EQ(u.shpRect3.borderWidth(), 2);
            EXPECT_NEAR(u.imgIcon.left(), 337.693, 1e-6);
        }
        if (!name && std::abs(u.lumboname.left() - 1125.645) < 1e-6) name = tick;
        if (!rand20 && u.shpRect3.borderWidth() == 20) rand20 = tick;
    }
    EXPECT_EQ(zelmor, 56);
    EXPECT_EQ(wir, 86);
    EXPECT_EQ(icon, 99);
    EXPECT_EQ(name, 116);
    EXPECT_EQ(rand20, 117);
    EXPECT_EQ(ticks, 118);
    // Settled on the design's places, in twips.
    EXPECT_NEAR(u.zelmor.top() * Überf::kEinheitY, 360, 0.01);
    EXPECT_NEAR(u.lumboname.left() * Überf::kEinheitX, 1200, 0.01);
    EXPECT_NEAR(u.Wir.left() * Überf::kEinheitX, 240, 0.01);
}

TEST_F(Rahmenfenster, EnterAndEscapeOpenTheCreditsOnlyOkCloses) {
    Überf& u = plat::the<Überf>();
    u.show();
    plat::clock::advance(3000);
    for (int taste : {13, 27}) {
        plat::testing::pressKey(u, taste);
        ASSERT_TRUE(plat::isLoaded<Dank>()) << taste;
        Dank& d = plat::the<Dank>();
        EXPECT_EQ(plat::testing::topmostVisibleForm(), &d);
        EXPECT_TRUE(plat::isLoaded<Überf>());
        click(taste == 13 ? static_cast<plat::Control&>(d.Label1) : d);
        plat::DoEvents();
        EXPECT_FALSE(plat::isLoaded<Dank>());
        // Back to the about box as it stood, its animation settled.
        EXPECT_EQ(plat::testing::topmostVisibleForm(), &u);
        EXPECT_NEAR(u.imgIcon.left(), 337.693, 1e-6);
        EXPECT_EQ(u.shpRect3.borderWidth(), 20);
    }
    click(u.Wir);
    EXPECT_TRUE(plat::isLoaded<Dank>());
    plat::unload<Dank>();
    click(u.Command1);
    EXPECT_TRUE(plat::isLoaded<Dank>());
    plat::unload<Dank>();
    click(u.OK);
    EXPECT_FALSE(plat::isLoaded<Überf>());
}

TEST_F(Rahmenfenster, TheCreditsLineByLine) {
    Dank& d = plat::the<Dank>();
    d.show();
    const std::string& t = d.Label1.caption();
    EXPECT_EQ(t, d.Text1.text());
    EXPECT_FALSE(d.Text1.visible());
    EXPECT_EQ(t.rfind("Zelmor LUMBO \r\n\r\n\r\nOffizielles Enddatum: 10.05.2001\r\nProgrammzeilen: 7289 \r\n"
                      "Programmiert von: \r\n",
                      0),
              0u);
    EXPECT_NE(t.find("\r\n\r\nDank an:\r\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - std::string("\r\nAlle Betatester").size()), "\r\nAlle Betatester");
    EXPECT_DOUBLE_EQ(d.Label1.left(), 120);  // not rescaled at 96 DPI
    EXPECT_DOUBLE_EQ(d.Label1.width(), 9612);
}

// Lumbo is its own game: no text borrows another game, a publisher or someone
// else's rights, and every address is invented (a reserved domain, or a
// newsgroup outside every real hierarchy).
TEST_F(Rahmenfenster, TheTextsNameOnlyLumboAndInventedAddresses) {
    Überf& u = plat::the<Überf>();
    Dank& d = plat::the<Dank>();
    const std::string texte[] = {Hilfetext(),     d.Text1.text(),    u.zelmor.caption(), u.lumboname.caption(),
                                 u.Wir.caption(), u.Label2.caption(), u.lblURL.caption(), u.Label1.caption()};
    const std::regex name(R"([A-Za-z0-9-]*[A-Za-z][A-Za-z0-9-]*(\.[A-Za-z0-9-]+)+)");
    const std::regex reserviert(R"(.*(\.(example|test|invalid|localhost)|(^|\.)example\.(org|com|net)))");
    const std::set<std::string> hierarchien = {"alt", "comp", "de", "at", "ch", "humanities", "misc", "news",
                                               "rec", "sci", "soc", "talk", "fido", "gnu", "bit"};
    const std::set<std::string> tlds = {"com", "org", "net", "de", "at", "ch", "eu", "info", "biz", "edu"};
    int namen = 0;
    for (const std::string& t : texte) {
        std::string klein = t;
        std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* fremd : {"verlag", "brettspiel", "computerversion"})
            EXPECT_EQ(klein.find(fremd), std::string::npos) << fremd << " in: " << t.substr(0, 80);
        for (std::sregex_iterator i(klein.begin(), klein.end(), name), e; i != e; ++i) {
            const std::string n = i->str();
            ++namen;
            if (std::regex_match(n, reserviert)) continue;
            EXPECT_FALSE(hierarchien.count(n.substr(0, n.find('.')))) << n;
            EXPECT_FALSE(tlds.count(n.substr(n.rfind('.') + 1))) << n;
        }
    }
    EXPECT_GE(namen, 2);  // the web address and the newsgroup are seen at all
    EXPECT_EQ(Hilfetext().rfind("LUMBO ist ", 0), 0u);
    EXPECT_NE(u.Label1.caption().find("Zelmor"), std::string::npos);
}

// "OK" pressed while the tick lets events run: the tick stops there, and the
// closed box is neither touched nor ticked again (the sanitizer build sees any touch).
TEST_F(Rahmenfenster, AClosedAboutBoxIsNotAnimatedFurther) {
    Überf& u = plat::the<Überf>();
    u.show();
    plat::clock::advance(16 * 10);
    bool geklickt = false;
    plat::Timer zu("zu", 16, true);
    zu.onTimer = [&] {
        zu.setEnabled(false);
        geklickt = u.Timer1.runningNow();
        if (geklickt) click(u.OK);
    };
    plat::clock::advance(16);
    EXPECT_TRUE(geklickt);
    EXPECT_FALSE(plat::isLoaded<Überf>());
    plat::clock::advance(1000);
    EXPECT_FALSE(plat::isLoaded<Überf>());
}

}  // namespace
