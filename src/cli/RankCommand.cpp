// SPDX-License-Identifier: MIT
#include "analysis/DetailRanking.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DetailOutput.h"
#include "cli/Output.h"
#include "core/Foods.h"
#include "core/NutrientDetails.h"
#include "core/PersonalFoodScope.h"

namespace {

// Ranks foods by one detail value and prints the highest-level settings with them in JSON, or one
// line per food in text. The key, basis and length of the list are checked first, so a wrong
// argument fails before any ranking. RankFoods then gives the foods in the order both forms print.
constexpr int DEFAULT_TOP = 20;
constexpr int MAX_TOP = 65535;

std::string KeyList() {
    std::string keys;
    // The comma goes before each key but the first, so the list has none at its end.
    for (int d = 0; d < DETAIL_COUNT; ++d)
        keys += std::string(d > 0 ? ", " : "") + GetDetailInfo(d).pszKey;
    return keys;
}

int DetailOf(const std::string& key) {
    if (const std::optional<int> detail = FindDetailKey(key))
        return *detail;
    // The message lists the accepted keys, so a mistyped one can be corrected from it.
    throw CUsageError("unknown value " + key + "; the values are: " + KeyList());
}

ERankBasis BasisOf(const std::optional<std::string>& name) {
    // Only a missing option means per 100 g; an unknown name is an error, not the default.
    if (!name)
        return ERankBasis::Per100g;
    if (const std::optional<ERankBasis> basis = FindRankBasis(*name))
        return *basis;
    throw CUsageError("--per takes 100g, 100kcal or portion");
}

} // namespace

void RunRankCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const int detail = DetailOf(line.At(0));
    const ERankBasis basis = BasisOf(line.Value("--per"));
    const std::optional<std::string> topText = line.Value("--top");
    // The count is held between 1 and MAX_TOP, so the cast never sees a negative number; without
    // the option it is 20.
    const auto top =
        static_cast<size_t>(topText ? WholeNumber(*topText, "--top", 1, MAX_TOP) : DEFAULT_TOP);
    const CPersonalFoodScope scope;
    const std::vector<CRankedFood> ranked = RankFoods(detail, basis, top);
    if (!line.Has("--json")) {
        const std::string unit(GetDetailUnitSymbol(detail));
        // The unit belongs to the detail, so one lookup serves every line.
        for (const CRankedFood& food : ranked)
            out << food.nFood << ' ' << PrintableText(DisplayName(GetFoodName(food.nFood))) << ": "
                << FormatDetailAmount(food.dValue) << ' ' << unit << "\n";
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("key").Value(GetDetailInfo(detail).pszKey);
    json.Key("per").Value(RankBasisName(basis)).Key("foods").BeginArray();
    for (const CRankedFood& food : ranked) {
        json.BeginObject().Key("food").Value(int64_t{food.nFood});
        json.Key("name").Value(DisplayName(GetFoodName(food.nFood)));
        json.Key("value");
        WriteDetailValue(json, food.dValue);
        json.EndObject();
    }
    // The document is gathered in the writer and sent out whole.
    out << json.EndArray().EndObject().Text();
}
