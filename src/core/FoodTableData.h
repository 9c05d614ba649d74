// SPDX-License-Identifier: MIT
#pragma once

#include "core/Foods.h"

#include <cstdint>

// One row of the built-in table as compiled from resources/foods.csv. A food whose row the CSV
// does not hold has no name and reads as "name missing", 1 g a portion, without nutrients.
struct CFoodRow {
    const char* pszName; // "number;name [portion]", or null when the row is missing
    uint16_t nutrient[5]; // portion g; kcal x10, protein, carbohydrate, fat g x100 per 100 g
    uint16_t serving[9];  // grams a serving of pyramid groups 1-6; menu grams for classes 0, 1, 2-3
};

extern const CFoodRow g_foodRows[BUILTIN_FOOD_COUNT];
