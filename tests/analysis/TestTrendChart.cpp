// SPDX-License-Identifier: MIT
#include "analysis/DiaryDays.h"
#include "analysis/TrendChart.h"
#include "core/DayFile.h"
#include "core/Foods.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

using CCall = CRecordingSurface::CCall;

// Checks the trend chart from the list of days to the drawn pixels, and the reading of diary days
// from disk. Day and Week build one fixed series by hand, and the averages, bars, lines and clicks
// are measured against its nine days. The drawing tests paint on a recording surface and look up
// the calls by kind and colour. Expected positions are worked out from the layout that the drawing
// returns. The disk tests stand apart: their fixture points an environment variable at a folder of
// its own.
CDiaryDay Day(CDiaryDate date, CDiaryDayState state, int32_t energy = 0, int32_t protein = 0) {
    CDiaryDay day;
    day.date = date;
    day.state = state;
    day.totals[NUTRIENT_ENERGY] = energy;
    day.totals[NUTRIENT_PROTEIN] = protein;
    return day;
}

// Saturday 2026-12-26 to Sunday 2027-01-03, with a preferred energy range of 1000 to 2000 (far
// above from 2500) and a reference intake of 2000 Cal and 50 g protein.
CTrendSeries Week() {
    using enum CDiaryDayState;
    // The tests address these days by position, 0 for 26 December to 8 for 3 January, so inserting
    // or moving a day shifts their expected bars and lines. 30 December has a file but no food,
    // which is not the same as a missing day.
    std::vector<CDiaryDay> days = {
        Day({2026, 12, 26}, Present, 500, 20),  Day({2026, 12, 27}, Missing),
        Day({2026, 12, 28}, Present, 1500, 50), Day({2026, 12, 29}, Present, 2600, 75),
        Day({2026, 12, 30}, Present, 0, 0),     Day({2026, 12, 31}, Present, 2200, 60),
        Day({2027, 1, 1}, Unreadable),          Day({2027, 1, 2}, Missing),
        Day({2027, 1, 3}, Present, 1000, 40),
    };
    CNutrients reference;
    reference[NUTRIENT_ENERGY] = 2000;
    reference[NUTRIENT_PROTEIN] = 50;
    CPreferredIntakes preferred;
    preferred.from[NUTRIENT_ENERGY] = 1000;
    preferred.to[NUTRIENT_ENERGY] = 2000;
    // The band is drawn for a stored range; the chart without any day leaves this unset and
    // expects no band.
    preferred.bStored = true;
    return MakeTrendSeries(std::move(days), reference, preferred);
}

constexpr CRect AREA{0, 0, 1000, 500};

bool HasText(const CRecordingSurface& surface, const std::string& text) {
    const std::vector<CCall> texts = surface.CallsOf(CRecordingSurface::CALL_TEXT);
    // Whole strings are compared, so "3000" is not found inside a longer text and each expected
    // line has to be drawn by a call of its own.
    return std::any_of(texts.begin(), texts.end(), [&](const CCall& c) { return c.text == text; });
}

TEST(TrendSeries, AveragesLeaveOutDaysWithoutAReadableFile) {
    const CTrendSeries series = Week();
    // 500, 1500, 2600, 0, 2200 and 1000: the empty day counts, missing and unreadable ones not.
    EXPECT_EQ(series.average.nDays, 6);
    EXPECT_DOUBLE_EQ(series.average.values[NUTRIENT_ENERGY], 7800.0 / 6);
    // Weeks are cut at Mondays, so the Saturday and Sunday at the start form a short week of their
    // own, in which only the Saturday has a file.
    ASSERT_EQ(series.weeks.size(), 2u);
    EXPECT_EQ(series.weeks[0].first, (CDiaryDate{2026, 12, 26}));
    EXPECT_EQ(series.weeks[0].last, (CDiaryDate{2026, 12, 27}));
    EXPECT_EQ(series.weeks[0].nDays, 1);
    EXPECT_EQ(series.weeks[1].first, (CDiaryDate{2026, 12, 28}));
    EXPECT_EQ(series.weeks[1].last, (CDiaryDate{2027, 1, 3}));
    EXPECT_EQ(series.weeks[1].nDays, 5);
    // 1500 + 2600 + 0 + 2200 + 1000 = 7300 over five days; the empty day lowers the average.
    EXPECT_DOUBLE_EQ(series.weeks[1].values[NUTRIENT_ENERGY], 7300.0 / 5);
}

