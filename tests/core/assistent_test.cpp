#include "core/assistent.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "core/form1.h"
#include "core/spielstand.h"
#include "core/sprech.h"
#include "support/fixture.h"
#include "frontend/menu.h"
#include "frontend/menu2.h"
#include "platform/system.h"

namespace {

using plat::the;

int rund(double v) { return int(std::lround(v)); }

// A text of n characters, with umlauts so that bytes and characters differ.
std::string text(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i % 3 == 0) ? "ü" : std::string(1, char('a' + i % 26));
    return s;
}

// A window of a turn step (as the loss screen is): it holds the board disabled.
struct SchrittFenster : plat::Form {
    SchrittFenster() : plat::Form("Verloren") {}
    BrettHalt halt{*this};
};

class AssistentTest : public LumboTest {
protected:
    // The new-game step shows the assistant at its parked place.
    void SetUp() override {
        LumboTest::SetUp();
        kleineSchrift_ = KleineSchrift;
        // As in the program: the menu is loaded from start-up on, hidden during a game.
        the<Menu>().hide();
        the<Assistent>().show();
    }
    void TearDown() override {
        plat::unload<SchrittFenster>();
        plat::unload<Form1>();
        // Unloading the menu would end the program: it only goes out of sight.
        if (plat::isLoaded<Menu>()) the<Menu>().hide();
        if (plat::isLoaded<Menu2>()) the<Menu2>().hide();
        KleineSchrift = kleineSchrift_;  // loading the menu sets it
        plat::unload<Sprech>();
        plat::unload<Assistent>();
        SpielZuruecksetzen();
        LumboTest::TearDown();
    }

    bool kleineSchrift_ = false;

    Assistent& a() { return the<Assistent>(); }
    Sprech& s() { return the<Sprech>(); }

    // Lets the clock run 1 ms at a time while cond holds; counts the changes of
    // the assistant's Top meanwhile.
    template <class F>
    int schritteSolange(F cond, plat::Millis limit = 60000) {
        int n = 0, oben = a().Oben();
        for (plat::Millis t = 0; cond() && t < limit; ++t) {
            plat::clock::advance(1);
            if (a().Oben() != oben) ++n, oben = a().Oben();
        }
        return n;
    }

    // The whole appearance of a plain text: how often the mouth opened and for
    // how long the bubble showed.
    struct Verlauf {
        int mundAuf = 0;
        plat::Millis blaseSichtbar = 0;
    };
    Verlauf ganzerAuftritt() {
        Verlauf v;
        bool offen = false;
        for (plat::Millis t = 0; t < 60000; ++t) {
            plat::clock::advance(1);
            const bool jetzt = rund(a().reden.width()) <= 220;
            if (jetzt && !offen) ++v.mundAuf;
            offen = jetzt;
            if (plat::isLoaded<Sprech>() && s().isShown()) ++v.blaseSichtbar;
            if (a().geparkt() && !a().Hochfahr.enabled() && !a().Runterfahr.enabled()) break;
        }
        return v;
    }

    // Asks the quit question and lets the assistant arrive with it.
    void frageStellen() {
        the<Form1>().show();
        AssistentSagt("Wollen Sie wirklich beenden?", 100);
        plat::clock::advance(1500);
    }
};

TEST_F(AssistentTest, SlidesDownRestsSpeaksAndSlidesUp) {
    const plat::Millis t0 = plat::now();
    AssistentSagt(text(10), 0);
    EXPECT_EQ(plat::now(), t0) << "returns without waiting for the text to be seen";
    EXPECT_EQ(s().Label1.caption(), text(10));
    EXPECT_EQ(SprechLaenge, 10);
    EXPECT_TRUE(a().topmost());

    EXPECT_EQ(schritteSolange([&] { return a().Runterfahr.enabled(); }), 29);
    EXPECT_EQ(a().Oben(), 368);
    EXPECT_NEAR(a().top(), 368, 15);

    plat::clock::advance(200);  // Start1 places the bubble beside the face
    EXPECT_EQ(rund(s().top()), 368 - 2704);
    EXPECT_EQ(rund(s().left()), 2316 - 4728);
    EXPECT_EQ(a().Unsichtbar.interval(), 420);
    plat::clock::advance(20);
    EXPECT_TRUE(s().isShown());

    EXPECT_EQ(schritteSolange([&] { return !a().Hochfahr.enabled(); }), 0);
    EXPECT_FALSE(s().isShown());
    EXPECT_EQ(schritteSolange([&] { return a().Hochfahr.enabled(); }), 29);
    EXPECT_EQ(a().Oben(), Assistent::kGeparkt);
}

