// SPDX-License-Identifier: MIT
#include "core/Random.h"

#include <gtest/gtest.h>

namespace {

// Pins the generator to a known sequence, since one seed must give the same numbers on each run,
// and checks its range and startup seed.
TEST(Random, SeedReproducesTheSequence) {
    CRandom random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int r : expected)
        EXPECT_EQ(random.Next(), r);
    // Seeding again restarts the sequence, whatever was drawn before.
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);
}

TEST(Random, StaysWithinRange) {
    CRandom random(0xFFFF);
    for (int i = 0; i < 100000; ++i) {
        const int r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RANDOM_MAX);
    }
}

TEST(Random, StartupSeedKeepsSixteenBits) {
    EXPECT_EQ(StartupSeed(1000, 2000), 3000u);
    EXPECT_EQ(StartupSeed(0x1FFFF, 0x10001), 0u); // 0xFFFF + 0x0001 wraps to 0
    // The sum 0x1FFFE loses its top bit.
    EXPECT_EQ(StartupSeed(0xFFFF, 0xFFFF), 0xFFFEu);
}

} // namespace