TEST(TrendChart, EnergyBarsLineBandAndGapsMatchTheDays) {
    CRecordingSurface surface;
    const CTrendLayout layout = DrawTrendChart(surface, AREA, Week(), CTrendView::Energy);
    // At the right the averages, as wide as their widest line ("Weeks, Monday to Sunday", 23
    // characters) and one more character, two characters apart; 7 characters of scale at the
    // left, a line above and two below.
    ASSERT_EQ(layout.plot, (CRect{49, 16, 818, 468}));
    EXPECT_EQ(layout.averages, (CRect{832, 16, 1000, 500}));
    ASSERT_EQ(layout.nDayCount, 9);
    // 2600 Cal at most: steps of 1000 to 3000, so a calorie is 452 / 3000 pixels.
    const auto y = [](int calories) { return 468 - calories * 452 / 3000; };
    // The integer steps must match the chart's to the pixel. 1500 Cal give 1500 * 452 / 3000 =
    // 226, so that bar's top is at 468 - 226 = 242. A slot is about 85 pixels wide, which leaves
    // 85 / 6 = 14 free at either side.
    const auto bar = [&](int index, int calories) {
        const CRect slot = layout.Slot(index);
        const int inset = slot.Width() / 6;
        return CRect{slot.left + inset, y(calories), slot.right - inset, 468};
    };
    // The whole list for a colour is compared, so this also shows that the day with 0 Cal gets no
    // bar in the colour for too little.
    EXPECT_EQ(surface.FillRects(COLOR_YELLOW), (std::vector<CRect>{bar(0, 500)}));
    // 1000 Cal lie exactly on the lower limit and still count as within the range.
    EXPECT_EQ(surface.FillRects(COLOR_GREEN), (std::vector<CRect>{bar(2, 1500), bar(8, 1000)}));
    EXPECT_EQ(surface.FillRects(COLOR_RED), (std::vector<CRect>{bar(3, 2600)}));
    // 2200 Cal are above the range but below 2500, hence a colour between in-range green and
    // far-above red.
    EXPECT_EQ(surface.FillRects(COLOR_MAGENTA), (std::vector<CRect>{bar(5, 2200)}));
    EXPECT_EQ(surface.FillRects(COLOR_TREND_BAND),
              (std::vector<CRect>{{50, y(2000), 817, y(1000)}}));
    // The reference intake equals the upper end of the preferred range here, so this line runs
    // along the band's top edge, across the full width of the plot.
    const std::vector<CCall> reference = surface.CallsOf(CRecordingSurface::CALL_LINE, COLOR_BLUE);
    ASSERT_EQ(reference.size(), 1u);
    EXPECT_EQ(reference[0].from, (CPoint{49, y(2000)}));
    EXPECT_EQ(reference[0].to, (CPoint{818, y(2000)}));
    EXPECT_TRUE(HasText(surface, "3000"));
    EXPECT_TRUE(HasText(surface, "12-26"));

    EXPECT_TRUE(HasText(surface, "Average of 6 of 9 days"));
    EXPECT_TRUE(HasText(surface, "1300 Cal"));
    EXPECT_TRUE(HasText(surface, "12-26: 500 Cal"));
    // A week's line is labelled with its first day: 7300 / 5 = 1460.
    EXPECT_TRUE(HasText(surface, "12-28: 1460 Cal"));
}

TEST(TrendChart, MacroLinesBreakAtGapsAndShowPercentOfTheReference) {
    CRecordingSurface grams;
    const CTrendLayout layout = DrawTrendChart(grams, AREA, Week(), CTrendView::MacroGrams);
    // Protein joins 28-29, 29-30 and 30-31 only: 27, 1 January and 2 January have no day.
    const std::vector<CCall> protein = grams.CallsOf(CRecordingSurface::CALL_LINE, COLOR_BLUE);
    ASSERT_EQ(protein.size(), 3u);
    const auto middle = [&](int index) {
        return (layout.Slot(index).left + layout.Slot(index).right) / 2;
    };
    EXPECT_EQ(protein[0].from.x, middle(2));
    EXPECT_EQ(protein[2].to.x, middle(5));
    // 26 December and 3 January have no neighbour with a file, so no line touches them and the
    // mark is all that shows them. The day with 0 g gets one too.
    EXPECT_EQ(grams.FillRects(COLOR_BLUE).size(), 6u) << "a mark for every day with a file";
    // 245 g over six days are 40.83, shown as 41.
    EXPECT_TRUE(HasText(grams, "41 / 0 / 0 g"));

    CRecordingSurface percent;
    DrawTrendChart(percent, AREA, Week(), CTrendView::MacroPercent);
    // (20 + 50 + 75 + 0 + 60 + 40) / 6 = 41 g of 50 g.
    EXPECT_TRUE(HasText(percent, "82 / 0 / 0%"));
    EXPECT_EQ(percent.CallsOf(CRecordingSurface::CALL_LINE, COLOR_DARK_GREY).size(), 1u)
        << "the 100% line";
}

