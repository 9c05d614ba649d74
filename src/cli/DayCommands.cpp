#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayJson.h"
#include "cli/FileOutput.h"
#include "cli/Output.h"
#include "core/Amounts.h"
#include "core/DayFile.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"

#include <sys/stat.h>

namespace {

constexpr int MAX_ENTRY_GRAMS = 10000;

std::string MealName(int meal) {
    return std::string(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + meal)));
}

CPlnDoc LoadDay(const std::string& path) {
    CPlnDoc doc;
    const CDayFileResult result = LoadDayFile(path, doc);
    if (!result.bOk)
        throw CInputError(result.strMessage);
    return doc;
}

// RFC 4180: a field holding a comma or quote is quoted with its quotes doubled; control
// characters, line breaks among them, are replaced before.
std::string CsvField(std::string_view raw) {
    const std::string text = PrintableText(raw);
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

void ShowCsv(const CPlnDoc& doc, std::ostream& out) {
    out << "meal,food,name,grams,portions,weight,energy,protein,carbohydrate,fat\n";
    for (int m = 0; m < MEAL_COUNT; ++m) {
        for (const CFood& entry : doc.GetMeal(m).GetEntries()) {
            const CNutrients n = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
            out << CsvField(MealName(m)) << ',' << entry.m_nFood << ','
                << CsvField(DisplayName(GetFoodName(entry.m_nFood))) << ',' << entry.m_nGrams << ','
                << FormatPortions(GetFoodPortions(entry));
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                out << ',' << n[i];
            out << '\n';
        }
    }
}

void ShowText(const CPlnDoc& doc, std::ostream& out) {
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = doc.GetMeal(m);
        if (meal.IsEmpty())
            continue;
        out << MealName(m) << "\n";
        for (const CFood& entry : meal.GetEntries()) {
            out << "  " << PrintableText(DisplayName(GetFoodName(entry.m_nFood))) << " x "
                << FormatPortions(GetFoodPortions(entry)) << ": "
                << NutrientText(GetFoodNutrients(entry.m_nFood, entry.m_nGrams)) << "\n";
        }
        const CNutrients totals = meal.GetNutrients();
        out << "  Total: " << NutrientText(totals) << "; " << totals.FatPercent()
            << "% of the calories from fat\n";
    }
    const CNutrients day = doc.GetDayNutrients();
    out << "TOTAL FOR DAY: " << NutrientText(day) << "\n"
        << "Calories from fat " << day.FatPercent() << "%, protein " << day.ProteinPercent()
        << "%, carbohydrate " << day.CarbohydratePercent() << "%\n";
}

void ShowJson(const CPlnDoc& doc, std::ostream& out) {
    CJsonWriter json;
    WriteDayJson(json, doc);
    out << json.Text();
}

bool IsListedFood(uint16_t food) {
    return food < BUILTIN_FOOD_COUNT + PersonalFoods().GetCount();
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

} // namespace

void RunShowCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CCommandLine line(args, {"--json", "--csv"});
    line.ExpectCount(1, 1);
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");
    const CPlnDoc doc = LoadDay(line.At(0));
    const CPersonalFoodScope scope;
    if (line.Has("--csv"))
        ShowCsv(doc, out);
    else if (line.Has("--json"))
        ShowJson(doc, out);
    else
        ShowText(doc, out);
}

// Adds the entry as eating it would: without grams, one portion, stored as the portion's weight.
void RunAddCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CCommandLine line(args, {"--json", "--in-place"});
    line.ExpectCount(3, 4);
    const std::string& path = line.At(0);
    const int meal = line.Number(1, "MEAL", 0, MEAL_COUNT - 1);
    const auto food = static_cast<uint16_t>(line.Number(2, "FOOD", 0, 65535));
    if (!IsListedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " is neither built in nor in the personal food list");
    if (IsRemovedFood(food))
        throw CInputError("food " + std::to_string(food) +
                          " was removed from the personal food list");
    const int requested = line.Count() > 3 ? line.Number(3, "GRAMS", 1, MAX_ENTRY_GRAMS) : 0;
    const auto grams = static_cast<uint16_t>(
        requested != 0 ? requested : GetFoodNutrients(food, 0)[NUTRIENT_WEIGHT]);

    const CFileLock lock = LockDay(path);
    CPlnDoc doc = FileExists(path) ? LoadDay(path) : CPlnDoc();
    doc.GetMeal(meal).Add(CFood(food, grams));
    SaveDay(path, doc, line.Has("--in-place"));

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
