// SPDX-License-Identifier: MIT
// The core lookups a list fill of the whole personal list makes once its entries are parsed:
// the name, nutrients and servings of every entry, with no widget; against re-reading the file
// from its start for every lookup and against an array. What the user waits for, the fill of the
// real list, is measured by bench_ui and bench_first_fill.
#include "BenchSupport.h"
#include "core/Foods.h"
#include "core/PersonalFoodEntry.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>

namespace {

constexpr int LIST_LINES = 10000;
constexpr uint16_t GRAMS = 150;

const std::string& ListPath() {
    static const std::string path = MakePersonalFoodFile(LIST_LINES);
    return path;
}

void BM_PersonalLookupsWarm(benchmark::State& state) {
    PersonalFoods().Open(ListPath());
    for (auto _ : state) {
        const CPersonalFoodScope scope;
        for (int k = 0; k < LIST_LINES; ++k) {
            const auto food = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k);
            benchmark::DoNotOptimize(GetFoodName(food));
            benchmark::DoNotOptimize(GetFoodNutrients(food, GRAMS));
            benchmark::DoNotOptimize(GetFoodServings(food, GRAMS));
        }
    }
    PersonalFoods().Close();
}
BENCHMARK(BM_PersonalLookupsWarm)->Unit(benchmark::kMillisecond);

// Every lookup reads the file from its start up to the entry's line.
CPersonalFoodEntry RereadEntry(const std::string& path, int entry) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int k = 0; k <= entry; ++k)
        std::getline(file, line);
    return ParsePersonalFoodLine(line);
}

void BM_PersonalLookupsReread(benchmark::State& state) {
    for (auto _ : state) {
        for (int k = 0; k < LIST_LINES; ++k) {
            benchmark::DoNotOptimize(RereadEntry(ListPath(), k).m_strName);
            benchmark::DoNotOptimize(RereadEntry(ListPath(), k).m_values);
            benchmark::DoNotOptimize(RereadEntry(ListPath(), k).m_nGroup);
        }
    }
}
BENCHMARK(BM_PersonalLookupsReread)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the parsed entries in memory, scaled by the same integer rules.
void BM_PersonalLookupsArray(benchmark::State& state) {
    std::vector<CPersonalFoodEntry> entries;
    std::ifstream file(ListPath(), std::ios::binary);
    for (std::string line; std::getline(file, line);)
        entries.push_back(ParsePersonalFoodLine(line));
    for (auto _ : state) {
        for (int k = 0; k < LIST_LINES; ++k) {
            const CPersonalFoodEntry& entry = entries[k];
            benchmark::DoNotOptimize(std::to_string(BUILTIN_FOOD_COUNT + k) + ";" +
                                     entry.m_strName);
            CNutrients nutrients;
            for (int i = 1; i < NUTRIENT_COUNT; ++i)
                nutrients[i] = entry.m_values[i] * GRAMS / entry.m_values[NUTRIENT_WEIGHT];
            benchmark::DoNotOptimize(nutrients);
            CPyramidServings servings;
            if (entry.m_nGroup >= 1)
                servings[entry.m_nGroup - 1] =
                    static_cast<float>(GRAMS / double(entry.m_values[0]));
            benchmark::DoNotOptimize(servings);
        }
    }
}
BENCHMARK(BM_PersonalLookupsArray)->Unit(benchmark::kMillisecond);

} // namespace
