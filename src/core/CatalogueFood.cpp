// SPDX-License-Identifier: MIT
#include "core/CatalogueFood.h"

#include "core/FoodTableData.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"
#include "core/UsdaFoods.h"

namespace {

// Gives USDA, built-in and personal foods one common form: a name, the measures it can be eaten
// in, and the values of a chosen measure. DescribeFood checks a reference and lists its measures
// in milligrams; MeasureValues then scales the food's stored values to one of them. The three
// sources store values in different units and per different amounts, so each has its own divisor
// there. PersonalCandidates lists the personal foods that are not removed, with the USDA number
// each one carries, if any.
constexpr std::string_view ONE_PORTION = "1 portion";

// "Milk [1 cup]" -> "1 cup".
std::string PortionText(std::string_view name) {
    const std::string_view bare = NameWithoutPortion(name);
    if (bare.size() == name.size())
        return std::string(ONE_PORTION);
    // For "Milk [1 cup]" the size is 12 and the bracket is at 5, so 5 characters are taken from 6;
    // the 2 accounts for both brackets.
    const size_t open = name.rfind('[');
    return std::string(name.substr(open + 1, name.size() - open - 2));
}

// Rounds half up for numerators of 0 or more: 5 / 2 becomes (5 + 1) / 2 = 3.
int32_t RoundedRatio(int64_t numerator, int64_t denominator) {
    return static_cast<int32_t>((numerator + denominator / 2) / denominator);
}

} // namespace

std::optional<CCatalogueFood> DescribeFood(const CFoodRef& ref) {
    CCatalogueFood food{ref, {}, {}};
    if (ref.eSource == EFoodSource::Usda) {
        const std::optional<CUsdaFood> usda = FindUsdaFood(ref.nNumber);
        if (!usda)
            return std::nullopt;
        food.strName = usda->GetName();
        for (size_t m = 0; m < usda->GetMeasureCount(); ++m) {
            const CUsdaMeasure measure = usda->GetMeasure(m);
            food.measures.push_back({std::string(measure.text), measure.nMilligrams, measure.strSeq});
        }
        return food;
    }
    const bool builtin = ref.eSource == EFoodSource::Builtin;
    // The range is tested before the cast below, which would turn 65536 into food 0. The source
    // must also agree with the number: built-in foods lie below BUILTIN_FOOD_COUNT and personal
    // ones from it upward.
    if (ref.nNumber > UINT16_MAX || (builtin != (ref.nNumber < BUILTIN_FOOD_COUNT)))
        return std::nullopt;
    const auto number = static_cast<uint16_t>(ref.nNumber);
    if (number >= BUILTIN_FOOD_COUNT + PersonalFoods().GetCount() || IsRemovedFood(number))
        return std::nullopt;
    food.strName = DisplayName(GetFoodName(number));
    const int32_t portion = GetFoodNutrients(number, 0)[NUTRIENT_WEIGHT];
    // The portion weight is in grams and measures are in milligrams.
    food.measures.push_back({PortionText(food.strName), portion * 1000, {}});
    return food;
}

std::array<int32_t, 4> MeasureValues(const CCatalogueFood& food,
                                     const CCatalogueMeasure& measure) {
    std::array<int32_t, 4> values{};
    const int64_t milligrams = measure.nMilligrams;
    if (food.ref.eSource == EFoodSource::Usda) {
        const std::optional<CUsdaFood> usda = FindUsdaFood(food.ref.nNumber);
        // Thousandths per 100 g become whole units: 3500 (3.5 g) for a 244 g measure is 3500 x
        // 244000 / 100000000 = 8.54, rounded to 9. An unknown value counts as 0.
        for (int v = 0; v < 4; ++v)
            values[static_cast<size_t>(v)] =
                RoundedRatio(int64_t{usda->GetThousandths(v).value_or(0)} * milligrams,
                             int64_t{100} * 1000 * 1000);
        return values;
    }
    const auto number = static_cast<uint16_t>(food.ref.nNumber);
    if (food.ref.eSource == EFoodSource::Builtin) {
        // Energy is kcal x10 and the others grams x100, per 100 g.
        const uint16_t* row = g_foodRows[number].nutrient;
        // A row value of 610 is 61 kcal per 100 g, so 244 g gives 610 x 244000 / 1000000 = 148.84,
        // rounded to 149. The gram values carry one more decimal, hence the tenfold divisor below.
        values[0] = RoundedRatio(int64_t{row[1]} * milligrams, int64_t{1000} * 1000);
        for (size_t v = 1; v < 4; ++v)
            values[v] = RoundedRatio(int64_t{row[v + 1]} * milligrams, int64_t{10000} * 1000);
        return values;
    }
    // Personal values are per portion, not per 100 g, so they scale by the measure's share of the
    // portion weight.
    const CNutrients perPortion = GetFoodNutrients(number, 0);
    const int64_t portionMilligrams = int64_t{perPortion[NUTRIENT_WEIGHT]} * 1000;
    for (size_t v = 0; v < 4; ++v)
        values[v] = RoundedRatio(int64_t{perPortion[static_cast<int>(v) + 1]} * milligrams,
                                 portionMilligrams);
    return values;
}

std::vector<CPersonalCandidate> PersonalCandidates() {
    const CPersonalFoodScope scope;
    std::vector<CPersonalCandidate> foods;
    CPersonalFoodFile& list = PersonalFoods();
    for (uint16_t k = 0; k < list.GetCount(); ++k) {
        // Removed foods still occupy their place in the list, so the number comes from the
        // position k and not from how many were kept.
        const auto food = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k);
        if (IsRemovedFood(food))
            continue;
        const CPersonalFoodEntry& entry = list.GetEntry(k);
        CPersonalCandidate candidate{food, entry.m_strName, std::nullopt};
        const std::string& usda = entry.m_strUsda;
        // Only the text before the first colon is parsed as the number; without a colon the
        // candidate has no USDA food.
        if (const size_t colon = usda.find(':'); colon != std::string::npos)
            candidate.usda = ParseUsdaNumber(std::string_view(usda).substr(0, colon));
        foods.push_back(std::move(candidate));
    }
    return foods;
}
