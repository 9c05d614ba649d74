#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts are whole grams; portions and ounces are only ways of showing and entering them.

// A portion count with one decimal as the amount label shows it: ".0" for a trace, "0.5",
// "2.0", and whole portions from ten up ("12"). Tenths round half up.
std::string FormatPortions(double portions);

// The grams typed into the amount field: only the first four characters count, read as a
// signed decimal number; nothing readable, 0, a negative number or more than 10000 gives 100 g.
uint16_t ParseAmountText(std::string_view text);

// Amounts typed as portions or ounces of a food whose portion weighs `portionGrams`: a number
// with a decimal point or a fraction is portions ("1.5", ".5", "1/2"), a number followed by "oz"
// ounces ("3oz", "3 oz"), a number followed by "u", "unit" or "units" portions ("2 units").
// Letters may be capitals. The grams are truncated as the quick-amount menus truncate them, and
// at least 1; nothing for text in none of these forms.
std::optional<uint32_t> ReadUnitAmount(std::string_view text, int32_t portionGrams);

// What the amount field means: text holding ".", "/", "oz" or "u" in one of the forms above, with
// 100 g for a result above 10000 g; any other text as ParseAmountText reads it.
uint16_t ReadAmountField(std::string_view text, int32_t portionGrams);

// An amount given on a command line: whole grams, optionally followed by "g", or one of the
// forms above; nothing for any other text or a result outside 1 to 10000 g.
std::optional<uint16_t> ParseAmount(std::string_view text, int32_t portionGrams);

// An amount of a chosen household measure of `measureGrams`: a bare number is a count of the
// measure ("2", "1.5", "1/2"), grams and ounces are written so ("150g", "150 g", "3 oz"); nothing
// for any other text or a result outside 1 to 10000 g.
std::optional<uint16_t> ParseMeasureAmount(std::string_view text, int32_t measureGrams);

// Commands of the quick-amount popup menus.
constexpr uint16_t ID_QUICK_PORTION_FIRST = 32795; // 12 portion fractions .1 to 5
constexpr int QUICK_PORTION_COUNT = 12;
constexpr uint16_t ID_QUICK_OUNCE_FIRST = 32815; // 1 to 8 oz
constexpr int QUICK_OUNCE_COUNT = 8;
constexpr uint16_t ID_QUICK_GRAM_FIRST = 32825; // 10 g to 500 g
constexpr int QUICK_GRAM_COUNT = 10;

// Grams that a quick-amount command stands for, given the food's portion weight; nothing for a
// number outside the three command ranges.
std::optional<uint16_t> QuickAmountGrams(uint16_t command, int32_t portionGrams);