TEST(TrendChart, ClickFindsTheDayOfTheSlot) {
    CRecordingSurface surface;
    const CTrendLayout layout = DrawTrendChart(surface, AREA, Week(), CTrendView::Energy);
    const CRect third = layout.Slot(2);
    // A slot owns its left edge but not its right one, so a click on a shared border belongs to
    // one day; the next check takes the last pixel inside.
    EXPECT_EQ(layout.DayAt({third.left, 300}), 2);
    EXPECT_EQ(layout.DayAt({third.right - 1, 17}), 2);
    EXPECT_EQ(layout.DayAt({layout.plot.right - 1, 300}), 8);
    EXPECT_FALSE(layout.DayAt({layout.plot.left - 1, 300}));
    // The bottom edge is already outside the plot, like the pixel left of it above.
    EXPECT_FALSE(layout.DayAt({third.left, layout.plot.bottom}));
}

TEST(TrendChart, WithoutAnyDayItSaysSo) {
    CRecordingSurface surface;
    // The series is not empty: it holds one day, but none with a file, and that is what decides
    // the message.
    const CTrendSeries empty = MakeTrendSeries({Day({2026, 12, 24}, CDiaryDayState::Missing)},
                                               CNutrients(), CPreferredIntakes());
    DrawTrendChart(surface, AREA, empty, CTrendView::Energy);
    EXPECT_TRUE(HasText(surface, "No day of these has a file."));
    EXPECT_TRUE(surface.FillRects(COLOR_TREND_BAND).empty()) << "no stored range, no band";
}

class DiaryDaysOnDisk : public testing::Test {
protected:
    DiaryDaysOnDisk() {
        std::random_device random;
        // The random number keeps test programs that run at the same time out of each other's
        // folders.
        m_folder = fs::temp_directory_path() / ("mealwise-diary-" + std::to_string(random()));
        fs::create_directories(m_folder);
        setenv("MEALWISE_DIARY", m_folder.c_str(), 1);
    }
    ~DiaryDaysOnDisk() override {
        // The variable belongs to the whole process, so it has to go before later tests run, or
        // they would look in a deleted folder.
        unsetenv("MEALWISE_DIARY");
        fs::remove_all(m_folder);
    }
    fs::path m_folder;
};

TEST_F(DiaryDaysOnDisk, EachDateReadsItsFile) {
    CPlnDoc day;
    day.GetMeal(0).Add({46, 100});
    // A failed save has to stop the test here, or it would show up later as a day that is wrongly
    // missing.
    ASSERT_TRUE(SaveDayFile((m_folder / "2024-02-29.mw4").string(), day).bOk);
    ASSERT_TRUE(SaveDayFile((m_folder / "2024-03-01.mw4").string(), CPlnDoc()).bOk);
    std::ofstream(m_folder / "2024-03-02.mw4") << "not a day";

    // 2024 is a leap year, so four days from 28 February are 28, 29, 1 and 2; the first has no
    // file.
    const std::vector<CDiaryDay> days = ReadDiaryDays({2024, 2, 28}, 4);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[0].state, CDiaryDayState::Missing);
    EXPECT_EQ(days[1].date, (CDiaryDate{2024, 2, 29}));
    EXPECT_EQ(days[1].state, CDiaryDayState::Present);
    EXPECT_EQ(days[1].nEntries, 1);
    EXPECT_EQ(days[1].totals, GetFoodNutrients(46, 100));
    // A file without entries is a present day, not a missing one.
    EXPECT_EQ(days[2].state, CDiaryDayState::Present);
    EXPECT_EQ(days[2].nEntries, 0);
    EXPECT_EQ(days[3].state, CDiaryDayState::Unreadable);
    EXPECT_EQ(days[3].strMessage, "Unexpected file format.");
}

} // namespace
