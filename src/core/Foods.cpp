// SPDX-License-Identifier: MIT
#include "core/Foods.h"

#include "core/FoodTableData.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodFile.h"
#include "core/Strings.h"

namespace {

// Answers questions about a food number by first sorting it into built-in, personal or unlisted,
// then reading the compiled row or the personal list, or falling back to a fixed answer. Built-in
// nutrients are stored per 100 g and personal ones per portion, so the two are scaled differently.
// The group table splits the built-in numbers into adjoining ranges: each starts where the one
// before ends, and the last, 633 plus 10, ends at 643.
constexpr CFoodGroupRange FOOD_GROUP_TABLE[FOOD_GROUP_COUNT] = {
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10},
};

// Nutrient table scales: energy is kcal x10, the three nutrients g x100, all per 100 g.
constexpr int64_t NUTRIENT_DIVISOR[NUTRIENT_COUNT] = {1, 1000, 10000, 10000, 10000};

enum class FoodRange { BuiltIn, Personal, Unlisted };

// Depends on the personal list as it is now: the same number can change from unlisted to personal
// when the list grows.
FoodRange RangeOf(uint16_t food) {
    if (food < BUILTIN_FOOD_COUNT)
        return FoodRange::BuiltIn;
    if (food - BUILTIN_FOOD_COUNT < PersonalFoods().GetCount())
        return FoodRange::Personal;
    return FoodRange::Unlisted;
}

// Valid only for numbers RangeOf calls personal; a built-in number would wrap around to a large
// entry.
uint16_t PersonalEntry(uint16_t food) {
    return static_cast<uint16_t>(food - BUILTIN_FOOD_COUNT);
}

// The grams asked for play no part: an unlisted food weighs 1 g in any amount.
CNutrients UnlistedNutrients() {
    CNutrients nutrients;
    nutrients[NUTRIENT_WEIGHT] = 1;
    return nutrients;
}

} // namespace

bool IsRemovedFood(uint16_t food) {
    return RangeOf(food) == FoodRange::Personal &&
           IsRemovedPersonalFoodName(PersonalFoods().GetEntryName(PersonalEntry(food)));
}

// A compiled name already carries its number, while a personal entry holds the name alone and gets
// the number put in front.
std::string GetFoodName(uint16_t food) {
    switch (RangeOf(food)) {
    case FoodRange::BuiltIn:
        if (const char* name = g_foodRows[food].pszName)
            return name;
        return std::string(GetString(IDS_FOOD_NAME_MISSING));
    case FoodRange::Personal:
        return std::to_string(food) + ";" + PersonalFoods().GetEntryName(PersonalEntry(food));
    case FoodRange::Unlisted:
        break;
    }
    return std::string(GetString(IDS_FOOD_DELETED));
}

// Cuts at the first semicolon, so later ones stay in the name: "12;Milk; whole" gives "Milk;
// whole". The result points into the argument and must not outlive it.
std::string_view DisplayName(std::string_view nameString) {
    const size_t semicolon = nameString.find(';');
    return semicolon == std::string_view::npos ? nameString : nameString.substr(semicolon + 1);
}

CNutrients GetFoodNutrients(uint16_t food, uint16_t grams) {
    CNutrients result;
    switch (RangeOf(food)) {
    case FoodRange::BuiltIn: {
        const CFoodRow& row = g_foodRows[food];
        const int64_t weight = grams != 0 ? grams : row.nutrient[NUTRIENT_WEIGHT];
        result[NUTRIENT_WEIGHT] = static_cast<int32_t>(weight);
        // Multiplies in 64 bits before dividing, as dividing first would lose small values: a
        // stored energy of 155 for 33 g is 5115 / 1000, which gives 5 kcal.
        for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
            result[i] = static_cast<int32_t>(row.nutrient[i] * weight / NUTRIENT_DIVISOR[i]);
        return result;
    }
    case FoodRange::Personal: {
        const CNutrients perPortion = PersonalFoods().GetEntry(PersonalEntry(food)).m_values;
        const int64_t portion = perPortion[NUTRIENT_WEIGHT];
        const int64_t weight = grams != 0 ? grams : portion;
        result[NUTRIENT_WEIGHT] = static_cast<int32_t>(weight);
        // Personal values belong to one portion, so they scale by weight over portion: 150 in a 40
        // g portion becomes 150 * 100 / 40 = 375 for 100 g.
        for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
            result[i] = static_cast<int32_t>(perPortion[i] * weight / portion);
        return result;
    }
    case FoodRange::Unlisted:
        break;
    }
    return UnlistedNutrients();
}

double GetFoodPortions(const CFood& entry) {
    switch (RangeOf(entry.m_nFood)) {
    case FoodRange::BuiltIn:
        return entry.m_nGrams / double(g_foodRows[entry.m_nFood].nutrient[NUTRIENT_WEIGHT]);
    case FoodRange::Personal: {
        const CPersonalFoodEntry& personal = PersonalFoods().GetEntry(PersonalEntry(entry.m_nFood));
        return entry.m_nGrams / double(personal.m_values[NUTRIENT_WEIGHT]);
    }
    case FoodRange::Unlisted:
        break;
    }
    return 1.0;
}

CPyramidServings GetFoodServings(uint16_t food, uint16_t grams) {
    CPyramidServings servings;
    switch (RangeOf(food)) {
    case FoodRange::BuiltIn: {
        const CFoodRow& row = g_foodRows[food];
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
            // Zero means the row has no serving size for this group; skipping it avoids a division
            // by zero.
            if (row.serving[g] != 0)
                servings[g] = static_cast<float>(grams / double(row.serving[g]));
        }
        break;
    }
    case FoodRange::Personal: {
        const CPersonalFoodEntry& personal = PersonalFoods().GetEntry(PersonalEntry(food));
        const int group = personal.m_nGroup;
        // The stored group counts from 1 and the array from 0; a group outside the range adds no
        // servings. One portion is one serving, so 60 g of a 40 g portion in group 2 puts 1.5 into
        // servings[1].
        if (group >= 1 && group <= PYRAMID_GROUP_COUNT)
            servings[group - 1] = static_cast<float>(grams / double(personal.m_values[NUTRIENT_WEIGHT]));
        break;
    }
    case FoodRange::Unlisted:
        break;
    }
    return servings;
}

uint16_t GetMenuAmount(uint16_t food, int menuClass) {
    if (food >= BUILTIN_FOOD_COUNT)
        return 0;
    // Menu grams follow the six pyramid columns. Classes below 0 read as 0, and those above 1
    // share the last column.
    const int column = menuClass <= 0 ? 6 : menuClass == 1 ? 7 : 8;
    return g_foodRows[food].serving[column];
}

int32_t GetFoodEnergy(const CFood& entry) {
    return GetFoodNutrients(entry.m_nFood, entry.m_nGrams)[NUTRIENT_ENERGY];
}

// An unknown group gives an empty range, so a loop over it does nothing.
CFoodGroupRange GetFoodGroupRange(int group) {
    if (group < 0 || group >= FOOD_GROUP_COUNT)
        return {0, 0};
    return FOOD_GROUP_TABLE[group];
}
