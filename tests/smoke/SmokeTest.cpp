/*
 * Checks one constant sum, enough to prove GoogleTest links and runs.
 */
#include <gtest/gtest.h>

TEST(Smoke, TheToolchainBuildsAndRunsTests) { EXPECT_EQ(2 + 2, 4); }
