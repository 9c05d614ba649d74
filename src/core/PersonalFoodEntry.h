// SPDX-License-Identifier: MIT
#pragma once

#include "core/NutrientDetails.h"
#include "core/Nutrients.h"

#include <cstdint>
#include <string>
#include <string_view>

// Numbers of a personal food line are clamped to this, so value x grams stays within 32 bits.
constexpr int32_t PERSONAL_VALUE_MAX = 32767;
// Portion weight of a line that gives none, or 0.
constexpr int32_t PERSONAL_DEFAULT_PORTION = 100;

// One line of userfood.txt as read: the name as the bytes of the file, the per-portion values
// (portion grams in the weight slot), the pyramid group 1 to 6, or 0 for none, and the detail
// values of one portion that the line gives as "key=value" fields.
struct CPersonalFoodEntry {
    std::string m_strName;
    CNutrients m_values;
    int m_nGroup = 0;
    CNutrientDetails m_details;
    // "NNNNN:SEQ" of a "usda=" field: the USDA food and measure the line was made from.
    std::string m_strUsda;
};

// The name of a line, without its line end: what follows the first character up to the next
// quote, or to the end of the line when no quote follows.
std::string_view PersonalFoodLineName(std::string_view line);
// Reads one line, without its line end, leniently: malformed parts read as 0, never an error.
CPersonalFoodEntry ParsePersonalFoodLine(std::string_view line);
// The "key=value" fields among the comma-separated text after the name ("fiber_g=1.5"). A field
// with an unknown key or a value that is not a plain non-negative decimal is ignored.
CNutrientDetails ReadDetailFields(std::string_view text);
// The value of the first "usda=" field among them, or empty.
std::string ReadUsdaField(std::string_view text);
