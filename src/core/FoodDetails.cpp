// SPDX-License-Identifier: MIT
#include "core/FoodDetails.h"

#include "core/DetailTableData.h"
#include "core/FoodTableData.h"
#include "core/PersonalFoodFile.h"

namespace {

CNutrientDetails BuiltInPer100g(uint16_t food) {
    // The number is not checked here; callers pass only numbers below BUILTIN_FOOD_COUNT.
    const CDetailRow& row = g_detailRows[food];
    CNutrientDetails details;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        // A value with a clear bit is skipped, so that its table figure is not taken for a known
        // one.
        if (row.nKnown & (1u << d))
            details.Set(d, row.dPer100g[d]);
    }
    return details;
}

} // namespace

CPortionDetails GetPortionDetails(uint16_t food) {
    CPortionDetails portion;
    if (food < BUILTIN_FOOD_COUNT) {
        const CFoodRow& row = g_foodRows[food];
        // Energy is divided by 1000, 10 for the tenths and 100 for the 100 g: 520 in the table
        // with a 150 g portion gives 78 kcal.
        portion.dGrams = row.nutrient[NUTRIENT_WEIGHT];
        // The table holds kcal x10 per 100 g.
        portion.dEnergy = row.nutrient[NUTRIENT_ENERGY] * portion.dGrams / 1000.0;
        portion.details = BuiltInPer100g(food).Scaled(portion.dGrams / 100.0);
        return portion;
    }
    // Personal foods are numbered on from the built-in ones, so the difference is the index in
    // their list. Past its end the portion stays at zero grams.
    const uint16_t entry = static_cast<uint16_t>(food - BUILTIN_FOOD_COUNT);
    if (entry >= PersonalFoods().GetCount())
        return portion;
    const CPersonalFoodEntry& personal = PersonalFoods().GetEntry(entry);
    // Personal values are already per portion and are taken unscaled.
    portion.dGrams = personal.m_values[NUTRIENT_WEIGHT];
    portion.dEnergy = personal.m_values[NUTRIENT_ENERGY];
    portion.details = personal.m_details;
    return portion;
}

CNutrientDetails GetFoodDetails(uint16_t food, uint16_t grams) {
    if (food < BUILTIN_FOOD_COUNT) {
        const double weight = grams != 0 ? grams : g_foodRows[food].nutrient[NUTRIENT_WEIGHT];
        return BuiltInPer100g(food).Scaled(weight / 100.0);
    }
    const CPortionDetails portion = GetPortionDetails(food);
    // Covers an unlisted food as well as a personal one without a weight, and keeps the division
    // below from dividing by zero.
    if (portion.dGrams == 0)
        return {};
    // For a 200 g portion, 250 grams scale by 1.25.
    return portion.details.Scaled(grams != 0 ? grams / portion.dGrams : 1.0);
}

CNutrientDetails GetEntryDetails(const CFood& entry) {
    return GetFoodDetails(entry.m_nFood, entry.m_nGrams);
}

CDetailTotals GetMealDetails(const CMeal& meal) {
    CDetailTotals totals;
    for (const CFood& entry : meal.GetEntries())
        totals.Add(GetEntryDetails(entry));
    return totals;
}

CDetailTotals GetDayDetails(const CPlnDoc& doc) {
    CDetailTotals totals;
    for (const CMeal& meal : doc.GetMeals())
        totals.Add(GetMealDetails(meal));
    return totals;
}
