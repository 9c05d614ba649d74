#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/CsvWriter.h"
#include "cli/DayArgument.h"
#include "cli/DayJson.h"
#include "cli/DetailOutput.h"
#include "cli/FileOutput.h"
#include "cli/Output.h"
#include "core/Amounts.h"
#include "core/DayEditor.h"
#include "core/DayFile.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"

#include <optional>

namespace {

std::string MealName(int meal) {
    return std::string(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + meal)));
}

// With details the values follow as columns named by their keys, empty where unknown.
void ShowCsv(const CPlnDoc& doc, bool details, std::ostream& out) {
    CCsvWriter csv(out);
    for (const char* heading : {"meal", "food", "name", "grams", "portions", "weight", "energy",
                                "protein", "carbohydrate", "fat"})
        csv.Field(heading);
    if (details)
        WriteDetailCsvHeader(csv);
    csv.EndRow();
    for (int m = 0; m < MEAL_COUNT; ++m) {
        for (const CFood& entry : doc.GetMeal(m).GetEntries()) {
            const CNutrients n = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
            csv.Field(MealName(m))
                .Field(entry.m_nFood)
                .Field(DisplayName(GetFoodName(entry.m_nFood)));
            csv.Field(entry.m_nGrams).Field(FormatPortions(GetFoodPortions(entry)));
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                csv.Field(n[i]);
            if (details)
                WriteDetailCsvCells(csv, GetEntryDetails(entry));
            csv.EndRow();
        }
    }
}

void ShowText(const CPlnDoc& doc, bool details, std::ostream& out) {
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = doc.GetMeal(m);
        if (meal.IsEmpty())
            continue;
        out << MealName(m) << "\n";
        for (const CFood& entry : meal.GetEntries()) {
            out << "  " << PrintableText(DisplayName(GetFoodName(entry.m_nFood))) << " x "
                << FormatPortions(GetFoodPortions(entry)) << ": "
                << NutrientText(GetFoodNutrients(entry.m_nFood, entry.m_nGrams)) << "\n";
            if (details)
                out << "    " << DetailText(GetEntryDetails(entry)) << "\n";
        }
        const CNutrients totals = meal.GetNutrients();
        out << "  Total: " << NutrientText(totals) << "; " << totals.FatPercent()
            << "% of the calories from fat\n";
        if (details)
            out << "    " << DetailTotalsText(GetMealDetails(meal)) << "\n";
    }
    const CNutrients day = doc.GetDayNutrients();
    out << "TOTAL FOR DAY: " << NutrientText(day) << "\n"
        << "Calories from fat " << day.FatPercent() << "%, protein " << day.ProteinPercent()
        << "%, carbohydrate " << day.CarbohydratePercent() << "%\n";
    if (details)
        out << DetailTotalsText(GetDayDetails(doc)) << "\n";
}

void ShowJson(const CPlnDoc& doc, std::ostream& out) {
    CJsonWriter json;
    WriteDayJson(json, doc);
    out << json.Text();
}

bool IsListedFood(uint16_t food) {
    return food < BUILTIN_FOOD_COUNT + PersonalFoods().GetCount();
}

} // namespace

void RunShowCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");
    const CPlnDoc doc = LoadDayArgument(ResolveDayArgument(line.At(0)));
    const CPersonalFoodScope scope;
    if (line.Has("--csv"))
        ShowCsv(doc, line.Has("--details"), out);
    else if (line.Has("--json"))
        ShowJson(doc, out);
    else
        ShowText(doc, line.Has("--details"), out);
}

// Adds the entry as eating it would: without an amount, one portion, stored as the portion's
// weight. The amount reads as the day window's amount field reads it.
void RunAddCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(3, 4);
    const CDayArgument day = ResolveDayArgument(line.At(0));
    const int meal = line.Number(1, "MEAL", 0, MEAL_COUNT - 1);
    const auto food = static_cast<uint16_t>(line.Number(2, "FOOD", 0, 65535));
    if (!IsListedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " is neither built in nor in the personal food list");
    if (IsRemovedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " was removed from the personal food list");
    uint16_t amount = 0;
    if (line.Count() > 3) {
        const CPortion portion = GetFoodPortion(food);
        const CAmountReading reading = ReadAmount(line.At(3), portion);
        if (!reading)
            throw CInputError("AMOUNT " + PrintableText(line.At(3)) + ": " +
                              AmountRefusalText(*reading.refusal, portion));
        amount = reading.nGrams;
    }

    const CFileLock lock = LockDayArgument(day);
    CPlnDoc doc = LoadDayArgument(day, CMissingDay::Empty);
    CDayEditor editor(doc);
    editor.SelectMeal(meal);
    editor.AddEntry(food, amount);
    const uint16_t grams = editor.GetSelectedFood()->m_nGrams;
    SaveDayArgument(day, doc, line.Has("--in-place"));

    const std::string name(DisplayName(GetFoodName(food)));
    if (!line.Has("--json")) {
        out << MealName(meal) << ": " << PrintableText(name) << ", " << grams << " g\n";
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("meal").Value(int64_t{meal}).Key("food").Value(int64_t{food});
    json.Key("grams").Value(int64_t{grams}).Key("name").Value(name);
    json.Key("entries").Value(int64_t{doc.GetMeal(meal).GetSize()});
    out << json.EndObject().Text();
}
