#include "analysis/ReportTable.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Landscape Letter at 300 pixels per inch: the margins leave 3000 pixels for 20 columns of 150.
constexpr CPrintPage LANDSCAPE{300, 300, 3300, 2550};
constexpr int COLUMN = 150;

} // namespace

// Characters 16 wide make ">2147483647" 176 of a column's 150: the footnote font takes it when
// its characters are narrow enough (12 each), else the total is shown in millions.
TEST(ReportTable, SaturatedTotalIsMarkedAndStaysInItsColumn) {
    CReportRow row;
    row.strName = "huge.mw4";
    row.values[REPORT_ENERGY] = std::numeric_limits<int32_t>::max();
    row.values[REPORT_WEIGHT] = 1200;
    CReportSummary summary;
    summary.highest[REPORT_ENERGY] = std::numeric_limits<int32_t>::max();
    struct CCase {
        int nFootnoteWidth;
        const char* pszText;
    };
    for (const CCase& c : {CCase{12, ">2147483647"}, CCase{14, ">2147M"}}) {
        SCOPED_TRACE(c.nFootnoteWidth);
        CRecordingSurface surface({30, 0, 16});
        surface.SetFontMetrics(CFontVariant::Footnote, {24, 0, c.nFootnoteWidth});
        PrintReport(surface, LANDSCAPE, {30, 16}, {row}, summary, [](int) {});
        std::vector<CRecordingSurface::CCall> marked;
        for (const auto& call : surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
            if (call.text == c.pszText)
                marked.push_back(call);
            if (call.text == "1200") {
                EXPECT_EQ(call.font, CFontVariant::Normal);
            }
        }
        ASSERT_EQ(marked.size(), 2u); // the day's row and the highest row
        for (const auto& call : marked) {
            EXPECT_EQ(call.rect.right - call.rect.left, COLUMN);
            EXPECT_EQ(call.font, CFontVariant::Footnote);
            EXPECT_LE(static_cast<int>(call.text.size()) * c.nFootnoteWidth, COLUMN);
        }
    }
}
