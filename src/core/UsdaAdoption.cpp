// SPDX-License-Identifier: MIT
#include "core/UsdaAdoption.h"

#include "core/CatalogueStrings.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/Strings.h"

#include <algorithm>
#include <cstdint>

namespace {

// Detail values in the order a line takes them while it has room: those people look for first.
constexpr EDetail DETAIL_PRIORITY[] = {
    DETAIL_FIBER,      DETAIL_SUGARS,       DETAIL_SODIUM,     DETAIL_SATURATED_FAT,
    DETAIL_CHOLESTEROL, DETAIL_CALCIUM,     DETAIL_IRON,       DETAIL_POTASSIUM,
    DETAIL_VITAMIN_C,  DETAIL_VITAMIN_A,    DETAIL_VITAMIN_B12, DETAIL_FOLATE,
    DETAIL_MAGNESIUM,  DETAIL_ZINC,         DETAIL_VITAMIN_E,  DETAIL_VITAMIN_K,
    DETAIL_MONOUNSATURATED_FAT, DETAIL_POLYUNSATURATED_FAT, DETAIL_PHOSPHORUS, DETAIL_WATER,
    DETAIL_THIAMIN,    DETAIL_RIBOFLAVIN,   DETAIL_NIACIN,     DETAIL_VITAMIN_B6,
    DETAIL_PANTOTHENIC_ACID, DETAIL_CHOLINE, DETAIL_SELENIUM,  DETAIL_COPPER,
    DETAIL_MANGANESE};
// Catches a detail added to the enum but not to this list, which would otherwise never reach a
// line.
static_assert(std::size(DETAIL_PRIORITY) == DETAIL_COUNT);

constexpr std::string_view ELLIPSIS = "...";
// Thousandths of a value per 100 g times milligrams of a measure give the value of the measure
// in this many parts of its unit.
constexpr int64_t MEASURE_SCALE = int64_t{100} * 1000 * 1000;

// The text can grow here, as one character becomes two, so UsdaPersonalFields calls this before
// FitName measures the line.
std::string WithoutDoubleQuotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "''";
        else
            out += c;
    }
    return out;
}

// A value SR21 lacks counts as 0. The product needs 64 bits: 402000 thousandths times 28350 mg is
// 11396700000. Adding half the scale before dividing by 100000000 rounds 113.967 to 114.
int32_t RoundedPerMeasure(const CUsdaFood& food, int value, int32_t milligrams) {
    const int64_t product = int64_t{food.GetThousandths(value).value_or(0)} * milligrams;
    return static_cast<int32_t>((product + MEASURE_SCALE / 2) / MEASURE_SCALE);
}

// "1.50" -> "1.5", "2.000" -> "2": the line has little room.
std::string CompactAmount(double amount) {
    std::string text = FormatDetailAmount(amount);
    // Only zeros after a decimal point may go; without this test "20" would become "2".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        // "2.000" has become "2." by now, so the bare point goes too.
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Measures the whole formatted line, with the values and details set so far, so the answer depends
// on what the caller has filled in already.
bool Fits(const CPersonalFoodFields& fields) {
    return FormatPersonalFoodLine(fields).size() <= PERSONAL_LINE_MAX_LENGTH;
}

// Shortens the description at a word until the line fits.
void FitName(CPersonalFoodFields& fields, std::string description, const std::string& portion) {
    fields.m_strName = description + portion;
    // Each pass removes at least one character, so the loop ends. It also ends with an empty
    // description, even if the line is still too long; the portion is never cut.
    while (!Fits(fields) && !description.empty()) {
        const size_t space = description.find_last_of(' ', description.size() - 1);
        // With no space left to cut at, or only one at the very start, a single character goes
        // instead of a word.
        description.erase(space == std::string::npos || space == 0 ? description.size() - 1
                                                                    : space);
        // "Cheese, cheddar, sharp" is cut to "Cheese, cheddar," and then loses its comma, so the
        // name reads "Cheese, cheddar...".
        while (!description.empty() && (description.back() == ',' || description.back() == ' '))
            description.pop_back();
        fields.m_strName = description + std::string(ELLIPSIS) + portion;
    }
}

} // namespace

// The sequence is text, so the added measures work as well: "01009:100g".
std::string UsdaSourceText(const CUsdaFood& food, const CUsdaMeasure& measure) {
    return food.GetNumberText() + ":" + measure.strSeq;
}