TEST_F(AssistentTest, MouthMovesByLengthOfText) {
    struct Fall {
        int laenge, bewegungen;
    };
    for (Fall f : {Fall{2, 0}, Fall{3, 1}, Fall{50, 1}, Fall{51, 2}, Fall{89, 2}, Fall{90, 3}}) {
        SCOPED_TRACE(f.laenge);
        AssistentSagt(text(f.laenge), 0);
        const Verlauf v = ganzerAuftritt();
        EXPECT_EQ(v.mundAuf, f.bewegungen);
        if (f.bewegungen == 0) {
            EXPECT_EQ(v.blaseSichtbar, 0);
        } else {
            // Between movements the mouth rests wider than it was drawn.
            EXPECT_EQ(rund(a().reden.left()), 860);
            EXPECT_EQ(rund(a().reden.width()), 666);
            EXPECT_EQ(rund(a().reden.height()), 261);
            EXPECT_EQ(rund(a().redeno.left()), 840);
            EXPECT_EQ(rund(a().redeno.width()), 666);
        }
    }
}

TEST_F(AssistentTest, TwoCharactersLeaveAfter84ms) {
    AssistentSagt("ok", 0);
    schritteSolange([&] { return !a().Start1.enabled(); });
    const plat::Millis start1 = plat::now() + 200;
    schritteSolange([&] { return !a().Hochfahr.enabled(); });
    EXPECT_NEAR(double(plat::now() - start1), 84, 16);
}

TEST_F(AssistentTest, LongTextScrollsOnceAfter5300ms) {
    const std::string lang = text(111);
    AssistentSagt(lang, 0);
    plat::clock::advance(5299);
    EXPECT_EQ(s().Label1.caption(), lang);
    plat::clock::advance(1);
    EXPECT_EQ(s().Label1.caption(), lang.substr(text(30).size()));
    ganzerAuftritt();

    AssistentSagt(text(110), 0);
    EXPECT_FALSE(s().Timer1.enabled());
    plat::clock::advance(5300);
    EXPECT_EQ(s().Label1.caption(), text(110));
}

// Our faces run wider than the ones the bubble was made for. The game's
// longest texts are still seen whole, the last words after the scroll, and
// what the scroll brings stays its reading time before the bubble goes.
TEST_F(AssistentTest, LongTextsAreReadWholeBeforeTheBubbleHides) {
    const std::string texte[] = {
        "Sie können diesen Eingang nicht bauen, weil sie entweder kein Hauptgebäude haben, oder schon alle Eingänge "
        "gekauft haben",
        "Der Computer 1 hat aufgrund von Zwangsverkauf sein Grundstück an Computer 2 verloren. Er muss nur 12000 DM "
        "Bezahlen!",
        "Sie haben aufgrund von Zwangsverkauf ihr Grundstück an Computer 3 verloren. Er muss nur 12000 DM Bezahlen!",
        "Hi Maximilianus, ich bin Devuzo, der Assistent von Lumbo. Ich helfe dir gerne weiter und ich berichte dir was "
        "läuft.",
        "Sie haben noch gar kein Grundstück auf dem Sie anbauen können. Kaufen Sie eines wenn Sie auf ein Geldfeld "
        "kommen!",
    };
    auto woerter = [](const std::string& s) {
        std::vector<std::string> w;
        for (size_t i = 0, j; i < s.size(); i = j + 1) {
            j = std::min(s.find(' ', i), s.size());
            if (j > i) w.push_back(s.substr(i, j - i));
        }
        return w;
    };
    for (const int dpi : {96, 120}) {
        plat::unload<Sprech>();
        plat::DoEvents();
        plat::testing::setDpi(dpi);
        for (const std::string& t : texte) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI: " + t);
            AssistentSagt(t, 0);
            std::vector<std::string> gesehen;
            std::string zuletzt;
            plat::Millis sichtbar = 0;
            for (plat::Millis ms = 0; ms < 60000; ms += 4) {
                plat::clock::advance(4);
                if (s().isShown()) {
                    if (s().Label1.caption() != zuletzt) {
                        zuletzt = s().Label1.caption();
                        sichtbar = 0;
                        for (const std::string& zeile : plat::testing::shownLines(s().Label1))
                            for (const std::string& w : woerter(zeile)) gesehen.push_back(w);
                    }
                    sichtbar += 4;
                }
                if (a().geparkt() && !a().Hochfahr.enabled() && !a().Runterfahr.enabled()) break;
            }
            for (const std::string& w : woerter(t))
                EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), w), gesehen.end()) << "never seen: " << w;
            const int zeichen = int(std::count_if(zuletzt.begin(), zuletzt.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
            EXPECT_GE(sichtbar, 42 * zeichen - 20) << "the last words went too soon";
        }
    }
    plat::testing::setDpi(96);
}

