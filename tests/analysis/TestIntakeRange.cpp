// SPDX-License-Identifier: MIT
#include "analysis/IntakeRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each level includes its lower bound: 200 is already Above and 250 already FarAbove. A negative
// amount is simply Below.
TEST(IntakeRange, LevelsAtTheirBoundaries) {
    // Preferred range 100 to 200: far above from 250.
    const std::pair<int32_t, CIntakeLevel> cases[] = {
        {99, CIntakeLevel::Below},  {100, CIntakeLevel::Within},   {199, CIntakeLevel::Within},
        {200, CIntakeLevel::Above}, {249, CIntakeLevel::Above},    {250, CIntakeLevel::FarAbove},
        {-5, CIntakeLevel::Below},  {std::numeric_limits<int32_t>::max(), CIntakeLevel::FarAbove},
    };
    for (const auto& [day, level] : cases)
        EXPECT_EQ(IntakeLevelOf(day, 100, 200), level) << day;
}

// 3973 x 100 / 2649 = 149.98 is cut to 149, and a reference of zero gives 0 where a division would
// fail. The two extreme inputs give quotients beyond 32 bits, which are held at the largest value;
// the second is positive because both signs are negative.
TEST(IntakeRange, PercentTruncatesAndHoldsToThirtyTwoBits) {
    EXPECT_EQ(IntakePercent(1, 3), 33);
    EXPECT_EQ(IntakePercent(3973, 2649), 149);
    EXPECT_EQ(IntakePercent(50, 0), 0);
    EXPECT_EQ(IntakePercent(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(IntakePercent(std::numeric_limits<int32_t>::min(), -1), std::numeric_limits<int32_t>::max());
}

} // namespace
