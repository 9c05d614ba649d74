// SPDX-License-Identifier: MIT
#include "core/CaloricEquivalence.h"
#include "core/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(CaloricEquivalence, MinutesUseA32BitProduct) {
    // Both divisions drop the fraction: 149 * 1100 is 163900, and divided by 150 * 67 = 10050 that
    // gives 16 whole minutes.
    EXPECT_EQ(CaloricEquivalenceMinutes(149, 150, 0), 149 * 1100 / (150 * 67));
    // 222 lb x 148 overflows 16 bits; the minutes must stay positive.
    EXPECT_EQ(CaloricEquivalenceMinutes(500, 222, 3), 500 * 1100 / (222 * 148));
    EXPECT_EQ(CaloricEquivalenceMinutes(500, 0, 3), std::nullopt);
    EXPECT_EQ(CaloricEquivalenceMinutes(500, -20, 3), std::nullopt);
    EXPECT_EQ(CaloricEquivalenceMinutes(500, 150, 10), std::nullopt);
}

TEST(CaloricEquivalence, TextFollowsTheThreeCases) {
    EXPECT_EQ(CaloricEquivalenceText(NO_CURRENT_ENERGY, 150, 2), "");
    EXPECT_EQ(CaloricEquivalenceText(149, SETTING_ABSENT, 2), "");
    EXPECT_EQ(CaloricEquivalenceText(149, 150, SETTING_ABSENT), GetString(IDS_CHOOSE_ACTIVITY));
    EXPECT_EQ(CaloricEquivalenceText(149, 150, 10), GetString(IDS_CHOOSE_ACTIVITY));
    EXPECT_EQ(CaloricEquivalenceText(149, 150, 2),
              std::string(GetString(IDS_CALORIC_EQUIVALENCE)) + "34" +
                  std::string(GetString(IDS_MINUTES_OF)) + std::string(GetString(502)));
    // A weight of 0 and activity 10 both give no minutes, yet the texts differ: empty for the
    // weight, the request to choose an activity for the number. An std::nullopt from the minutes
    // does not tell the two apart.
    EXPECT_EQ(CaloricEquivalenceText(149, 0, 2), "");
}

} // namespace
