/*
 * Takes GoogleTest's flags out of argv, prepares the environment, then runs the tests.
 */
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "sanitizer.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    plat::testing::setUpTestEnvironment();
    return RUN_ALL_TESTS();
}
