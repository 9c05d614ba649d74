// SPDX-License-Identifier: MIT
#include "RecordingMenuHost.h"

#include "core/Foods.h"
#include "menugen/MenuGenerator.h"
#include "menugen/MenuPools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

bool Holds(const CMeal& meal, uint16_t food) {
    const auto& entries = meal.GetEntries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const CFood& entry) { return entry.m_nFood == food; });
}

TEST(MenuCalorieClass, EachLimitBelongsToTheClassAboveIt) {
    const std::pair<int32_t, int> cases[] = {{800, 0},  {1399, 0}, {1400, 1}, {1999, 1},
                                             {2000, 2}, {2399, 2}, {2400, 3}, {3000, 3}};
    for (const auto& [target, menuClass] : cases) {
        EXPECT_EQ(MenuCalorieClass(target), menuClass) << target;
        CMenuRun run(7u);
        EXPECT_EQ(run.Generate(static_cast<int16_t>(target)).nClass, menuClass) << target;
        // Breakfast is never cut to fit, so it shows the class's serving sizes.
        for (const CFood& entry : run.doc.GetMeal(0).GetEntries())
            EXPECT_EQ(entry.m_nGrams, GetMenuAmount(entry.m_nFood, menuClass)) << target;
    }
}

TEST(FitMenuAmount, CutsAFoodThatWouldOvershoot) {
    struct Case {
        uint16_t nFood;
        int nClass;
        int32_t nRemaining;
        uint16_t nGrams;
    };
    // Egg, 50 g (77 kcal) in class 0 and 100 g in class 2; spinach 90 g (20 kcal) and
    // mushrooms 78 g (21 kcal) in class 0.
    const Case cases[] = {
        {46, 0, 1000, 50}, {46, 0, 77, 50},  {46, 0, 76, 49}, {46, 0, 30, 19},
        {46, 0, 1, 1},     {46, 2, 100, 64}, {538, 0, 5, 90}, {528, 0, 5, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitMenuAmount(c.nFood, c.nClass, c.nRemaining), c.nGrams)
            << c.nFood << " class " << c.nClass << " R " << c.nRemaining;
}

struct CNeededCase {
    std::array<float, PYRAMID_GROUP_COUNT> servings;
    int32_t nFat;
    int nGroup;
};

class NeededGroupRules : public testing::TestWithParam<CNeededCase> {};

TEST_P(NeededGroupRules, FirstMatchingRuleAnswers) {
    CPyramidServings day;
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        day[i] = GetParam().servings[i];
    EXPECT_EQ(NeededGroup(day, GetParam().nFat), GetParam().nGroup);
}

// Servings in the order fats and sweets, milk, meat, vegetable, fruit, bread.
INSTANTIATE_TEST_SUITE_P(
    MenuGenerator, NeededGroupRules,
    testing::Values(CNeededCase{{0, 0, 0, 0, 0, 0}, 0, PYRAMID_BREAD},
                    CNeededCase{{0, 0, 0, 0, 2, 4}, 0, PYRAMID_BREAD},
                    CNeededCase{{0, 0, 0, 2, 1, 4}, 0, PYRAMID_BREAD},
                    CNeededCase{{0, 1, 0, 1, 0, 10}, 0, PYRAMID_VEGETABLE},
                    CNeededCase{{0, 1, 2, 2, 1, 10}, 0, PYRAMID_FRUIT},
                    CNeededCase{{2, 1, 1, 2, 2, 10}, 0, PYRAMID_MILK},
                    // 80 g of fat are two servings of fats and sweets, 79 g not quite.
                    CNeededCase{{0, 1, 1, 2, 2, 10}, 80, PYRAMID_MILK},
                    CNeededCase{{0, 1, 1, 2, 2, 10}, 79, PYRAMID_FRUIT},
                    CNeededCase{{2, 2, 1, 3, 2, 10}, 0, PYRAMID_MEAT},
                    CNeededCase{{0, 1, 1, 2, 3, 10}, 0, PYRAMID_MILK},
                    CNeededCase{{0, 1.5f, 1, 2.9f, 3, 10}, 0, PYRAMID_BREAD},
                    CNeededCase{{0, 1.5f, 1, 2, 3, 10}, 0, PYRAMID_VEGETABLE}));

TEST(FruitNeeded, WhenMeatKeepsUpWithFruitOrThereIsNone) {
    CPyramidServings day;
    EXPECT_TRUE(FruitNeeded(day));
    day[PYRAMID_FRUIT] = 1;
    EXPECT_FALSE(FruitNeeded(day));
    day[PYRAMID_MEAT] = 1;
    EXPECT_TRUE(FruitNeeded(day));
    day[PYRAMID_FATS_SWEETS] = 9; // no fat term here
    day[PYRAMID_MEAT] = 0.5f;
    EXPECT_FALSE(FruitNeeded(day));
}

TEST(GenerateMenu, RandomTargetIsDrawnFirstAndOnlyWithoutAnOption) {
    CMenuRun random(std::vector<int>{345});
    EXPECT_EQ(random.Generate(0).nCalories, 1545);
    EXPECT_EQ(random.target.nClass, 1);
    ASSERT_GE(random.host.m_events.size(), 2u);
    EXPECT_EQ(random.host.m_events[0].kind, CMenuEvent::STATUS);
    EXPECT_EQ(random.host.m_events[0].nDraws, 1);
    EXPECT_EQ(random.host.m_events[1].kind, CMenuEvent::CLEAR);

    CMenuRun fixed(std::vector<int>{345});
    EXPECT_EQ(fixed.Generate(1800).nCalories, 1800);
    EXPECT_EQ(fixed.host.m_events[0].kind, CMenuEvent::STATUS);
    EXPECT_EQ(fixed.host.m_events[0].nDraws, 0);

    for (uint32_t seed = 0; seed < 50; ++seed) {
        CMenuRun run(seed);
        const int32_t target = run.Generate(-5).nCalories;
        EXPECT_GE(target, 1400);
        EXPECT_LT(target, 1600);
    }
}

// With the day already full every step adds nothing, and only the list choices draw: five at
// breakfast (its main dish is eggs), four at lunch (a sandwich brings its own bread), four at
// dinner and the final meal; a random target takes one more.
TEST(GenerateMenu, ListChoicesDrawEvenWhenNothingFits) {
    CMenuRun fixed(std::vector<int>{});
    fixed.host.m_nExtraEnergy = 5000;
    fixed.Generate(1500);
    EXPECT_EQ(fixed.random.m_nDraws, 14);
    EXPECT_EQ(fixed.doc.GetEntryCount(), 0);

    CMenuRun random(std::vector<int>{});
    random.host.m_nExtraEnergy = 5000;
    random.Generate(0);
    EXPECT_EQ(random.random.m_nDraws, 15);
}

// Oat cereal 419 (145 kcal) and cheese 28 (80 kcal) make 225 kcal; the fruit follows only
// while that is strictly below 70 % of the breakfast quota, 20 % of the target truncated: 225
// of 322 at 1610 kcal, 226 of 323 at 1615.
TEST(GenerateMenu, BreakfastFruitOnlyBelowItsShareOfTheQuota) {
    const std::pair<int16_t, std::vector<uint16_t>> cases[] = {{1610, {419, 28, 618}},
                                                               {1615, {419, 28, 459, 618}}};
    for (const auto& [target, foods] : cases) {
        CMenuRun run(std::vector<int>{6, 1, 1, 1});
        run.Generate(target);
        std::vector<uint16_t> breakfast;
        for (const CFood& entry : run.doc.GetMeal(0).GetEntries())
            breakfast.push_back(entry.m_nFood);
        EXPECT_EQ(breakfast, foods) << target;
    }
}

TEST(GenerateMenu, BelowFourteenHundredBreakfastFruitIsATangelo) {
    const uint16_t otherFruit[] = {459, 454, 470, 471, 472, 473, 475, 476, 478};
    for (int16_t target : {800, 1000, 1399}) {
        for (uint32_t seed = 0; seed < 40; ++seed) {
            CMenuRun run(seed);
            run.Generate(target);
            const CMeal& breakfast = run.doc.GetMeal(0);
            EXPECT_TRUE(Holds(breakfast, 469)) << target << " seed " << seed;
            for (uint16_t food : otherFruit)
                EXPECT_FALSE(Holds(breakfast, food)) << target << " seed " << seed;
        }
    }
}

// Close to the target after dinner, the snacks are left empty although a snack of a few
// kcal would still fit.
TEST(GenerateMenu, NoSnackOnceTheMainMealsReachTheTarget) {
    int found = 0;
    for (int32_t extra = 0; extra < 1800 && found < 5; extra += 7) {
        CMenuRun run(11u);
        run.host.m_nExtraEnergy = extra;
        run.Generate(1800);
        int32_t afterDinner = run.target.nCalories - extra;
        for (int meal : {0, 2, 4})
            afterDinner -= run.doc.GetMeal(meal).GetNutrients()[NUTRIENT_ENERGY];
        if (afterDinner < 1 || afterDinner > 10)
            continue;
        ++found;
        for (int snack : {1, 3, 5})
            EXPECT_TRUE(run.doc.GetMeal(snack).IsEmpty()) << "extra " << extra;
    }
    EXPECT_GT(found, 0);
}

TEST(GenerateMenu, SameSeedAndTargetGiveTheSameDay) {
    CMenuRun first(2024u);
    CMenuRun second(2024u);
    first.Generate(2100);
    second.Generate(2100);
    EXPECT_EQ(first.doc.GetMeals(), second.doc.GetMeals());
    EXPECT_GT(first.doc.GetEntryCount(), 5);
}

// A generated menu is one step of the day's history, its clearing of the day included.
TEST(GenerateMenu, AsOneStepIsUndoneToTheDayBefore) {
    CPlnDoc doc;
    doc.GetMeal(3).Add(CFood(0, 244));
    const CPlnDoc before = doc;
    CDayEditor editor(doc);
    editor.SelectMeal(3);
    CTestRandom random(77u);
    editor.EditAsOneStep("Prepare Menu", [&] { GenerateMenu(1800, editor, random.Source()); });
    EXPECT_GT(doc.GetEntryCount(), 5);
    const auto generated = doc.GetMeals();
    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(doc.GetMeals(), before.GetMeals());
    EXPECT_EQ(editor.GetCurrentMeal(), 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(doc.GetMeals(), generated);
}

// Runs over targets from 800 to 3000 kcal, each with several seeds.
template <typename Check> void ForManyRuns(Check check) {
    for (int16_t target = 800; target <= 3000; target += 53) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            CMenuRun run(seed * 7919u + static_cast<uint32_t>(target));
            run.Generate(target);
            check(run);
        }
    }
}

