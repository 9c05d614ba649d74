// SPDX-License-Identifier: MIT
#include "analysis/DetailReport.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// Details that are not listed stay unknown, which the summary treats differently from a zero.
CDetailReportRow Day(const char* name, std::initializer_list<std::pair<int, double>> values) {
    CNutrientDetails details;
    for (const auto& [detail, value] : values)
        details.Set(detail, value);
    CDetailReportRow row{name, {}};
    row.totals.Add(details);
    return row;
}

// Each detail is averaged over the days that know it. Iron is known on one day of two and averages
// 4, not 2; sodium is known on neither and has no average, and so it is with an empty report.
TEST(DetailReport, SummaryLeavesOutDaysThatKnowNothingOfAValue) {
    const std::vector<CDetailReportRow> rows{Day("a", {{DETAIL_FIBER, 10}, {DETAIL_IRON, 4}}),
                                             Day("b", {{DETAIL_FIBER, 30}})};
    const CDetailSummary summary = SummarizeDetails(rows);
    EXPECT_EQ(summary.average[DETAIL_FIBER], 20.0);
    EXPECT_EQ(summary.lowest[DETAIL_FIBER], 10.0);
    EXPECT_EQ(summary.highest[DETAIL_FIBER], 30.0);
    EXPECT_EQ(summary.average[DETAIL_IRON], 4.0);
    EXPECT_EQ(summary.average[DETAIL_SODIUM], std::nullopt);
    EXPECT_EQ(SummarizeDetails({}).average[DETAIL_FIBER], std::nullopt);
}

TEST(DetailReport, DaysSpreadOverAsManyPagesAsTheirColumnsNeed) {
    // Landscape Letter at 300 dpi less a quarter inch a side; 21-pixel characters give room for
    // four columns of 24 characters beside the names.
    const CPrintPage page{300, 300, 3150, 2400};
    const CPrintMetrics metrics{49, 21};
    std::vector<CDetailReportRow> rows;
    for (int d = 0; d < 6; ++d)
        rows.push_back(Day("day", {{DETAIL_SODIUM, 2300.0 * d}}));
    CRecordingSurface surface;
    std::vector<int> started;
    // The callback collects the page numbers, which start at zero and come in printing order.
    const int pages = PrintDetailReport(surface, page, metrics, rows, SummarizeDetails(rows),
                                        [&started](int k) { started.push_back(k); });
    // Six days and three summary columns, four to a page.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    // The last day holds 5 x 2300 mg of sodium, five times its Daily Value, and so prints as 500
    // %.
    EXPECT_TRUE(surface.FindText("500 %"));
    EXPECT_TRUE(surface.FindText("Highest"));
    // Text has to end half an inch, 150 pixels at 300 dpi, above the lower edge of the printable
    // area.
    for (const CRecordingSurface::CCall& call : surface.CallsOf(CRecordingSurface::CALL_TEXT))
        EXPECT_LE(call.rect.bottom, page.nHeight - 150) << call.text;
}

} // namespace
