// SPDX-License-Identifier: MIT
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include "NutrientsSupport.h"

#include <gtest/gtest.h>

namespace {

// These run without a personal food list, so every number from 643 up is unlisted.
class BuiltInFoods : public testing::Test {
protected:
    // Another test may have left a list open, and its foods would then answer for the numbers
    // expected to be unlisted.
    void SetUp() override { PersonalFoods().Close(); }
};

// The expected totals begin with the weight in grams, so an amount of 0 shows there which portion
// was used.
struct CAmountCase {
    uint16_t nFood;
    uint16_t nGrams;
    CNutrients expected;
};

TEST_F(BuiltInFoods, NutrientsOfAnAmountTruncateEachValue) {
    // 65535 is the largest amount a uint16_t holds, and its energy of 469754 shows that the totals
    // need more than 16 bits.
    const CAmountCase cases[] = {
        {0, 0, Totals(244, 149, 8, 11, 8)},     // 0 grams is one portion
        {0, 100, Totals(100, 61, 3, 4, 3)},
        {642, 0, Totals(100, 70, 0, 1, 0)},     // 0.2 g protein truncates to 0
        {46, 125, Totals(125, 193, 15, 1, 13)}, // two and a half eggs
        {578, 65535, Totals(65535, 469754, 557, 39, 53155)},
    };
    for (const CAmountCase& c : cases)
        EXPECT_EQ(GetFoodNutrients(c.nFood, c.nGrams), c.expected) << c.nFood << " " << c.nGrams;
}

TEST_F(BuiltInFoods, NamesPortionsAndMenuAmounts) {
    EXPECT_EQ(GetFoodName(0), "0;Milk [1 cup]");
    EXPECT_EQ(GetFoodName(46), "46;Egg, whole, ckd [1 large]");
    EXPECT_DOUBLE_EQ(GetFoodPortions(CFood(46, 125)), 2.5);
    // Zero grams count as no portions here, yet the energy on the next line is that of one full
    // portion.
    EXPECT_DOUBLE_EQ(GetFoodPortions(CFood(0, 0)), 0.0);
    EXPECT_EQ(GetFoodEnergy(CFood(0, 0)), 149);
    // The amounts fit a portion of 245 grams: half of it rounded up is 123 and four fifths is 196.
    // The last two choices give the same amount.
    EXPECT_EQ(GetMenuAmount(2, 0), 123);
    EXPECT_EQ(GetMenuAmount(2, 1), 196);
    EXPECT_EQ(GetMenuAmount(2, 2), 245);
    EXPECT_EQ(GetMenuAmount(2, 3), 245);
    EXPECT_EQ(GetMenuAmount(643, 1), 0);
}

TEST_F(BuiltInFoods, ServingsCountInEveryGroupOfTheFood) {
    // One food can count in two groups: 20 grams give 20/175 in group 0 and 0.1 in group 5, and
    // nothing in between.
    const CPyramidServings cookie = GetFoodServings(400, 20);
    EXPECT_FLOAT_EQ(cookie[0], static_cast<float>(20.0 / 175));
    EXPECT_FLOAT_EQ(cookie[5], 0.1f);
    for (int g = 1; g < 5; ++g)
        EXPECT_EQ(cookie[g], 0.0f);
    const CPyramidServings butter = GetFoodServings(578, 14);
    const CPyramidServings frank = GetFoodServings(178, 0);
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
        EXPECT_EQ(butter[g], 0.0f);
        EXPECT_EQ(frank[g], 0.0f); // 0 grams gives no servings
    }
}

TEST_F(BuiltInFoods, UnlistedFoodIsDeleted) {
    // 643 is the first number after the built-in foods and 65535 the highest possible. Both get
    // the same placeholder line, not an error.
    EXPECT_EQ(GetFoodName(643), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(GetFoodName(65535), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(GetFoodNutrients(643, 0), Totals(1, 0, 0, 0, 0));
    // The amount is ignored for an unlisted food: 500 grams still give a weight of 1 and no
    // nutrients, and the portions below are 1 for 20 grams.
    EXPECT_EQ(GetFoodNutrients(60000, 500), Totals(1, 0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(GetFoodPortions(CFood(643, 20)), 1.0);
    const CPyramidServings none = GetFoodServings(643, 100);
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        EXPECT_EQ(none[g], 0.0f);
}

// Each group must start where the one before it ended, and the last must end at the table's size,
// so no food is skipped or listed twice.
TEST(FoodGroups, RunsCoverTheTableWithoutGaps) {
    int next = 0;
    for (int group = 0; group < FOOD_GROUP_COUNT; ++group) {
        const CFoodGroupRange range = GetFoodGroupRange(group);
        EXPECT_EQ(range.nFirst, next) << group;
        EXPECT_GT(range.nCount, 0) << group;
        next = range.nFirst + range.nCount;
    }
    EXPECT_EQ(next, BUILTIN_FOOD_COUNT);
    EXPECT_EQ(GetFoodGroupRange(23).nFirst, 506);
    EXPECT_EQ(GetFoodGroupRange(23).nCount, 53);
    // A group number past the last one gives an empty range. The loop demands a count above zero
    // for each real group, so 30 must lie beyond them.
    EXPECT_EQ(GetFoodGroupRange(30).nCount, 0);
}

} // namespace
