// Common fixture: each test starts with a fresh data folder, no recorded
// messages and a fresh count of random draws.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing.h"

class LumboTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
