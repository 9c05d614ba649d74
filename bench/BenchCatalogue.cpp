// SPDX-License-Identifier: MIT
// One keystroke's search over every food source (the built-in foods, 44 personal foods and the
// USDA table, about 8 100 names), typed letter by letter, against a plain substring scan of the
// same names held in memory as folded text, typed the same way.
#include "core/CatalogueData.h"
#include "core/FoodFinder.h"
#include "core/Foods.h"
#include "core/SearchText.h"
#include "core/UsdaFoods.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// What people type, every prefix one keystroke.
const char* const LOOKUPS[] = {"chedar chese", "chick breast roast", "yoghurt plain",
                               "peanut butter", "brocoli raw"};
constexpr int PERSONAL_FOODS = 44;
constexpr size_t SHOWN_LINES = 100; // the Find Food window's list

std::vector<std::string> Keystrokes() {
    std::vector<std::string> texts;
    for (const std::string lookup : LOOKUPS) {
        for (size_t n = 1; n <= lookup.size(); ++n)
            texts.push_back(lookup.substr(0, n));
    }
    return texts;
}

std::vector<CPersonalCandidate> PersonalFoods() {
    std::vector<CPersonalCandidate> foods;
    for (int k = 0; k < PERSONAL_FOODS; ++k)
        foods.push_back({static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k),
                         "Home-made soup number " + std::to_string(k) + " [1 bowl]", std::nullopt});
    return foods;
}

void BM_CatalogueTyping(benchmark::State& state) {
    CFoodFinder finder;
    finder.SetPersonalFoods(PersonalFoods());
    const std::vector<std::string> texts = Keystrokes();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(finder.Find(text, SHOWN_LINES));
    }
    state.counters["keystrokes"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_CatalogueTyping)->Unit(benchmark::kMillisecond);

// The floor: each name once folded, and each keystroke's text looked for in every name.
void BM_SubstringTyping(benchmark::State& state) {
    std::vector<std::string> names;
    for (uint16_t n = 0; n < BUILTIN_FOOD_COUNT; ++n)
        names.push_back(FoldText(DisplayName(GetFoodName(n))));
    for (const CPersonalCandidate& food : PersonalFoods())
        names.push_back(FoldText(food.strName));
    for (size_t row = 0; row < GetUsdaFoodCount(); ++row)
        names.push_back(FoldText(CUsdaFood(row).GetName()));
    const std::vector<std::string> texts = Keystrokes();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::vector<uint32_t> found;
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i].find(text) != std::string::npos)
                    found.push_back(static_cast<uint32_t>(i));
            }
            benchmark::DoNotOptimize(found);
        }
    }
    state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SubstringTyping)->Unit(benchmark::kMillisecond);

} // namespace
