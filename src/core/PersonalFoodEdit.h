// SPDX-License-Identifier: MIT
#pragma once

#include "core/NutrientDetails.h"
#include "core/Nutrients.h"
#include "core/PersonalFoodEntry.h"
#include "core/PyramidServings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The name a removed line carries: it reads as a food with no values, so the lines after it keep
// their numbers and a day that holds it shows it under this name with 0 kcal.
constexpr std::string_view REMOVED_PERSONAL_FOOD_NAME = "(removed)";
// The longest line the list may hold, line end not counted.
constexpr size_t PERSONAL_LINE_MAX_LENGTH = 197;
constexpr std::string_view RECIPE_NAME_SUFFIX = " [recipe]";

// One food as the user gives it: the per-portion values with the portion grams in the weight
// slot, the pyramid group 1 to 6 or 0, and the detail fields after the group ("key=value").
struct CPersonalFoodFields {
    std::string m_strName;
    CNutrients m_values;
    int m_nGroup = 0;
    std::vector<std::string> m_details;
};

enum class EPersonalFoodError {
    None,
    NameEmpty,
    NameQuote,    // a double quote would end the name early
    NameControl,  // a line end or other control character would break the line
    NameReserved, // the name of removed lines
    ValueRange,   // a number outside 0 to 32767
    GroupRange,   // not 0 to 6
    DetailFormat, // empty, or holds a comma, a quote or a control character
    LineTooLong,
    ListFull, // the next line would have no food number
    NoSuchFood,
    AlreadyRemoved,
    EmptyMeal,
    ServingsRange,  // servings below 1, or more than the meal has grams
    RecipeTooLarge, // a value per portion above 32767: more servings are needed
    DetailDuplicate, // a detail key given more than once
};

// The first fault of the fields, or None.
EPersonalFoodError ValidatePersonalFood(const CPersonalFoodFields& fields);

// "name",portion,energy,protein,carbohydrate,fat,group[,detail...]: the group is always
// written, so that detail fields can follow it.
std::string FormatPersonalFoodLine(const CPersonalFoodFields& fields);

bool IsRemovedPersonalFood(const CPersonalFoodEntry& entry);
bool IsRemovedPersonalFoodName(std::string_view name);

// The fields after the group of a line, as they are: this program does not read them, but a
// rewrite keeps them.
std::vector<std::string> PersonalFoodDetails(std::string_view line);

// The old details with those of `given` put in: a given key replaces the old fields of that key
// (the first in its place, the others dropped), a new key is added at the end, and "key=" drops
// the key.
std::vector<std::string> MergePersonalFoodDetails(const std::vector<std::string>& old,
                                                  const std::vector<std::string>& given);

// The bytes of the list as lines, each with its own line end, so that a change touches only its
// line and every other byte stays as it was.
// Takes the first line off non-empty `bytes` and returns it without its line end, split as
// CPersonalFoodText splits: for reading a long list once in order without keeping its lines.
std::string_view TakePersonalLine(std::string_view& bytes);

class CPersonalFoodText {
public:
    explicit CPersonalFoodText(std::string_view bytes = {});

    size_t GetLineCount() const { return m_lines.size(); }
    // Line k without its line end.
    std::string_view GetLine(size_t line) const;
    std::string GetBytes() const;

    // Appends a line, first ending a last line that has none, in the file's own line end
    // (CRLF when its first line ends so); returns the new line's index.
    EPersonalFoodError Append(std::string_view line, uint16_t& index);
    // Puts `line` in place of line k, keeping its line end.
    void Replace(size_t line, std::string_view text);

private:
    std::string_view LineEnd() const;
    std::vector<std::string> m_lines; // each with its line end, the last maybe without
};

// The detail values of a food per `oldPortion` grams made per `newPortion` grams: values of the
// known nutrient keys scaled, everything else kept as it is.
std::vector<std::string> ScalePersonalFoodDetails(const std::vector<std::string>& details,
                                                  int32_t oldPortion, int32_t newPortion);

struct CPersonalFoodChange {
    enum class EKind { Add, Edit, Remove };
    EKind eKind = EKind::Add;
    uint16_t nEntry = 0; // the line edited or removed
    CPersonalFoodFields fields;
    // An edit puts the given details into the line's own as it is when written (the command
    // line); without it the given details are the line's whole set (the window).
    bool bKeepDetails = false;
    // The details kept from the line are scaled from its old portion to the new one.
    bool bScaleDetails = false;
};

// Validates and applies the change; `entry` is the line written.
EPersonalFoodError ApplyPersonalFoodChange(CPersonalFoodText& text,
                                           const CPersonalFoodChange& change, uint16_t& entry);

// The group that holds most of the servings, the lower number on a tie; 0 without servings.
int RecipeGroup(const CPyramidServings& servings);

struct CRecipe {
    EPersonalFoodError eError = EPersonalFoodError::None;
    CPersonalFoodFields fields;
};

// A meal as one food of `servings` portions: the name with " [recipe]", the meal's totals
// divided by the servings, truncated, and with `details` each detail value that every entry of
// the meal knew, divided by the servings (a value some entries lacked stays unknown rather than
// reading too low).
CRecipe MakeRecipe(std::string_view name, const CNutrients& totals,
                   const CPyramidServings& mealServings, int32_t servings,
                   const CDetailTotals* details = nullptr);
