// SPDX-License-Identifier: MIT
#include "analysis/DetailsChart.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Details that are not listed stay unknown; the tests use this to mix known and unknown amounts.
CNutrientDetails Values(std::initializer_list<std::pair<int, double>> values) {
    CNutrientDetails details;
    for (const auto& [detail, value] : values)
        details.Set(detail, value);
    return details;
}

// A cell has four forms: a dash when no food was added, the plain sum when every food knows the
// value, a lower bound when some do, and "unknown" when none does. Sodium is known twice, 1234.5 +
// 0.5 = 1235.
TEST(DetailsChart, CellTextsTellUnknownAndAtLeast) {
    CDetailTotals totals;
    EXPECT_EQ(DetailCellText(totals, DETAIL_FIBER), "–");
    totals.Add(Values({{DETAIL_FIBER, 3}, {DETAIL_SODIUM, 1234.5}}));
    totals.Add(Values({{DETAIL_SODIUM, 0.5}}));
    EXPECT_EQ(DetailCellText(totals, DETAIL_SODIUM), "1235 mg");
    // The second food does not know its fibre, so 3 g is a minimum, and the 1 in brackets counts
    // the food without a value.
    EXPECT_EQ(DetailCellText(totals, DETAIL_FIBER), "≥ 3.00 g (1)");
    EXPECT_EQ(DetailCellText(totals, DETAIL_SELENIUM), "unknown");
}

// A target and a limit change colour on different sides of 100 %: fibre leaves blue on reaching
// 100, sodium only on passing it.
TEST(DetailsChart, BarColoursFollowTargetsAndLimits) {
    const struct {
        int nDetail;
        double dPercent;
        bool bBlue;
    } cases[] = {{DETAIL_FIBER, 99.9, true},
                 {DETAIL_FIBER, 100, false},
                 {DETAIL_SODIUM, 100, true},
                 {DETAIL_SODIUM, 100.1, false},
                 {DETAIL_CHOLESTEROL, 20, true}};
    // Fibre at 0 % supplies the blue that the cases are compared with, so no colour value is
    // written into the test.
    const CColor blue = DetailBarColor(DETAIL_FIBER, 0);
    for (const auto& c : cases)
        EXPECT_EQ(DetailBarColor(c.nDetail, c.dPercent) == blue, c.bBlue)
            << c.nDetail << " " << c.dPercent;
    // A target reached and a limit passed must not look alike, though both differ from blue.
    EXPECT_NE(DetailBarColor(DETAIL_FIBER, 100), DetailBarColor(DETAIL_SODIUM, 101));
}

// A full bar stands for 150 % of the Daily Value, so sodium at 150 % fills its frame and fibre at
// 50 % a third of it. Water has an amount but no Daily Value and shows a text without a frame.
TEST(DetailsChart, BarsScaleToTheirDailyValueAndUnknownHasNone) {
    CRecordingSurface surface;
    CDetailTotals day;
    // Sodium 3450 mg is 150 % of 2300: red, the whole bar; fibre 14 g is half of 28: a third.
    day.Add(Values({{DETAIL_SODIUM, 3450}, {DETAIL_FIBER, 14}, {DETAIL_WATER, 500}}));
    const int height = DrawDetailsChart(surface, {10, 20}, {{"Day", day}});
    // The height returned by drawing must equal the one measured beforehand for the same single
    // column, since callers can reserve room by it.
    EXPECT_EQ(height, DetailsChartSize(surface, 1).cy);
    ASSERT_TRUE(surface.FindText("Day"));
    ASSERT_TRUE(surface.FindText("Sodium"));

    const std::vector<CRect> frames = surface.FrameRects(COLOR_DARK_GREY);
    ASSERT_EQ(frames.size(), 2u) << "only sodium and fibre have a Daily Value and a known amount";
    // The frame gives the full width, and the fills are measured against it and not against a
    // fixed number of pixels.
    const int barWidth = frames[0].Width();
    const std::vector<CRect> red = surface.FillRects(DetailBarColor(DETAIL_SODIUM, 150));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].Width(), barWidth);
    const std::vector<CRect> blue = surface.FillRects(DetailBarColor(DETAIL_FIBER, 50));
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].Width(), barWidth / 3);
    EXPECT_TRUE(surface.FindText("150 %"));
    EXPECT_TRUE(surface.FindText("50 %"));
    EXPECT_TRUE(surface.FindText("500 g"));
    EXPECT_TRUE(surface.FindText("unknown"));
    // Every call stays inside the size the chart says it takes.
    const CSize size = DetailsChartSize(surface, 1);
    // The chart was drawn from x = 10, so its right limit is 10 plus the width it reports.
    for (const CRecordingSurface::CCall& call : surface.CallsOf(CRecordingSurface::CALL_FILL))
        EXPECT_LE(call.rect.right, 10 + size.cx);
}

} // namespace
