// SPDX-License-Identifier: MIT
#include "core/FoodSort.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Checks sorting foods by a nutrient. One whole food group is sorted both ways for each nutrient,
// and the values are then looked up again to judge the order, with no expected list of foods.
// Personal foods are closed before each test, so only built-in foods count.
class FoodSort : public testing::Test {
protected:
    void SetUp() override { PersonalFoods().Close(); }
};

// Looks the values up for 100 grams, so foods with different portions are compared on one scale.
std::vector<int32_t> ValuesOf(const std::vector<uint16_t>& foods, int nutrient) {
    std::vector<int32_t> values;
    for (const uint16_t food : foods)
        values.push_back(GetFoodNutrients(food, 100)[nutrient]);
    return values;
}

TEST_F(FoodSort, OrdersAGroupByEachNutrientPerHundredGrams) {
    const CFoodGroupRange milk = GetFoodGroupRange(0);
    std::vector<uint16_t> foods(milk.nCount);
    // A group is one unbroken run of food numbers, so its first number and count are enough to
    // list it.
    std::iota(foods.begin(), foods.end(), milk.nFirst);
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient) {
        const std::vector<uint16_t> up = SortFoodsByNutrient(foods, nutrient, true);
        const std::vector<uint16_t> down = SortFoodsByNutrient(foods, nutrient, false);
        // The sort must neither lose nor repeat a food, which ordered values alone would not show.
        EXPECT_TRUE(std::is_permutation(up.begin(), up.end(), foods.begin(), foods.end()));
        const std::vector<int32_t> upValues = ValuesOf(up, nutrient);
        std::vector<int32_t> downValues = ValuesOf(down, nutrient);
        EXPECT_TRUE(std::is_sorted(upValues.begin(), upValues.end())) << nutrient;
        std::reverse(downValues.begin(), downValues.end());
        // Compares values and not food numbers, because foods with equal values may stand in
        // either order.
        EXPECT_EQ(downValues, upValues) << nutrient;
    }
}

TEST_F(FoodSort, HighestEnergyFirstWhenDescending) {
    const std::vector<uint16_t> foods = {0, 578, 642};
    // Per 100 grams food 578 has about 717 of energy, against 61 for food 0 and 70 for food 642.
    EXPECT_EQ(SortFoodsByNutrient(foods, NUTRIENT_ENERGY, false).front(), 578); // butter
    EXPECT_TRUE(SortFoodsByNutrient({}, NUTRIENT_FAT, true).empty());
}

} // namespace
