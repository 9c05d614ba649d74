// SPDX-License-Identifier: MIT
#pragma once

#include "core/Food.h"
#include "core/NutrientDetails.h"
#include "core/PlnDoc.h"

#include <cstdint>

// Detail values of that many grams of a food, scaled as the five nutrients are (per 100 g for
// built-in foods, per portion for personal ones) but in double precision; 0 grams means one
// portion. An unlisted food knows no value.
CNutrientDetails GetFoodDetails(uint16_t food, uint16_t grams);
CNutrientDetails GetEntryDetails(const CFood& entry);

// One portion of a listed food: its grams, its energy before any truncation and its details.
struct CPortionDetails {
    double dGrams = 0;
    double dEnergy = 0;
    CNutrientDetails details;
};
CPortionDetails GetPortionDetails(uint16_t food);
CDetailTotals GetMealDetails(const CMeal& meal);
CDetailTotals GetDayDetails(const CPlnDoc& doc);
