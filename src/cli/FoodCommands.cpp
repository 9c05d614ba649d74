// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DetailOutput.h"
#include "cli/Output.h"
#include "core/Amounts.h"
#include "core/FoodDetails.h"
#include "core/FoodSearch.h"
#include "core/Foods.h"
#include "core/Strings.h"

namespace {

constexpr uint16_t IDS_NO_ENTRY_FOUND = 20055;

// Adds a "lines" member, so the caller must have an object open and must close it afterwards.
void WriteLines(CJsonWriter& json, const std::vector<std::string>& lines) {
    json.Key("lines").BeginArray();
    for (const std::string& line : lines)
        json.Value(line);
    json.EndArray();
}

void WriteLinesText(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out << PrintableText(line) << "\n";
}

} // namespace

void RunFoodCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 2);
    const auto food = static_cast<uint16_t>(line.Number(0, "FOOD", 0, 65535));
    if (!IsListedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " is neither built in nor in the personal food list");
    const auto requested =
        static_cast<uint16_t>(line.Count() > 1 ? line.Number(1, "GRAMS", 0, 65535) : 0);
    const CNutrients nutrients = GetFoodNutrients(food, requested);
    const auto grams = static_cast<uint16_t>(nutrients[NUTRIENT_WEIGHT]);
    const double portions = GetFoodPortions(CFood(food, grams));
    const CPyramidServings servings = GetFoodServings(food, grams);
    const std::string name = GetFoodName(food);
    if (!line.Has("--json")) {
        out << PrintableText(name) << "\n"
            << grams << " g, " << FormatPortions(portions) << " portions\n"
            << NutrientText(nutrients) << "\n";
        if (line.Has("--details"))
            out << DetailText(GetFoodDetails(food, grams)) << "\n";
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("food").Value(int64_t{food}).Key("grams").Value(int64_t{grams});
    json.Key("name").Value(DisplayName(name));
    json.Key("nutrients");
    WriteNutrientArray(json, nutrients);
    json.Key("portions").Value(portions);
    json.Key("servings").BeginArray();
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        json.Value(servings[g]);
    json.EndArray().Key("menu_amounts").BeginArray();
    for (int c = 0; c < MENU_CLASS_COUNT; ++c)
        json.Value(int64_t{GetMenuAmount(food, c)});
    json.EndArray();
    WriteDetailsJson(json, GetFoodDetails(food, grams));
    json.EndObject();
    out << json.Text();
}

void RunGroupCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const int group = line.Number(0, "GROUP", 0, FOOD_GROUP_COUNT - 1);
    const CFoodGroupRange range = GetFoodGroupRange(group);
    std::vector<std::string> lines;
    for (int food = range.nFirst; food < range.nFirst + range.nCount; ++food)
        lines.push_back(GetFoodName(static_cast<uint16_t>(food)));
    const std::string_view name = GetString(static_cast<uint16_t>(IDS_FOOD_GROUP_NAME + group));
    if (!line.Has("--json")) {
        out << name << "\n";
        WriteLinesText(out, lines);
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("group").Value(int64_t{group}).Key("name").Value(name);
    WriteLines(json, lines);
    out << json.EndObject().Text();
}

void RunSearchCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const std::optional<CSearchPattern> pattern = CSearchPattern::Parse(line.At(0));
    if (!pattern)
        throw CInputError("nothing to search for: give a text, or ! and a text");
    const std::vector<std::string> lines = SearchAllFoods(*pattern);
    if (lines.empty())
        throw CInputError(std::string(GetString(IDS_NO_ENTRY_FOUND)));
    if (!line.Has("--json")) {
        WriteLinesText(out, lines);
        return;
    }
    CJsonWriter json;
    json.BeginObject();
    WriteLines(json, lines);
    out << json.EndObject().Text();
}
