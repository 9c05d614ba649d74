// SPDX-License-Identifier: MIT
#include "core/Meal.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"

#include <gtest/gtest.h>

namespace {

// Closing the program-wide personal food list before each test leaves number 643 unlisted, so a
// list left open elsewhere cannot change the sums.
class Meals : public testing::Test {
protected:
    void SetUp() override { PersonalFoods().Close(); }
};

TEST_F(Meals, NewDocumentHasSixEmptyMeals) {
    CPlnDoc doc;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        EXPECT_TRUE(doc.GetMeal(m).IsEmpty());
        EXPECT_EQ(doc.GetMeal(m).GetNutrients(), CNutrients());
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(CFood(), CFood(0, 100)); // a default entry is 100 g of milk
}

TEST_F(Meals, NutrientsAreTheSumOfTruncatedEntries) {
    CMeal meal;
    // Portion 0 means the food's own portion, here 244 g with 149 kcal. The 100 g entry adds 149 *
    // 100 / 244 = 61.07, cut to 61, so the energy is 210.
    meal.Add(CFood(0, 0));
    meal.Add(CFood(0, 100));
    const CNutrients total = meal.GetNutrients();
    EXPECT_EQ(total[NUTRIENT_WEIGHT], 344);
    EXPECT_EQ(total[NUTRIENT_ENERGY], 210);
    EXPECT_EQ(total[NUTRIENT_PROTEIN], 11);
    EXPECT_EQ(total[NUTRIENT_CARBOHYDRATE], 15);
    EXPECT_EQ(total[NUTRIENT_FAT], 11);

    CMeal deleted;
    // With no list open, 643 is an unlisted food: it weighs 1 and has no energy, whatever grams
    // the entry holds.
    deleted.Add(CFood(643, 500));
    EXPECT_EQ(deleted.GetNutrients()[NUTRIENT_WEIGHT], 1);
    EXPECT_EQ(deleted.GetNutrients()[NUTRIENT_ENERGY], 0);
}

TEST_F(Meals, AppendCopyOntoItselfDoublesTheMeal) {
    CMeal meal;
    meal.Add(CFood(0, 244));
    meal.Add(CFood(46, 50));
    meal.AppendCopy(CMeal());
    EXPECT_EQ(meal.GetSize(), 2);
    // Source and target are the same object here, so the copy must stop at the two entries present
    // at the start, although the meal grows meanwhile.
    meal.AppendCopy(meal);
    ASSERT_EQ(meal.GetSize(), 4);
    EXPECT_EQ(meal.GetAt(2), meal.GetAt(0));
    EXPECT_EQ(meal.GetAt(3), meal.GetAt(1));
}

TEST_F(Meals, InsertMovesEntriesAtTheIndex) {
    CMeal meal;
    meal.Add(CFood(1, 1));
    meal.Add(CFood(2, 2));
    CMeal pasted;
    pasted.Add(CFood(8, 8));
    pasted.Add(CFood(9, 9));
    // Both pasted entries go in front of the old entry 1, which ends up at index 3.
    meal.InsertAt(1, std::move(pasted));
    EXPECT_EQ(meal.GetEntries(),
              (std::vector<CFood>{CFood(1, 1), CFood(8, 8), CFood(9, 9), CFood(2, 2)}));
    meal.RemoveAt(0);
    EXPECT_EQ(meal.GetAt(0), CFood(8, 8));
}

TEST_F(Meals, DayTotalsAndServingsSumTheMeals) {
    CPlnDoc doc;
    doc.GetMeal(0).Add(CFood(0, 244));
    doc.GetMeal(4).Add(CFood(400, 20));
    doc.GetMeal(4).Add(CFood(400, 20));
    EXPECT_EQ(doc.GetEntryCount(), 3);
    EXPECT_EQ(doc.GetDayNutrients()[NUTRIENT_ENERGY], 149 + 2 * 91);
    EXPECT_FLOAT_EQ(doc.GetDayServings()[1], 1.0f);
    EXPECT_FLOAT_EQ(doc.GetDayServings()[5], 0.2f);
    doc.DeleteContents();
    EXPECT_EQ(doc.GetEntryCount(), 0);
}

} // namespace