CPersonalFoodFields UsdaPersonalFields(const CUsdaFood& food, const CUsdaMeasure& measure) {
    CPersonalFoodFields fields;
    // Adding 500 before the division rounds half up: 28350 mg gives 28 g. A measure below 500 mg
    // would give 0 and is raised to 1.
    fields.m_values[NUTRIENT_WEIGHT] =
        std::max<int32_t>(1, (measure.nMilligrams + 500) / 1000);
    fields.m_values[NUTRIENT_ENERGY] = RoundedPerMeasure(food, USDA_ENERGY, measure.nMilligrams);
    fields.m_values[NUTRIENT_PROTEIN] = RoundedPerMeasure(food, USDA_PROTEIN, measure.nMilligrams);
    fields.m_values[NUTRIENT_CARBOHYDRATE] =
        RoundedPerMeasure(food, USDA_CARBOHYDRATE, measure.nMilligrams);
    fields.m_values[NUTRIENT_FAT] = RoundedPerMeasure(food, USDA_FAT, measure.nMilligrams);
    fields.m_nGroup = food.GetPyramidGroup();
    // Set before FitName runs, so that the name is shortened enough to leave room for this field.
    // The optional details come later and only take what is left.
    fields.m_details = {"usda=" + UsdaSourceText(food, measure)};
    FitName(fields, WithoutDoubleQuotes(food.GetName()),
            " [" + WithoutDoubleQuotes(measure.text) + "]");
    // A detail that does not fit is taken out again and the loop goes on, so a shorter one further
    // down the list can still use the room.
    for (EDetail detail : DETAIL_PRIORITY) {
        // An unknown detail is left out of the line, whereas an unknown energy, protein,
        // carbohydrate or fat is written as 0.
        const std::optional<int32_t> per100g = food.GetThousandths(USDA_DETAIL_VALUE + detail);
        if (!per100g)
            continue;
        // 721000 thousandths per 100 g and a measure of 28.35 g give 721 * 28.35 / 100 = 204.4035,
        // which is rounded only when it is formatted.
        const double amount = *per100g / 1000.0 * measure.Grams() / 100.0;
        fields.m_details.push_back(std::string(GetDetailInfo(detail).pszKey) + "=" +
                                   CompactAmount(amount));
        if (!Fits(fields))
            fields.m_details.pop_back();
    }
    return fields;
}

CUsdaAdoption AdoptUsdaFood(const std::string& path, const CUsdaFood& food,
                            const CUsdaMeasure& measure) {
    CUsdaAdoption adoption;
    // Decided before the list is read, so a food without values never touches the file.
    if (!food.HasValues()) {
        adoption.bNoValues = true;
        return adoption;
    }
    // The line depends only on the food and the measure, so it is built once and compared anew
    // with each reading of the list.
    const CPersonalFoodFields fields = UsdaPersonalFields(food, measure);
    const std::string line = FormatPersonalFoodLine(fields);
    // Another program may append between the read and the write: then read again.
    constexpr int ATTEMPTS = 3;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
        if (!read.bOk) {
            // A list that cannot be read ends the adoption at once, without a write. A path that
            // is no regular file gets its own write error as well, for the message.
            adoption.write.nReadErrno = read.nErrno;
            if (read.bNotRegular)
                adoption.write.write = CWriteResult::Failed(EWriteError::NotRegular);
            return adoption;
        }
        const CPersonalFoodText text(read.strBytes);
        // Lines beyond the greatest number of personal foods are not searched.
        const size_t count = std::min<size_t>(text.GetLineCount(), PERSONAL_FOOD_MAX_COUNT);
        for (size_t k = 0; k < count; ++k) {
            // The whole line must be equal, so an edited name or value makes it a different food.
            // Of equal lines the first one is taken.
            if (text.GetLine(k) == line) {
                // Personal foods are numbered after the built-in ones: the line at index 2 is food
                // BUILTIN_FOOD_COUNT + 2.
                adoption.nFood = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k);
                adoption.bReused = true;
                break;
            }
        }
        if (!adoption.bReused) {
            // The stamp of this read goes along so that the write can report Changed if the file
            // is no longer the one that was searched.
            adoption.write = WritePersonalFoodChange(
                path, {CPersonalFoodChange::EKind::Add, 0, fields}, read.stamp);
            // Only Changed is worth another read. The third attempt does not continue, so its
            // error stays in the result.
            if (adoption.write.write.eError == EWriteError::Changed && attempt + 1 < ATTEMPTS)
                continue;
            // Also set when the write failed, so callers must check Ok() before they use the
            // number.
            adoption.nFood = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + adoption.write.nEntry);
        }
        break;
    }
    // The program's list counted its lines when it opened; a new line needs a new count.
    if (adoption.Ok() && PersonalFoods().GetPath() == path &&
        adoption.nFood >= BUILTIN_FOOD_COUNT + PersonalFoods().GetCount())
        ReloadPersonalFoods();
    return adoption;
}

std::string UsdaAdoptionMessage(const CUsdaAdoption& adoption, const CUsdaFood& food,
                                const std::string& path) {
    // Meant for an adoption that failed: whatever is not a missing set of values is reported as a
    // failure of the list.
    if (adoption.bNoValues)
        return FormatString(IDS_USDA_NO_VALUES, {food.GetName()});
    return FormatString(IDS_USDA_LIST_FAILED,
                        {food.GetName(), PersonalFoodWriteMessage(adoption.write, path)});
}