TEST(GenerateMenu, EveryRunEndsCloseToItsTarget) {
    ForManyRuns([](const CMenuRun& run) {
        const int32_t target = run.target.nCalories;
        EXPECT_LE(run.Remaining(), 10) << target;
        EXPECT_GE(run.Remaining(), -20) << target;
        for (int meal : {0, 2, 4})
            EXPECT_FALSE(run.doc.GetMeal(meal).IsEmpty()) << target;
        for (const CMeal& meal : run.doc.GetMeals()) {
            for (const CFood& entry : meal.GetEntries()) {
                EXPECT_LT(entry.m_nFood, BUILTIN_FOOD_COUNT);
                EXPECT_GE(entry.m_nGrams, 1);
                EXPECT_LE(entry.m_nGrams, GetMenuAmount(entry.m_nFood, run.target.nClass));
            }
        }
        const CMenuEvent& last = run.host.m_events.back();
        EXPECT_EQ(last.kind, CMenuEvent::SELECT);
        EXPECT_EQ(last.nMeal, run.random.m_nLast % 3 * 2);
        EXPECT_EQ(run.host.GetCurrentMeal(), last.nMeal);
        EXPECT_TRUE(run.doc.IsModified());
    });
}

bool IsSoup(uint16_t food) {
    const auto soups = GetMenuPool(102);
    return std::find(soups.begin(), soups.end(), food) != soups.end();
}

