// SPDX-License-Identifier: MIT
#include "core/Energy.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the conversion between calories and kilojoules, at 4.184 to the calorie, in both
// directions and for negative values. A largest 32-bit input shows that the product needs 64 bits.
TEST(Energy, KilojoulesAreCaloriesTimes4184RoundedHalfUp) {
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0},
        {1, 4},
        {2, 8},
        {100, 418},
        {149, 623}, // 623.4
        {170, 711},
        /* 711.28 */ {2000, 8368},
        {-1, -4},
        {-100, -418},
        {std::numeric_limits<int32_t>::max(), 8985071579},
    };
    for (const auto& [kcal, kj] : cases)
        EXPECT_EQ(KilojoulesOf(kcal), kj) << kcal;
}

TEST(Energy, KilojoulesReadBackAsTheNearestCalories) {
    // Rounding to whole kilojoules shifts a value by at most 0.12 calories, so rounding back finds
    // the same number.
    for (int64_t kcal : {0, 1, 99, 100, 149, 2000, 32767})
        EXPECT_EQ(CaloriesOfKilojoules(KilojoulesOf(kcal)), kcal);
    EXPECT_EQ(CaloriesOfKilojoules(2), 0); // 0.478
    EXPECT_EQ(CaloriesOfKilojoules(3), 1); // 0.717
    EXPECT_EQ(CaloriesOfKilojoules(-3), -1);
}
