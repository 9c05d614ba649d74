#include "core/FoodDetails.h"

#include "core/DetailTableData.h"
#include "core/FoodTableData.h"
#include "core/PersonalFoodFile.h"

namespace {

CNutrientDetails BuiltInPer100g(uint16_t food) {
    const CDetailRow& row = g_detailRows[food];
    CNutrientDetails details;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (row.nKnown & (1u << d))
            details.Set(d, row.dPer100g[d]);
    }
    return details;
}

} // namespace

CNutrientDetails GetFoodDetails(uint16_t food, uint16_t grams) {
    if (food < BUILTIN_FOOD_COUNT) {
        const double weight = grams != 0 ? grams : g_foodRows[food].nutrient[NUTRIENT_WEIGHT];
        return BuiltInPer100g(food).Scaled(weight / 100.0);
    }
    const uint16_t entry = static_cast<uint16_t>(food - BUILTIN_FOOD_COUNT);
    if (entry >= PersonalFoods().GetCount())
        return {};
    const CPersonalFoodEntry personal = PersonalFoods().GetEntry(entry);
    const double portion = personal.m_values[NUTRIENT_WEIGHT];
    const double weight = grams != 0 ? grams : portion;
    return personal.m_details.Scaled(weight / portion);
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