TEST_F(AssistentTest, SecondTextWaitsUntilTheFirstHasLeftWhole) {
    const plat::Millis t0 = plat::now();
    plat::Millis sichtbar = 0;
    plat::Timer probe("probe", 1, true);  // ticks every 16 ms
    probe.onTimer = [&] {
        if (plat::isLoaded<Sprech>() && s().isShown() && s().Label1.caption() == text(40)) sichtbar += 16;
    };
    AssistentSagt(text(40), 0);
    AssistentSagt("Zweiter Text", 0);
    EXPECT_GE(plat::now() - t0, 2 * 29 * 16 + 200 + 42 * 40);
    EXPECT_GE(sichtbar, 42 * 40 - 40);
    EXPECT_EQ(a().Oben(), Assistent::kGeparkt);
    EXPECT_TRUE(a().Runterfahr.enabled());
    EXPECT_EQ(s().Label1.caption(), "Zweiter Text");
}

TEST_F(AssistentTest, EmptyTextDoesNothingAtOnce) {
    AssistentSagt(text(20), 0);
    plat::clock::advance(300);
    const plat::Millis t0 = plat::now();
    AssistentSagt("", 0);
    EXPECT_EQ(plat::now(), t0);
    EXPECT_EQ(s().Label1.caption(), text(20));
}

