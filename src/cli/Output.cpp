// SPDX-License-Identifier: MIT
#include "cli/Output.h"

#include "core/NumberText.h"
#include "core/PersonalFoodFile.h"
#include "core/Strings.h"
#include "settings/EnergyText.h"

// Gives the commands shared checks and output: it tests a food number against the built-in foods
// and the personal list, and turns nutrients into JSON or one line of text. The JSON functions add
// to a document the caller has already begun and leave it open. Saturated totals are told apart in
// both forms: JSON names them under a key of their own, and text leaves their marks to the
// formatter.
bool IsListedFood(uint16_t food) {
    return food < BUILTIN_FOOD_COUNT + PersonalFoods().GetCount();
}

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients) {
    json.BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        json.Value(int64_t{nutrients[i]});
    json.EndArray();
}

void WriteTotals(CJsonWriter& json, const CNutrients& totals) {
    // The names stand in nutrient order, since NAMES[i] labels totals[i].
    static constexpr std::string_view NAMES[NUTRIENT_COUNT] = {"weight", "energy", "protein",
                                                               "carbohydrate", "fat"};
    json.Key("totals");
    WriteNutrientArray(json, totals);
    bool any = false;
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        any = any || IsSaturated(totals[i]);
    // The key is absent, not an empty array, when no total is saturated.
    if (!any)
        return;
    json.Key("saturated").BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (IsSaturated(totals[i]))
            json.Value(NAMES[i]);
    }
    json.EndArray();
}

std::string NutrientText(const CNutrients& nutrients) {
    std::string text;
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (i > 0)
            text += ", ";
        const bool energy = i == NUTRIENT_ENERGY;
        // A saturated or unknown energy shows as the Calories do, with its marks.
        const bool convert = energy && nutrients[i] >= 0 && !IsSaturated(nutrients[i]);
        // Labels and units are found by adding the nutrient index to the first string id, so the
        // string table must keep the nutrients in order. Energy takes its symbol from the energy
        // setting instead.
        text +=
            std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + i))) + " " +
            (convert ? std::to_string(ShownEnergy(nutrients[i])) : FormatTotalOrNA(nutrients[i])) +
            " " +
            std::string(energy ? EnergyUnitSymbol()
                               : GetString(static_cast<uint16_t>(IDS_NUTRIENT_UNIT_SYMBOL + i)));
    }
    return text;
}