int32_t EnergyOf(const CMenuEvent& added) {
    return GetFoodNutrients(added.nFood, added.nGrams)[NUTRIENT_ENERGY];
}

std::vector<CMenuEvent> RecipeAdds(const CMenuRun& run, int meal) {
    const auto& events = run.host.m_events;
    auto it = std::find_if(events.begin(), events.end(), [&](const CMenuEvent& e) {
        return e.kind == CMenuEvent::SELECT && e.nMeal == meal;
    });
    std::vector<CMenuEvent> adds;
    for (++it; it != events.end() && it->kind == CMenuEvent::ADD; ++it)
        adds.push_back(*it);
    return adds;
}

// Soup comes only from the lunch step after the main dish and the dinner step after main dish
// and starch, each while the meal is below 30 % of a lunch quota of 30 % of the target, or
// below 40 % of a dinner quota of 40 %.
TEST(GenerateMenu, MealQuotasDecideTheSoups) {
    int soups = 0;
    ForManyRuns([&](const CMenuRun& run) {
        const int32_t target = run.target.nCalories;
        const std::vector<CMenuEvent> lunch = RecipeAdds(run, 2);
        ASSERT_GE(lunch.size(), 2u);
        const int32_t lunchMain = EnergyOf(lunch[0]);
        EXPECT_EQ(IsSoup(lunch[1].nFood), lunchMain < 30 * (30 * target / 100) / 100) << target;

        const std::vector<CMenuEvent> dinner = RecipeAdds(run, 4);
        // A main dish cut to fit the target leaves nothing for the rest.
        if (dinner.size() < 2 || target - dinner[1].nDayEnergy - EnergyOf(dinner[1]) <= 0)
            return;
        const int32_t dinnerSoFar = EnergyOf(dinner[0]) + EnergyOf(dinner[1]);
        const bool dinnerSoup = dinner.size() > 2 && IsSoup(dinner[2].nFood);
        EXPECT_EQ(dinnerSoup, dinnerSoFar < 40 * (40 * target / 100) / 100) << target;
        soups += IsSoup(lunch[1].nFood) + dinnerSoup;
    });
    EXPECT_GT(soups, 20);
}

