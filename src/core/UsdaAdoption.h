// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodWrite.h"
#include "core/UsdaFoods.h"

#include <cstdint>
#include <string>

// A USDA food eaten with one of its measures becomes a personal food line, so that day files
// keep naming foods by number as they always have.

// The line's fields: the long description with the measure as its portion ("Cheese, cheddar
// [1 cup, diced]", a double quote written as two single ones), the measure's grams rounded half
// up (at least 1) as the portion, the four values of one measure rounded half up, the pyramid
// group of the SR21 group, a field "usda=NNNNN:SEQ", and the detail values of one measure as
// far as the line's 197 characters take them, most asked-for first. A description too long for
// the line is cut at a word and ends in "...".
CPersonalFoodFields UsdaPersonalFields(const CUsdaFood& food, const CUsdaMeasure& measure);
// "01009:3"
std::string UsdaSourceText(const CUsdaFood& food, const CUsdaMeasure& measure);

struct CUsdaAdoption {
    bool bNoValues = false;         // SR21 gives no values for the food: nothing was written
    CPersonalFoodWriteResult write; // the list's read or write, when it failed
    uint16_t nFood = 0;             // the personal food number of the line
    bool bReused = false;           // the line was in the list already

    bool Ok() const { return !bNoValues && write.Ok(); }
};

// The food's personal line in the list at `path`: a line that reads exactly as adoption would
// write it now (the same food, measure and values, never edited) is used again; otherwise the
// line is appended through the personal food editing, and the program's list reads it.
CUsdaAdoption AdoptUsdaFood(const std::string& path, const CUsdaFood& food,
                            const CUsdaMeasure& measure);
// Why an adoption failed, for the user.
std::string UsdaAdoptionMessage(const CUsdaAdoption& adoption, const CUsdaFood& food,
                                const std::string& path);
