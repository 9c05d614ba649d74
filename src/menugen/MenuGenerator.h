// SPDX-License-Identifier: MIT
#pragma once

#include "core/MenuHost.h"
#include "core/PyramidServings.h"
#include "core/Random.h"

#include <cstdint>
#include <functional>

// Whole numbers from 0 to RANDOM_MAX, uniformly distributed.
using CRandomSource = std::function<int()>;

// Index of each pyramid group in CPyramidServings; NeededGroup answers with one of these.
enum PyramidGroup {
    PYRAMID_FATS_SWEETS = 0,
    PYRAMID_MILK = 1,
    PYRAMID_MEAT = 2,
    PYRAMID_VEGETABLE = 3,
    PYRAMID_FRUIT = 4,
    PYRAMID_BREAD = 5
};

struct CMenuTarget {
    int32_t nCalories = 0;
    int nClass = 0;
};

// Menu calorie class 0 to 3 of a target: below 1400, below 2000, below 2400, the rest.
int MenuCalorieClass(int32_t target);

// The group 1 (milk) to 5 (bread) the day lacks most, judged on the day's servings with every
// 40 g of the day's fat counted as one serving of fats and sweets.
int NeededGroup(const CPyramidServings& day, int32_t dayFat);
bool FruitNeeded(const CPyramidServings& day);

// The grams of a food to add with `remaining` (> 0) kcal left: its menu amount for the class,
// cut to grams x remaining / energy, at least 1 g, when its energy exceeds both the remaining
// kcal and 20 kcal.
uint16_t FitMenuAmount(uint16_t food, int menuClass, int32_t remaining);

// Empties the host's day and composes a new one for `option` kcal, or for a random target of
// 1400 to 1599 kcal when the option is 0 or less. Returns the target and its class.
CMenuTarget GenerateMenu(
    int16_t option, CMenuHost& host,
    const CRandomSource& random = [] { return ProgramRandom().Next(); });