// A nickname is shown as typed: "&" marks no access key, "<b>" no markup.
TEST_F(AssistentTest, TextsShowAsPlainText) {
    auto bild = [&](const std::string& t) {
        s().Label1.setCaption(t);
        s().show();
        const std::string pfad = plat::testing::freshDataFolder() + "/blase.png";
        EXPECT_TRUE(plat::testing::grab(s(), pfad));
        std::ifstream f(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    AssistentSagt("Hi Tom & Jerry <b>", 0);
    EXPECT_EQ(s().Label1.caption(), "Hi Tom & Jerry <b>");
    EXPECT_NE(bild("Hi Tom & Jerry"), bild("Hi Tom  Jerry"));
    EXPECT_NE(bild("Hi &&"), bild("Hi &"));
}

TEST_F(AssistentTest, HideIntervalIsClampedForVeryLongTexts) {
    AssistentSagt(text(2000), 0);
    EXPECT_EQ(a().Unsichtbar.interval(), 65535);
}

TEST_F(AssistentTest, QuestionStaysWithBoardDisabledUntilNein) {
    frageStellen();
    plat::clock::advance(60000);
    EXPECT_EQ(a().Oben(), 368);
    EXPECT_TRUE(s().isShown());
    EXPECT_TRUE(s().Command1.visible() && s().Command2.visible());
    EXPECT_FALSE(the<Form1>().enabled());

    plat::testing::click(s().Command2);
    EXPECT_FALSE(s().Command1.visible() || s().Command2.visible());
    EXPECT_TRUE(the<Form1>().enabled());
    EXPECT_EQ(schritteSolange([&] { return a().Hochfahr.enabled(); }), 29);
}

TEST_F(AssistentTest, NeinLeavesTheBoardToAStepWindowThatHoldsIt) {
    frageStellen();
    the<SchrittFenster>().show();
    plat::testing::click(s().Command2);
    EXPECT_FALSE(the<Form1>().enabled());
    plat::unload<SchrittFenster>();
    EXPECT_TRUE(the<Form1>().enabled()) << "no hold is left";
}

TEST_F(AssistentTest, JaEndsTheGame) {
    the<Menu>().hide();  // the menu is loaded behind the game
    frageStellen();
    plat::testing::click(s().Command1);
    EXPECT_EQ(s().Label1.caption(), "Tschüß");
    EXPECT_FALSE(s().Command1.visible() || s().Command2.visible());
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_EQ(SprechLaenge, 0) << "the game state is reset";
    ASSERT_TRUE(plat::isLoaded<Menu>());
    EXPECT_TRUE(the<Menu>().isShown());
    EXPECT_TRUE(a().Hochfahr.enabled());
}

// A text said while the question is open waits for the answer, however long
// it takes; after "Ja" it belongs to a game that is over and is dropped.
TEST_F(AssistentTest, TextDuringTheQuestionWaitsForTheAnswer) {
    // The player answers long after the text was handed over.
    plat::Timer antwort("antwort", 30 * 60 * 1000, false);
    plat::Control* knopf = nullptr;
    bool frageNochDa = false;
    antwort.onTimer = [&] {
        antwort.setEnabled(false);
        frageNochDa = s().Command1.visible() && s().Label1.caption() == "Wollen Sie wirklich beenden?" &&
                      !the<Form1>().enabled();
        plat::testing::click(*knopf);
    };

    frageStellen();
    knopf = &s().Command2;
    antwort.setEnabled(true);
    AssistentSagt("Der Computer kauft", 0);
    EXPECT_FALSE(antwort.enabled());
    EXPECT_TRUE(frageNochDa);
    EXPECT_TRUE(the<Form1>().enabled());
    EXPECT_EQ(s().Label1.caption(), "Der Computer kauft");
    EXPECT_FALSE(s().Command1.visible());
    ganzerAuftritt();

    frageStellen();
    knopf = &s().Command1;
    antwort.setInterval(5000);
    antwort.setEnabled(true);
    AssistentSagt("Der Computer kauft", 0);
    EXPECT_FALSE(antwort.enabled());
    EXPECT_FALSE(plat::isLoaded<Form1>());
    EXPECT_TRUE(the<Menu>().isShown());
    EXPECT_EQ(s().Label1.caption(), "Tschüß");
    EXPECT_FALSE(a().Runterfahr.enabled());
}

// The greeting of a new game is longer than 110 characters with this nickname.
TEST_F(AssistentTest, GreetingSlidesInSpeaksScrollsAndLeaves) {
    Menu2& d = the<Menu2>();
    d.show();
    d.Text1.setText("Anna");
    d.Text2.setText("Annalena");
    plat::testing::click(d.Command2);
    const std::string gruss = s().Label1.caption();
    ASSERT_EQ(gruss.substr(0, 11), "Hi Annalena");
    EXPECT_TRUE(a().isShown());
    EXPECT_TRUE(a().Runterfahr.enabled());
    plat::clock::advance(5300);
    EXPECT_EQ(s().Label1.caption(), gruss.substr(30));
    plat::clock::advance(10000);
    EXPECT_EQ(a().Oben(), Assistent::kGeparkt);
    EXPECT_FALSE(s().isShown());
}

// After a question the hide timer is still on; a short text must not start
// hiding before the assistant has arrived.
TEST_F(AssistentTest, ShortTextAfterAQuestionArrivesBeforeItHides) {
    frageStellen();
    plat::testing::click(s().Command2);
    ganzerAuftritt();
    AssistentSagt("ok", 0);
    int tiefste = a().Oben();
    for (int t = 0; t < 3000; ++t) {
        plat::clock::advance(1);
        tiefste = std::max(tiefste, a().Oben());
    }
    EXPECT_EQ(tiefste, 368);
    EXPECT_TRUE(a().geparkt());
    EXPECT_FALSE(a().Runterfahr.enabled() || a().Hochfahr.enabled());
}

TEST_F(AssistentTest, EyesRollAndComeBack) {
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg == 0 ? "mode 10" : "click on the face");
        AssistentSagt(text(60), weg == 0 ? 10 : 0);
        if (weg == 1) {
            plat::clock::advance(700);
            plat::testing::click(a().Image1);
        }
        int rechts = 0, weiteste = 0;
        for (int t = 0; t < 5000 && (a().Timer1.enabled() || a().Timer2.enabled()); ++t) {
            const int zaehler = a().AugenZaehler;
            plat::clock::advance(1);
            rechts += a().AugenZaehler != zaehler;
            weiteste = std::max(weiteste, rund(a().augel.left()));
        }
        EXPECT_EQ(rechts, 35);
        EXPECT_EQ(weiteste, 1002);
        EXPECT_EQ(rund(a().augel.left()), 852);
        EXPECT_EQ(rund(a().auger.left()), 1200);
        EXPECT_EQ(a().AugenZaehler, 0);
        ganzerAuftritt();
    }
}

