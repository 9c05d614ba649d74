// SPDX-License-Identifier: MIT
// A global search of the built-in foods and a 10 000-line personal list, and sorting a list of
// all built-in foods by each nutrient; each against its floor in memory.
#include "BenchSupport.h"
#include "core/FoodSearch.h"
#include "core/FoodSort.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int LIST_LINES = 10000;
const char* const PATTERNS[] = {"a", "zzq"}; // found in most names, found in none

void BM_GlobalSearch(benchmark::State& state) {
    PersonalFoods().Open(MakePersonalFoodFile(LIST_LINES));
    const CSearchPattern pattern = *CSearchPattern::Parse(PATTERNS[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchAllFoods(pattern));
    PersonalFoods().Close();
}
BENCHMARK(BM_GlobalSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same names already in memory, searched with std::string::find.
void BM_GlobalSearchArray(benchmark::State& state) {
    std::vector<std::string> names;
    for (uint16_t food = 0; food < BUILTIN_FOOD_COUNT + LIST_LINES; ++food)
        names.push_back(food < BUILTIN_FOOD_COUNT ? GetFoodName(food)
                                                  : "Soup number " + std::to_string(food));
    const std::string pattern = PATTERNS[state.range(0)];
    for (auto _ : state) {
        std::vector<std::string> found;
        for (const std::string& name : names) {
            if (name.find(pattern) != std::string::npos)
                found.push_back(name);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GlobalSearchArray)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<uint16_t> AllBuiltInFoods() {
    std::vector<uint16_t> foods(BUILTIN_FOOD_COUNT);
    std::iota(foods.begin(), foods.end(), 0);
    return foods;
}

void BM_SortList(benchmark::State& state) {
    const std::vector<uint16_t> foods = AllBuiltInFoods();
    const int nutrient = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<uint16_t> sorted = SortFoodsByNutrient(foods, nutrient, false);
        std::vector<std::string> lines;
        for (const uint16_t food : sorted)
            lines.push_back(GetFoodName(food));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SortList)->DenseRange(NUTRIENT_ENERGY, NUTRIENT_FAT)->Unit(benchmark::kMillisecond);

// The floor: sorting 643 numbers that are already known.
void BM_SortArray(benchmark::State& state) {
    std::vector<int32_t> values;
    for (const uint16_t food : AllBuiltInFoods())
        values.push_back(GetFoodNutrients(food, 100)[NUTRIENT_ENERGY]);
    for (auto _ : state) {
        std::vector<int32_t> copy = values;
        std::sort(copy.begin(), copy.end(), std::greater<>());
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SortArray)->Unit(benchmark::kMillisecond);

} // namespace
