// SPDX-License-Identifier: MIT
#include "core/Nutrients.h"
#include "core/PyramidServings.h"

#include "NutrientsSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

namespace {

struct CShareCase {
    const char* pszWhat;
    // The numbers given to Totals are weight, energy, protein, carbohydrate and fat, in that
    // order.
    CNutrients totals;
    uint16_t nFat, nProtein, nCarbohydrate;
};

class CalorieShares : public testing::TestWithParam<CShareCase> {};

// Fat comes first and the other two share what is left. For the cup of milk, 8 * 930 / 149 is 49,
// then protein gets 51 * 8 / 19 = 21 and carbohydrate the remaining 30. Beside other nutrients fat
// stops at 99, and alone it may reach 100.
TEST_P(CalorieShares, SplitTheCalories) {
    const CShareCase& c = GetParam();
    EXPECT_EQ(c.totals.FatPercent(), c.nFat);
    EXPECT_EQ(c.totals.ProteinPercent(), c.nProtein);
    EXPECT_EQ(c.totals.CarbohydratePercent(), c.nCarbohydrate);
}

INSTANTIATE_TEST_SUITE_P(
    Nutrients, CalorieShares,
    testing::Values(CShareCase{"cup of milk", Totals(244, 149, 8, 11, 8), 49, 21, 30},
                    CShareCase{"no fat", Totals(100, 50, 3, 9, 0), 0, 25, 75},
                    CShareCase{"no fat, protein only", Totals(100, 50, 3, 0, 0), 0, 100, 0},
                    CShareCase{"fat alone", Totals(10, 90, 0, 0, 10), 100, 0, 0},
                    CShareCase{"fat without energy", Totals(10, 0, 5, 0, 10), 99, 1, 0},
                    CShareCase{"fat share beyond 99", Totals(30, 100, 5, 0, 20), 99, 1, 0},
                    CShareCase{"nothing", Totals(0, 0, 0, 0, 0), 0, 0, 0},
                    // A hostile day: fat x 930 does not fit 32 bits.
                    CShareCase{"huge fat", Totals(1, 2000000000, 1, 1, 2000000000), 99, 0, 1}),
    [](const testing::TestParamInfo<CShareCase>& info) {
        // GoogleTest allows no blanks or commas in test names, so "no fat" becomes "no_fat".
        std::string name = info.param.pszWhat;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Nutrients, FatWarningOnlyAboveTheLevel) {
    const CNutrients milk = Totals(244, 149, 8, 11, 8); // 49 % from fat
    // The milk's share is 49.9 before truncation. The comparison uses the truncated 49, which is
    // not above 49.
    EXPECT_FALSE(milk.IsFatWarning(49));
    EXPECT_TRUE(milk.IsFatWarning(48));
    EXPECT_FALSE(CNutrients().IsFatWarning(0));
}

TEST(Nutrients, AddingIgnoresNegativeValuesSubtractingMayGoBelowZero) {
    CNutrients total = Totals(4, 4, 4, 4, 4);
    total += Totals(-1, 2, -3, 0, 1);
    EXPECT_EQ(total, Totals(4, 6, 4, 4, 5));
    // Negative values are passed over here as well: 6 less -10 stays 6, while 4 less 10 gives -6.
    total -= Totals(10, -10, 0, 0, 0);
    EXPECT_EQ(total, Totals(-6, 6, 4, 4, 5));
}

TEST(Nutrients, SumsSaturateInsteadOfWrapping) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    CNutrients total = Totals(max - 1, 0, 0, 0, 0);
    // The true sum is 9 above the largest 32-bit value, and plain signed addition would be
    // undefined behaviour.
    total += Totals(10, 0, 0, 0, 0);
    EXPECT_EQ(total[NUTRIENT_WEIGHT], max);
    CNutrients low = Totals(std::numeric_limits<int32_t>::min() + 1, 0, 0, 0, 0);
    low -= Totals(10, 0, 0, 0, 0);
    EXPECT_EQ(low[NUTRIENT_WEIGHT], std::numeric_limits<int32_t>::min());
}

TEST(Nutrients, SetSignExtends) {
    CNutrients n;
    // One value fills every nutrient, and -1 must arrive as -1 and not as a large positive number.
    n.Set(-1);
    EXPECT_EQ(n, Totals(-1, -1, -1, -1, -1));
}

TEST(PyramidServings, AddingIgnoresNegativeServings) {
    CPyramidServings other;
    other[0] = -0.5f;
    other[1] = 2.0f;
    CPyramidServings total;
    // The negative serving is skipped and not subtracted, so group index 0 stays at 0.
    total += other;
    EXPECT_EQ(total[0], 0.0f);
    EXPECT_EQ(total[1], 2.0f);
    total.Set(3);
    EXPECT_EQ(total[5], 3.0f);
}

} // namespace
