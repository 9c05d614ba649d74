// SPDX-License-Identifier: MIT
// A day of the largest size a file holds, written, read back and totalled; and a generated menu
// of each calorie class.
#include "BenchSupport.h"
#include "core/DayArchive.h"
#include "core/DayEditor.h"
#include "core/DayFile.h"
#include "core/PlnDoc.h"
#include "core/Random.h"
#include "menugen/MenuGenerator.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

CPlnDoc LargestDay() {
    CPlnDoc doc;
    for (int i = 0; i < MAX_DAY_ENTRIES; ++i)
        doc.GetMeal(i % MEAL_COUNT)
            .Add(CFood(static_cast<uint16_t>(i % 643), static_cast<uint16_t>(50 + i % 200)));
    return doc;
}

void BM_DayFileRoundTrip(benchmark::State& state) {
    const CPlnDoc doc = LargestDay();
    const std::string path = ScratchFolder() + "/largest.mw4";
    for (auto _ : state) {
        if (!SaveDayFile(path, doc).bOk)
            state.SkipWithError("save failed");
        CPlnDoc loaded;
        if (!LoadDayFile(path, loaded).bOk)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.GetDayNutrients());
    }
}
BENCHMARK(BM_DayFileRoundTrip)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written and read back as a plain file, without the archive.
void BM_DayFileRawBytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes = WriteDayArchive(LargestDay().GetMeals()).value();
    const std::string path = ScratchFolder() + "/raw.bin";
    for (auto _ : state) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::ifstream in(path, std::ios::binary);
        std::vector<char> back(bytes.size());
        in.read(back.data(), static_cast<std::streamsize>(back.size()));
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_DayFileRawBytes)->Unit(benchmark::kMillisecond);

const int16_t CLASS_TARGETS[] = {1200, 1800, 2200, 2800};

void BM_GenerateMenu(benchmark::State& state) {
    CRandom random(12345);
    const int16_t target = CLASS_TARGETS[state.range(0)];
    for (auto _ : state) {
        CPlnDoc doc;
        CDayEditor host(doc);
        benchmark::DoNotOptimize(GenerateMenu(target, host, [&] { return random.Next(); }));
    }
}
BENCHMARK(BM_GenerateMenu)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The floor: filling a day with the same number of foods directly.
void BM_FillDayDirectly(benchmark::State& state) {
    for (auto _ : state) {
        CPlnDoc doc;
        for (int i = 0; i < 30; ++i)
            doc.GetMeal(i % MEAL_COUNT).Add(CFood(static_cast<uint16_t>(i * 17 % 643), 100));
        benchmark::DoNotOptimize(doc.GetDayNutrients());
    }
}
BENCHMARK(BM_FillDayDirectly)->Unit(benchmark::kMillisecond);

// One food eaten into the largest day and taken back: each step keeps the meals it changed.
void BM_EditAndUndoLargestDay(benchmark::State& state) {
    CPlnDoc doc = LargestDay();
    CDayEditor editor(doc);
    for (auto _ : state) {
        editor.AddEntry(0, 0);
        editor.Undo();
    }
}
BENCHMARK(BM_EditAndUndoLargestDay)->Unit(benchmark::kMillisecond);

// What every paint of the panel asks for: the totals of the largest day, from the meals' kept
// sums, each checked against its meal's entries.
void BM_TotalsOfLargestDay(benchmark::State& state) {
    CPlnDoc doc = LargestDay();
    const CDayEditor editor(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.GetDayTotals());
}
BENCHMARK(BM_TotalsOfLargestDay)->Unit(benchmark::kMillisecond);

// The same totals summed afresh from every entry.
void BM_SumLargestDay(benchmark::State& state) {
    const CPlnDoc doc = LargestDay();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.GetDayNutrients());
}
BENCHMARK(BM_SumLargestDay)->Unit(benchmark::kMillisecond);

} // namespace
