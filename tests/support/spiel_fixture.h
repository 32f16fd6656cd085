// Tests that open the game's windows: the program folder is set as at start-up,
// and afterwards every window of the game is closed and the game state reset,
// so nothing leaks into the next test.
#pragma once

#include <utility>

#include "fixture.h"

// The button that leaves a field's dialog without acting, by the dialog's name.
inline constexpr std::pair<const char*, const char*> kFeldVerlassen[] = {
    {"geldfeld", "SSCommand3"}, {"Baufeld", "Command2"}, {"Bauphase", "Command1"}, {"eingang", "SSCommand9"}};

class FensterTest : public LumboTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    bool kleineSchrift_ = false;
};
