// SPDX-License-Identifier: MIT
#include "analysis/DetailRanking.h"

#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"

#include <algorithm>

namespace {

// Ranks foods by one detail: each food's portion value is scaled to the chosen basis, foods
// without a usable value drop out, and the rest are sorted and cut to length. These names are
// indexed by ERankBasis in both directions, so their order must match the enum.
constexpr std::string_view BASIS_NAMES[] = {"100g", "100kcal", "portion"};

std::optional<double> ValueOn(const CPortionDetails& portion, int detail, ERankBasis basis) {
    // An unknown value gives none, so the food is left out of the ranking and not placed at 0.
    if (!portion.details.IsKnown(detail))
        return std::nullopt;
    const double value = portion.details.Get(detail);
    switch (basis) {
    case ERankBasis::Per100g:
        // 60 in a portion of 150 g becomes 40.
        return value * 100.0 / portion.dGrams;
    case ERankBasis::Per100kcal:
        if (portion.dEnergy <= 0)
            return std::nullopt;
        return value * 100.0 / portion.dEnergy;
    case ERankBasis::PerPortion:
        break;
    }
    return value;
}

} // namespace

std::string_view RankBasisName(ERankBasis basis) {
    return BASIS_NAMES[static_cast<int>(basis)];
}

std::optional<ERankBasis> FindRankBasis(std::string_view name) {
    // The match is exact, including case; any other word gives none.
    for (int b = 0; b < 3; ++b) {
        if (name == BASIS_NAMES[b])
            return static_cast<ERankBasis>(b);
    }
    return std::nullopt;
}

std::vector<CRankedFood> RankFoods(int detail, ERankBasis basis, size_t top) {
    // Constructed before the personal foods are counted and held until the ranking is done.
    const CPersonalFoodScope scope;
    // Food numbers run on from the built-in foods into the personal ones, so one loop covers both.
    const int count = BUILTIN_FOOD_COUNT + PersonalFoods().GetCount();
    std::vector<CRankedFood> ranked;
    for (int food = 0; food < count; ++food) {
        const auto number = static_cast<uint16_t>(food);
        if (const std::optional<double> value = ValueOn(GetPortionDetails(number), detail, basis))
            ranked.push_back({number, *value});
    }
    // Stable, so equal values keep food-number order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const CRankedFood& a, const CRankedFood& b) {
        return a.dValue > b.dValue;
    });
    // Cut only after sorting, and only when longer, because resize would otherwise pad the list
    // with zeroed foods.
    if (ranked.size() > top)
        ranked.resize(top);
    return ranked;
}