int FillGroupOf(uint16_t food) {
    for (auto [pool, group] : {std::pair{67, PYRAMID_MILK}, std::pair{126, PYRAMID_MILK},
                               std::pair{35, PYRAMID_MEAT}, std::pair{117, PYRAMID_VEGETABLE},
                               std::pair{44, PYRAMID_FRUIT}, std::pair{47, PYRAMID_BREAD}}) {
        const auto foods = GetMenuPool(pool);
        if (std::find(foods.begin(), foods.end(), food) != foods.end())
            return group;
    }
    return 0;
}

// After dinner each step selects a meal and adds one food: up to three snacks (afternoon,
// evening, morning), then, only when all three were built, the fill steps.
TEST(GenerateMenu, FillStepsFollowTheirGroupsCycles) {
    const std::map<int, std::vector<int>> cycles = {{PYRAMID_MILK, {2, 1, 4, 3}},
                                                    {PYRAMID_MEAT, {4, 2}},
                                                    {PYRAMID_VEGETABLE, {2, 4}},
                                                    {PYRAMID_FRUIT, {1, 3, 5, 4, 2}},
                                                    {PYRAMID_BREAD, {5, 3, 1}}};
    int fillSteps = 0;
    ForManyRuns([&](const CMenuRun& run) {
        const auto& events = run.host.m_events;
        auto dinner = std::find_if(events.begin(), events.end(), [](const CMenuEvent& e) {
            return e.kind == CMenuEvent::SELECT && e.nMeal == 4;
        });
        ASSERT_NE(dinner, events.end());
        auto select = std::find_if(dinner + 1, events.end(), [](const CMenuEvent& e) {
            return e.kind == CMenuEvent::SELECT;
        });
        std::vector<std::pair<CMenuEvent, CMenuEvent>> steps;
        for (; select + 1 < events.end(); select += 2) {
            ASSERT_EQ(select->kind, CMenuEvent::SELECT);
            ASSERT_EQ((select + 1)->kind, CMenuEvent::ADD);
            steps.emplace_back(*select, *(select + 1));
        }
        const int snackMeals[] = {3, 5, 1};
        std::map<int, int> turns;
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto& [chosen, added] = steps[i];
            if (i < 3) {
                EXPECT_EQ(chosen.nMeal, snackMeals[i]);
                continue;
            }
            ++fillSteps;
            const int group = added.nNeededGroup;
            EXPECT_EQ(FillGroupOf(added.nFood), group) << "food " << added.nFood;
            const std::vector<int>& cycle = cycles.at(group);
            EXPECT_EQ(chosen.nMeal, cycle[turns[group]++ % cycle.size()]);
            if (group == PYRAMID_MILK) {
                const bool snack = chosen.nMeal == 1 || chosen.nMeal == 3;
                EXPECT_EQ(added.nFood == 5 || added.nFood == 6, snack) << "food " << added.nFood;
            }
            // The food is drawn even from a one-food pool, and nothing else is drawn.
            EXPECT_EQ(added.nDraws - chosen.nDraws, 1);
        }
    });
    EXPECT_GT(fillSteps, 100);
}

TEST(MenuPools, EveryFoodCanBeServedAndFillFoodsHaveEnergy) {
    int pools = 0;
    for (int pool = 0; pool < 128; ++pool) {
        const auto foods = GetMenuPool(pool);
        pools += foods.empty() ? 0 : 1;
        for (uint16_t food : foods) {
            ASSERT_LT(food, BUILTIN_FOOD_COUNT) << "pool " << pool;
            for (int menuClass = 0; menuClass < MENU_CLASS_COUNT; ++menuClass)
                EXPECT_GT(GetMenuAmount(food, menuClass), 0) << "pool " << pool << " food " << food;
        }
    }
    EXPECT_EQ(pools, 92);
    for (int pool : {67, 126, 35, 117, 44, 47}) {
        for (uint16_t food : GetMenuPool(pool)) {
            for (int menuClass = 0; menuClass < MENU_CLASS_COUNT; ++menuClass) {
                const uint16_t grams = GetMenuAmount(food, menuClass);
                EXPECT_GT(GetFoodNutrients(food, grams)[NUTRIENT_ENERGY], 0) << "food " << food;
            }
        }
    }
}

} // namespace
