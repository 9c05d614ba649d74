// SPDX-License-Identifier: MIT
// A year of diary days, each with a full day of entries, read by date and made into a trends
// series, as the trends window does for its longest range.
#include "BenchSupport.h"
#include "analysis/DiaryDays.h"
#include "analysis/TrendSeries.h"
#include "core/DayFile.h"
#include "settings/DiaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int YEAR_DAYS = 365;
constexpr CDiaryDate FIRST_DAY{2026, 1, 1};

void WriteYear() {
    const std::string folder = ScratchFolder() + "/diary";
    std::filesystem::create_directories(folder);
    setenv("MEALWISE_DIARY", folder.c_str(), 1);
    CPlnDoc doc;
    for (int i = 0; i < 30; ++i)
        doc.GetMeal(i % MEAL_COUNT).Add(CFood(static_cast<uint16_t>(i * 17 % 643), 100));
    for (int i = 0; i < YEAR_DAYS; ++i)
        SaveDayFile(DiaryDayPath(AddDays(FIRST_DAY, i)), doc);
}

void BM_ReadDiaryYear(benchmark::State& state) {
    WriteYear();
    for (auto _ : state) {
        const CTrendSeries series =
            MakeTrendSeries(ReadDiaryDays(FIRST_DAY, YEAR_DAYS), CNutrients(), CPreferredIntakes());
        benchmark::DoNotOptimize(series.average);
    }
}
BENCHMARK(BM_ReadDiaryYear)->Unit(benchmark::kMillisecond);

} // namespace