TEST_F(AssistentTest, PressOnTheFacePlacesTheBubble) {
    a().setzeOben(1000);
    plat::testing::mouseDown(a().Image1);
    EXPECT_EQ(rund(s().top()), 1000 - 2704);
    EXPECT_EQ(rund(s().left()), 2316 - 4728);
    EXPECT_TRUE(a().topmost());
}

// Both regions, as the windows set them, compared point by point with the
// shapes in screen pixels at 96 DPI.
TEST_F(AssistentTest, ShapesAt96Dpi) {
    auto gleich = [](const plat::Region& r, const plat::Region& soll) {
        int x, y, w, h, sx, sy, sw, sh;
        r.bounds(x, y, w, h);
        soll.bounds(sx, sy, sw, sh);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({sx, sy, sw, sh}));
        for (int py = 0; py < 300; ++py)
            for (int px = 0; px < 400; ++px)
                if (r.contains(px, py) != soll.contains(px, py)) {
                    ADD_FAILURE() << "differs at " << px << "," << py;
                    return;
                }
    };
    ASSERT_TRUE(a().hasRegion());
    gleich(a().region(), plat::Region::ellipse(54, 46, 113, 106));
    ASSERT_TRUE(s().hasRegion());
    gleich(s().region(), plat::Region::roundRect(183, 165, 324, 244, 61, 51)
                             .united(plat::Region::polygon({{304, 242}, {368, 264}, {322, 223}, {322, 223}})));
    EXPECT_EQ(s().SpitzeX(4), 0);
    EXPECT_EQ(s().SpitzeY(-1), 0);
}

// A long greeting stays inside the bubble's rounded shape, clear of its rim,
// on either screen: no letter runs past the curve, none touches the top.
TEST_F(AssistentTest, TextKeepsInsideTheBubble) {
    for (const int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        plat::unload<Sprech>();
        plat::DoEvents();
        plat::testing::setDpi(dpi);
        Sprech& b = s();
        b.Label1.setCaption("Hi Maximilianus, ich bin Devuzo, der Assistent von Lumbo. Ich helfe dir gerne weiter "
                            "und ich berichte dir was läuft.");
        const plat::Picture bild = plat::testing::snapshot(b);
        ASSERT_FALSE(bild.isNull());
        const plat::Region& form = b.region();
        int fx, fy, fw, fh;
        form.bounds(fx, fy, fw, fh);
        const int rand = dpi == 96 ? 3 : 4;
        int buchstaben = 0, oberste = bild.height(), aussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const plat::Color c = plat::testing::pixelAt(bild, x, y);
                if ((c & 0xFF) < 200 || ((c >> 8) & 0xFF) < 200 || ((c >> 16) & 0xFF) < 200) continue;
                ++buchstaben;
                oberste = std::min(oberste, y);
                if (!form.contains(x - rand, y) || !form.contains(x + rand, y) || !form.contains(x, y - rand) ||
                    !form.contains(x, y + rand))
                    ++aussen;
            }
        EXPECT_GT(buchstaben, 300);
        EXPECT_EQ(aussen, 0) << "letter pixels near or past the rim";
        EXPECT_GE(oberste - fy, 2 * rand + 2) << "the first line against the top";
    }
    plat::testing::setDpi(96);
}

TEST_F(AssistentTest, DesignPixelsRoundHalvesToEven) {
    // At 96 DPI a design pixel is 0.8 of a screen pixel.
    EXPECT_EQ(DesignPixelX(0.625, 1, 0), 0);   // 0.5
    EXPECT_EQ(DesignPixelX(1.875, 1, 0), 2);   // 1.5
    EXPECT_EQ(DesignPixelY(3.125, 1, 0), 2);   // 2.5
    EXPECT_EQ(DesignPixelX(10, 1.5f, 3), 15);  // 12 + 3
    plat::testing::setDpi(120);
    EXPECT_EQ(DesignPixelX(67, 1, 0), 67);
}

}  // namespace
