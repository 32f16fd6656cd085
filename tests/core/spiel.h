// A game on the board as the new-game dialog sets it up: the human drives the
// red car, computers 1 to 3 the yellow, blue and green ones.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/assistent.h"
#include "core/exchange.h"
#include "core/form1.h"
#include "core/spielstand.h"
#include "core/sprech.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "support/spiel_fixture.h"

// An image of the board by its name (a building, an entrance place).
inline plat::Image& bild(Form1& f, const char* name) {
    auto* i = dynamic_cast<plat::Image*>(f.find(name));
    EXPECT_NE(i, nullptr) << name;
    return *i;
}

class SpielTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        neuesSpiel();
    }
    // A new game as the new-game dialog sets it up.
    static void neuesSpiel(const char* name = "Anna") {
        SpielerName = name;
        SpielerAuto = "autor";
        AutoSpielerG = "c1";
        AutoSpielerB = "c2";
        AutoSpielerE = "c3";
        GegnerUebrig = 3;
        GeldC1 = GeldC2 = GeldC3 = 12000;
        brett().show();
    }
    static Form1& brett() { return plat::the<Form1>(); }
    // The player leaves the dialog of the field he landed on without a purchase.
    static void feldVerlassen() {
        for (plat::Form* f : plat::loadedForms())
            for (const auto& [fenster, knopf] : kFeldVerlassen)
                if (f->name() == fenster && !f->unloading()) plat::testing::click(*f->find(knopf));
        plat::DoEvents();
    }
    // Lets the clock run until bis() holds; false when it did not within limitMs.
    static bool laufen(const std::function<bool()>& bis, int limitMs = 20000) {
        for (int t = 0; t < limitMs && !bis(); t += 50) plat::clock::advance(50);
        return bis();
    }
    // The last text the assistant said.
    static std::string assistentSagte() {
        return plat::isLoaded<Sprech>() ? plat::the<Sprech>().Label1.caption() : "";
    }
};
