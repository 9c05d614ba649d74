// SPDX-License-Identifier: MIT
#include "core/FoodSort.h"

#include "core/Foods.h"
#include "core/PersonalFoodScope.h"

#include <algorithm>

namespace {

// Sorts in three passes: each food is paired with its nutrient value for the same weight, the
// pairs are sorted, and the food numbers are copied out. The values are looked up once, before
// sorting, so comparisons cost no food lookups.
constexpr uint16_t SORT_GRAMS = 100;

struct CSortRecord {
    uint16_t nFood;
    int32_t nValue;
};

} // namespace

std::vector<uint16_t> SortFoodsByNutrient(std::span<const uint16_t> foods, int nutrient, bool ascending) {
    const CPersonalFoodScope scope;
    std::vector<CSortRecord> records;
    records.reserve(foods.size());
    for (const uint16_t food : foods)
        records.push_back({food, GetFoodNutrients(food, SORT_GRAMS)[nutrient]});
    // Both directions compare strictly, as std::sort requires; `<=` would break it on equal
    // values.
    std::sort(records.begin(), records.end(), [ascending](const CSortRecord& a, const CSortRecord& b) {
        return ascending ? a.nValue < b.nValue : a.nValue > b.nValue;
    });
    std::vector<uint16_t> sorted;
    sorted.reserve(records.size());
    for (const CSortRecord& record : records)
        sorted.push_back(record.nFood);
    return sorted;
}
