// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts are whole grams; portions, ounces and millilitres are only ways of showing and entering
// them.

// A portion count with one decimal as the amount label shows it: ".0" for a trace, "0.5",
// "2.0", and whole portions from ten up ("12"). Tenths round half up.
std::string FormatPortions(double portions);

// What a food's portion is: its weight, and the measure its name gives between brackets ("1 cup",
// "1/2 cup", "10 pieces", "1 cup, diced"), empty when the name gives none.
struct CPortion {
    int32_t nGrams = 0;
    std::string strMeasure;
};

// The portion of a listed food: its portion weight and the measure at the end of its name.
CPortion GetFoodPortion(uint16_t food);

// Why typed text is no amount; the order of the texts in the string table.
enum class EAmountRefusal : uint8_t { Unreadable, BelowOneGram, AboveLimit, NotAVolume };

struct CAmountReading {
    uint16_t nGrams = 0; // 1 to 10000 when the text was read
    std::optional<EAmountRefusal> refusal;

    explicit operator bool() const { return !refusal; }
};

// The one reading of a typed amount, against the food's portion. Whole grams ("150", "150 g"),
// portions ("1.5", "1,5", ".5", "1/2", "1 1/2", "2u", "2 units"), ounces ("3oz", "3 ounces"), a
// count of the portion's own word in singular or plural ("2 cups" of a "1/2 cup" portion is 4
// portions, "3 pieces" of a "10 pieces" one is 3/10), and, for a portion that is a volume,
// millilitres ("250 ml") or another volume ("2 tbsp"). Letters may be capitals. The grams are
// truncated and at least 1; an amount that rounds to 0 g, that is above 10000 g, or text in none
// of these forms, is refused.
CAmountReading ReadAmount(std::string_view text, const CPortion& portion);

// Why the amount was refused and what is accepted for this portion, in one line.
std::string AmountRefusalText(EAmountRefusal refusal, const CPortion& portion);

// An amount of a chosen household measure: a bare number is a count of the measure ("2", "1.5",
// "1/2"), so grams must be written so ("150g", "150 g"); everything else reads as ReadAmount.
CAmountReading ReadMeasureAmount(std::string_view text, const CPortion& measure);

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
