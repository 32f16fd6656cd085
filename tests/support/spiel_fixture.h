// Tests that open the game's windows: the program folder is set as at start-up,
// and afterwards every window of the game is closed and the game state reset,
// so nothing leaks into the next test.
#pragma once

#include "fixture.h"

class FensterTest : public LumboTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    bool kleineSchrift_ = false;
};
