// SPDX-License-Identifier: MIT
// mealwise-cli find and usda: every food source searched as the Find Food window searches it,
// and the USDA table's own values.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "core/CatalogueFood.h"
#include "core/CatalogueStrings.h"
#include "core/FoodFinder.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "core/UsdaFoods.h"
#include "settings/FoodHistoryFiles.h"

#include <iostream>

namespace {

constexpr int DEFAULT_TOP = 20;
constexpr int MAX_TOP = 10000;
constexpr const char* VALUE_KEYS[] = {"energy", "protein", "carbohydrate", "fat"};

double Grams(int32_t milligrams) {
    return milligrams / 1000.0;
}

std::string GramsText(int32_t milligrams) {
    CJsonWriter number;
    number.Value(Grams(milligrams));
    std::string text = number.Text();
    text.pop_back();
    return text;
}

void WriteFoundJson(const std::string& query, const std::vector<CCatalogueFood>& foods,
                    std::ostream& out) {
    CJsonWriter json;
    json.BeginObject().Key("query").Value(query).Key("foods").BeginArray();
    for (const CCatalogueFood& food : foods) {
        const CCatalogueMeasure& measure = food.measures.front();
        const bool usda = food.ref.eSource == EFoodSource::Usda;
        json.BeginObject().Key("source").Value(FoodSourceName(food.ref.eSource)).Key("food");
        if (usda)
            json.Null().Key("usda").Value(UsdaNumberText(food.ref.nNumber));
        else
            json.Value(int64_t{food.ref.nNumber}).Key("usda").Null();
        json.Key("name").Value(food.strName).Key("measure").Value(measure.strText);
        json.Key("grams").Value(Grams(measure.nMilligrams));
        json.Key("energy").Value(int64_t{MeasureValues(food, measure)[0]}).EndObject();
    }
    out << json.EndArray().EndObject().Text();
}

void WriteFoundText(const std::vector<CCatalogueFood>& foods, std::ostream& out) {
    for (const CCatalogueFood& food : foods) {
        const CCatalogueMeasure& measure = food.measures.front();
        out << FoodRefText(food.ref) << "  " << PrintableText(food.strName) << "; "
            << PrintableText(measure.strText) << ", " << GramsText(measure.nMilligrams) << " g, "
            << MeasureValues(food, measure)[0] << " kcal\n";
    }
}

} // namespace

void RunFindCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, SIZE_MAX);
    std::string query = line.At(0);
    for (size_t i = 1; i < line.Count(); ++i)
        query += " " + line.At(i);
    std::optional<EFoodSource> source;
    if (const std::optional<std::string> given = line.Value("--source"); given && *given != "all") {
        source = ParseFoodSource(*given);
        if (!source)
            throw CUsageError("--source is all, builtin, personal or usda, not " + *given);
    }
    const std::optional<std::string> top = line.Value("--top");
    const auto limit =
        static_cast<size_t>(top ? WholeNumber(*top, "--top", 1, MAX_TOP) : DEFAULT_TOP);

    const CPersonalFoodScope scope;
    CFoodFinder finder;
    std::string message;
    PrepareFoodFinder(finder, message);
    if (!message.empty())
        std::cerr << "mealwise-cli find: " << message << "\n";
    std::vector<CCatalogueFood> foods;
    for (const CFoodRef& ref : finder.Find(query, limit, source)) {
        if (std::optional<CCatalogueFood> food = DescribeFood(ref))
            foods.push_back(std::move(*food));
    }
    if (foods.empty())
        throw CInputError("no food has the words " + query);
    if (line.Has("--json"))
        WriteFoundJson(query, foods, out);
    else
        WriteFoundText(foods, out);
}

CUsdaFood UsdaFoodArgument(const std::string& text) {
    const std::optional<uint32_t> number = ParseUsdaNumber(text);
    if (!number)
        throw CUsageError("a USDA number has one to five digits, not " + text);
    const std::optional<CUsdaFood> food = FindUsdaFood(*number);
    if (!food)
        throw CInputError(FormatString(IDS_USDA_NO_FOOD, {UsdaNumberText(*number)}));
    return *food;
}

void RunUsdaCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const CUsdaFood food = UsdaFoodArgument(line.At(0));
    auto valueKey = [](int v) {
        return v < USDA_DETAIL_VALUE ? VALUE_KEYS[v] : GetDetailInfo(v - USDA_DETAIL_VALUE).pszKey;
    };
    if (!line.Has("--json")) {
        out << food.GetNumberText() << " " << food.GetName() << "\ngroup " << food.GetGroupText()
            << "\nper 100 g:";
        for (int v = 0; v < USDA_VALUE_TOTAL; ++v) {
            const std::optional<int32_t> value = food.GetThousandths(v);
            out << (v ? ", " : " ") << valueKey(v) << " "
                << (value ? GramsText(*value) : std::string("unknown"));
        }
        out << "\nmeasures:\n";
        for (size_t m = 0; m < food.GetMeasureCount(); ++m) {
            const CUsdaMeasure measure = food.GetMeasure(m);
            out << "  " << measure.text << ", " << GramsText(measure.nMilligrams) << " g\n";
        }
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("usda").Value(food.GetNumberText()).Key("name").Value(food.GetName());
    json.Key("group").Value(food.GetGroupText()).Key("per_100g").BeginObject();
    for (int v = 0; v < USDA_VALUE_TOTAL; ++v) {
        json.Key(valueKey(v));
        if (const std::optional<int32_t> value = food.GetThousandths(v))
            json.Value(Grams(*value));
        else
            json.Null();
    }
    json.EndObject().Key("measures").BeginArray();
    for (size_t m = 0; m < food.GetMeasureCount(); ++m) {
        const CUsdaMeasure measure = food.GetMeasure(m);
        json.BeginObject().Key("text").Value(measure.text);
        json.Key("grams").Value(Grams(measure.nMilligrams)).EndObject();
    }
    out << json.EndArray().EndObject().Text();
}
