// SPDX-License-Identifier: MIT
#pragma once

#include "core/Food.h"
#include "core/Nutrients.h"
#include "core/PyramidServings.h"

#include <cstdint>
#include <string>
#include <string_view>

// Food numbers: 0-642 built in, 643 + k line k of the personal list, anything above unlisted.
constexpr uint16_t BUILTIN_FOOD_COUNT = 643;
constexpr int FOOD_GROUP_COUNT = 30;
constexpr int MENU_CLASS_COUNT = 4;
// The number a list line carries when it stands for no food.
constexpr uint16_t NO_FOOD_NUMBER = 9999;

constexpr uint16_t IDS_FOOD_NAME_MISSING = 20045; // "9999;Name missing from database!"
constexpr uint16_t IDS_FOOD_DELETED = 20046;      // "9999;Food has been deleted from ..."
// Group names ("Milk, Yogurt, Cream, Milk Drink" ...) are this string plus the group index.
constexpr uint16_t IDS_FOOD_GROUP_NAME = 706;

struct CFoodGroupRange {
    uint16_t nFirst;
    uint16_t nCount;
};

// "number;name": the number before the semicolon turns a list line back into a food.
std::string GetFoodName(uint16_t food);
// The name a name string shows: the part after the number and its semicolon.
std::string_view DisplayName(std::string_view nameString);
// Nutrients of that many grams, each truncated on its own; 0 grams means one portion.
CNutrients GetFoodNutrients(uint16_t food, uint16_t grams);
// A personal food whose line was removed: left out of lists and searches, and not eaten again.
bool IsRemovedFood(uint16_t food);
double GetFoodPortions(const CFood& entry);
CPyramidServings GetFoodServings(uint16_t food, uint16_t grams);
// Suggested grams for a generated menu, by menu calorie class 0 to 3; 0 for non-built-in foods.
uint16_t GetMenuAmount(uint16_t food, int menuClass);
int32_t GetFoodEnergy(const CFood& entry);
CFoodGroupRange GetFoodGroupRange(int group);
