// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayArgument.h"
#include "cli/DayJson.h"
#include "cli/DetailOutput.h"
#include "cli/FileOutput.h"
#include "cli/Output.h"
#include "core/Amounts.h"
#include "core/CatalogueStrings.h"
#include "core/DayEditor.h"
#include "core/DayFile.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "core/UsdaAdoption.h"
#include "exchange/CsvWriter.h"
#include "settings/EnergyText.h"

#include <optional>

namespace {

std::string MealName(int meal) {
    return std::string(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + meal)));
}

// With details the values follow as columns named by their keys, empty where unknown.
void ShowCsv(const CPlnDoc& doc, bool details, std::ostream& out) {
    CCsvWriter csv(out);
    for (const std::string_view heading :
         {std::string_view("meal"), std::string_view("food"), std::string_view("name"),
          std::string_view("grams"), std::string_view("portions"), std::string_view("weight"),
          EnergyKey(), std::string_view("protein"), std::string_view("carbohydrate"),
          std::string_view("fat")})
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
            csv.Field(entry.m_nGrams).Number(FormatPortions(GetFoodPortions(entry)));
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                csv.Field(i == NUTRIENT_ENERGY ? ShownEnergy(n[i]) : int64_t{n[i]});
            if (details)
                WriteDetailCsvCells(csv, GetEntryDetails(entry));
            csv.EndRow();
        }
    }
}

// Goes from entries to meal totals to day totals; empty meals are skipped, yet the day's line is
// printed even for an empty day.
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

constexpr std::string_view USDA_PREFIX = "usda:";

// The food to add, the grams of one portion, and for a USDA food the measure it is eaten by.
struct CFoodToAdd {
    uint16_t nFood = 0;
    CPortion portion;
    std::optional<CUsdaFood> usda;
    CUsdaMeasure measure;
};

CFoodToAdd ListedFoodArgument(const CCommandLine& line) {
    if (line.Has("--measure"))
        throw CUsageError("--measure goes with a food usda:NUMBER");
    const auto food = static_cast<uint16_t>(line.Number(2, "FOOD", 0, 65535));
    if (!IsListedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " is neither built in nor in the personal food list");
    if (IsRemovedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " was removed from the personal food list");
    return {food, GetFoodPortion(food), std::nullopt, {}};
}

// Everything is checked before anything is written: the food has values and the measure, and
// its personal line would be a valid one.
CFoodToAdd UsdaFoodToAdd(const CCommandLine& line) {
    const CUsdaFood food = UsdaFoodArgument(line.At(2).substr(USDA_PREFIX.size()));
    if (!food.HasValues())
        throw CInputError(FormatString(IDS_USDA_NO_VALUES, {food.GetName()}));
    const std::optional<std::string> text = line.Value("--measure");
    const std::optional<CUsdaMeasure> measure =
        text ? food.FindMeasure(*text) : std::optional(food.GetMeasure(0));
    if (!measure)
        throw CInputError(FormatString(IDS_USDA_NO_MEASURE, {food.GetName(), *text}));
    const CPersonalFoodFields fields = UsdaPersonalFields(food, *measure);
    if (const EPersonalFoodError error = ValidatePersonalFood(fields);
        error != EPersonalFoodError::None)
        throw CInputError(PersonalFoodErrorMessage(error));
    return {0, {fields.m_values[NUTRIENT_WEIGHT], std::string(measure->text)}, food, *measure};
}

// The personal line of the USDA food, made or found again.
uint16_t AdoptedFood(const CFoodToAdd& add) {
    const std::string& path = PersonalFoods().GetPath();
    const CUsdaAdoption adoption = AdoptUsdaFood(path, *add.usda, add.measure);
    if (!adoption.Ok())
        throw CInputError(UsdaAdoptionMessage(adoption, *add.usda, path));
    return adoption.nFood;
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
// weight. The amount reads as the day window's amount field reads it. A USDA food becomes a
// personal line first, and a bare number is a count of its measure.
void RunAddCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(3, 4);
    const CDayArgument day = ResolveDayArgument(line.At(0));
    const int meal = line.Number(1, "MEAL", 0, MEAL_COUNT - 1);
    const bool usda = line.At(2).starts_with(USDA_PREFIX);
    CFoodToAdd add = usda ? UsdaFoodToAdd(line) : ListedFoodArgument(line);
    uint16_t amount = 0;
    if (line.Count() > 3) {
        const CAmountReading reading =
            usda ? ReadMeasureAmount(line.At(3), add.portion) : ReadAmount(line.At(3), add.portion);
        if (!reading)
            throw CInputError("AMOUNT " + PrintableText(line.At(3)) + ": " +
                              AmountRefusalText(*reading.refusal, add.portion));
        amount = reading.nGrams;
    }

    // The list is written before the day is locked, as both may be new files of one folder,
    // whose lock a second writer could not take; a day that cannot be read stops both.
    if (usda) {
        LoadDayArgument(day, CMissingDay::Empty);
        add.nFood = AdoptedFood(add);
    }
    const uint16_t food = add.nFood;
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
