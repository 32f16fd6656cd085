#include "fixture.h"

#include "platform/system.h"

void LumboTest::SetUp() {
    plat::testing::freshDataFolder();
    plat::testing::clearMessages();
    plat::testing::resetRndCount();
    plat::testing::setDpi(96);
}

void LumboTest::TearDown() {
    // Let windows closed by the test be destroyed before the next one starts.
    plat::DoEvents();
}
