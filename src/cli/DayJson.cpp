// SPDX-License-Identifier: MIT
#include "cli/DayJson.h"

#include "cli/DetailOutput.h"
#include "cli/Output.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/Strings.h"

void WriteDayJson(CJsonWriter& json, const CPlnDoc& doc) {
    json.BeginObject().Key("meals").BeginArray();
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = doc.GetMeal(m);
        json.BeginObject().Key("meal").Value(int64_t{m});
        json.Key("name").Value(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + m)));
        json.Key("entries").BeginArray();
        for (const CFood& entry : meal.GetEntries()) {
            json.BeginObject().Key("food").Value(int64_t{entry.m_nFood});
            json.Key("grams").Value(int64_t{entry.m_nGrams});
            json.Key("name").Value(DisplayName(GetFoodName(entry.m_nFood))).Key("nutrients");
            WriteNutrientArray(json, GetFoodNutrients(entry.m_nFood, entry.m_nGrams));
            WriteDetailsJson(json, GetEntryDetails(entry));
            json.EndObject();
        }
        const CNutrients totals = meal.GetNutrients();
        json.EndArray();
        WriteTotals(json, totals);
        json.Key("fat_percent").Value(int64_t{totals.FatPercent()});
        WriteDetailTotalsJson(json, GetMealDetails(meal));
        json.EndObject();
    }
    const CNutrients day = doc.GetDayNutrients();
    json.EndArray().Key("day").BeginObject();
    WriteTotals(json, day);
    json.Key("fat_percent").Value(int64_t{day.FatPercent()});
    json.Key("protein_percent").Value(int64_t{day.ProteinPercent()});
    json.Key("carbohydrate_percent").Value(int64_t{day.CarbohydratePercent()});
    WriteDetailTotalsJson(json, GetDayDetails(doc));
    json.EndObject().EndObject();
}
