// SPDX-License-Identifier: MIT
// Laying out the printed analysis of a 300-entry day on a surface that only records the calls,
// with fixed font metrics (no Qt, no PDF), against formatting the same rows' texts alone. The
// printout through the real PDF surface is measured by bench_ui.
#include "BenchSupport.h"
#include "analysis/PrintAnalysis.h"
#include "core/Amounts.h"
#include "core/Foods.h"
#include "core/NumberText.h"
#include "settings/ProfileStore.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int DAY_ENTRIES = 300;
constexpr CPrintPage LETTER_AT_300_DPI{300, 300, 2400, 3150};

// Keeps every call, as a printer's queue would, with fixed metrics of a 10-point font at 300 dpi.
class CRecordedPage : public CSurface {
public:
    void FillRect(const CRect& rect, CColor) override { m_rects.push_back(rect); }
    void FrameRect(const CRect& rect, CColor) override { m_rects.push_back(rect); }
    void DrawLine(CPoint from, CPoint to, CColor) override {
        m_rects.push_back({from.x, from.y, to.x, to.y});
    }
    void SelectFont(CFontVariant) override {}
    CFontMetrics GetFontMetrics() override { return {49, 0, 21}; }
    void SetTextColor(CColor) override {}
    void SetTextBackground(std::optional<CColor>) override {}
    void DrawText(std::string_view text, const CRect&, unsigned) override {
        m_texts.emplace_back(text);
    }
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override {
        const int width = static_cast<int>(text.size()) * 21;
        if (!(format & TEXT_WORD_WRAP) || wrapWidth <= 0)
            return {width, 49};
        return {std::min(width, wrapWidth), 49 * (width / wrapWidth + 1)};
    }

private:
    std::vector<CRect> m_rects;
    std::vector<std::string> m_texts;
};

CPlnDoc LongDay() {
    CPlnDoc doc;
    for (int i = 0; i < DAY_ENTRIES; ++i)
        doc.GetMeal(i % MEAL_COUNT)
            .Add(CFood(static_cast<uint16_t>(i * 7 % 643), static_cast<uint16_t>(50 + i)));
    return doc;
}

void BM_PrintLayoutRecorded(benchmark::State& state) {
    CPlnDoc doc = LongDay();
    const CProfileStore profile(ScratchProfile());
    const CPrintedDay day = MakePrintedDay(CDayEditor(doc), "day.mw4", 30);
    const CNutrientSelection nutrients{true, true, true, true, true};
    for (auto _ : state) {
        CPrintAnalysis analysis;
        analysis.PreparePrinting();
        CRecordedPage surface;
        benchmark::DoNotOptimize(
            PrintPages(analysis, surface, LETTER_AT_300_DPI, day, nutrients, profile, [](int) {}));
    }
}
BENCHMARK(BM_PrintLayoutRecorded)->Unit(benchmark::kMillisecond);

// The floor: each entry's text and numbers as the printout shows them, without placing them.
void BM_PrintTextsFloor(benchmark::State& state) {
    const CPlnDoc doc = LongDay();
    for (auto _ : state) {
        std::vector<std::string> texts;
        for (const CMeal& meal : doc.GetMeals()) {
            for (const CFood& entry : meal.GetEntries()) {
                texts.push_back(GetFoodName(entry.m_nFood) + " x " +
                                FormatPortions(GetFoodPortions(entry)));
                const CNutrients n = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
                for (int i = 0; i < NUTRIENT_COUNT; ++i)
                    texts.push_back(FormatNumberOrNA(n[i]));
            }
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_PrintTextsFloor)->Unit(benchmark::kMillisecond);

} // namespace
