// SPDX-License-Identifier: MIT
#include "analysis/ReportTable.h"
#include "core/Strings.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr uint16_t IDS_REPORT_COLUMN = 25007;
constexpr uint16_t IDS_REPORT_SUMMARY = 25025;

// 1400 by 1000 pixels at 100 per inch: the table is 1300 wide, room for the columns but not
// for long names. Bold text is wider than normal text, as in a real font.
class ReportTable : public testing::Test {
protected:
    ReportTable() { m_surface.SetFontMetrics(CFontVariant::Bold, {16, 0, 9}); }

    int Print(const std::vector<CReportRow>& rows, CReportCoverage coverage = {}) {
        CReportSummary summary;
        summary.average.fill(1234.5);
        summary.lowest.fill(2);
        summary.highest.fill(99999);
        if (coverage.nAsked == 0)
            coverage = {rows.size(), rows.size(), {}, false};
        return PrintReport(m_surface, PAGE, {16, 7}, rows, summary, coverage, [](int) {});
    }

    // Every text must fit its rectangle, so that clipping cuts nothing, and stay on the page.
    void ExpectNothingCut() {
        for (const CRecordingSurface::CCall& text :
             m_surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
            m_surface.SelectFont(text.font);
            EXPECT_LE(m_surface.MeasureText(text.text, TEXT_SINGLE_LINE, 0).cx, text.rect.Width())
                << text.text;
            EXPECT_GE(text.rect.left, 0) << text.text;
            EXPECT_LE(text.rect.right, PAGE.nWidth - PAGE.nPixelsPerInchX / 2) << text.text;
        }
    }

    static constexpr CPrintPage PAGE{100, 100, 1400, 1000};
    CRecordingSurface m_surface;
};

CReportRow Row(const std::string& name) {
    CReportRow row;
    row.strName = name;
    row.values.fill(2949);
    return row;
}

TEST_F(ReportTable, ColumnsTakeTheirWidestTextAndHeadingsNeverTouch) {
    Print({Row("monday.mw4")});
    ExpectNothingCut();
    // Neighbouring headings ("Fruit", "Bread") keep a gap between their texts.
    const auto first = m_surface.FindText(GetString(IDS_REPORT_COLUMN));
    ASSERT_TRUE(first);
    std::vector<CRect> headings; // where each column's heading text stands, in column order
    for (const CRecordingSurface::CCall& text : m_surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
        if (text.rect.top != first->rect.top || text.rect.left < first->rect.left)
            continue;
        const int width = static_cast<int>(text.text.size()) * 9;
        headings.push_back(
            {text.rect.right - width, text.rect.top, text.rect.right, text.rect.bottom});
    }
    ASSERT_EQ(headings.size(), static_cast<size_t>(REPORT_COLUMN_COUNT));
    for (size_t c = 1; c < headings.size(); ++c)
        EXPECT_GE(headings[c].left - headings[c - 1].right, 7) << c;
    // The table spans the page's width.
    EXPECT_EQ(headings.back().right, PAGE.nWidth - PAGE.nPixelsPerInchX / 2);
}

// The heading names the missing days, as many as fit beside the title, and counts the rest.
TEST_F(ReportTable, HeadingNamesTheMissingDaysThatFitBesideTheTitle) {
    const std::vector<CReportRow> rows{Row("2026-12-24"), Row("2026-12-27")};
    Print(rows, {2, 4, {{2026, 12, 25}, {2026, 12, 26}}, false});
    EXPECT_TRUE(m_surface.FindText("2 of 4 days; no entries on 12-25, 12-26"));

    m_surface = CRecordingSurface();
    m_surface.SetFontMetrics(CFontVariant::Bold, {16, 0, 9});
    CReportCoverage year{2, 400, {}, true};
    for (int k = 0; k < 398; ++k)
        year.missing.push_back(AddDays({2026, 1, 1}, k));
    Print(rows, year);
    ExpectNothingCut();
    const auto title = m_surface.FindText(GetString(IDS_REPORT_TITLE));
    ASSERT_TRUE(title);
    std::optional<CRecordingSurface::CCall> coverage;
    for (const CRecordingSurface::CCall& text : m_surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
        if (text.text.starts_with("2 of 400 days; no entries on 2026-01-01, "))
            coverage = text;
    }
    ASSERT_TRUE(coverage);
    EXPECT_NE(coverage->text.find(" more"), std::string::npos);
    m_surface.SelectFont(title->font);
    const int titleRight =
        title->rect.left + m_surface.MeasureText(title->text, TEXT_SINGLE_LINE, 0).cx;
    m_surface.SelectFont(coverage->font);
    const int coverageLeft =
        coverage->rect.right - m_surface.MeasureText(coverage->text, TEXT_SINGLE_LINE, 0).cx;
    EXPECT_GT(coverageLeft, titleRight);
}

TEST_F(ReportTable, LongNamesWrapWholeAndPushTheNextRowDown) {
    const std::string broken = "2025-01-07-restaurant-dinner-with-friends-and-family.mw4";
    const std::string solid = "averyveryverylongdaynamewithoutanyplacetobreakitatall.mw4";
    Print({Row(broken), Row(solid), Row("2025-01-06-r.mw4")});
    ExpectNothingCut();
    // The name's lines, left to right and top to bottom, are the name; a hyphen ends a line.
    for (const std::string& name : {broken, solid}) {
        std::vector<CRecordingSurface::CCall> lines;
        for (const CRecordingSurface::CCall& text :
             m_surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
            if (!text.text.empty() && name.find(text.text) != std::string::npos &&
                text.rect.left == 50)
                lines.push_back(text);
        }
        ASSERT_GE(lines.size(), 2u) << name;
        std::string joined;
        for (const CRecordingSurface::CCall& line : lines)
            joined += line.text;
        EXPECT_EQ(joined, name);
        if (name == broken) {
            EXPECT_EQ(lines.front().text.back(), '-');
        }
    }
    const auto last = m_surface.FindText("2025-01-06-r.mw4");
    const auto average = m_surface.FindText(GetString(IDS_REPORT_SUMMARY));
    ASSERT_TRUE(last && average);
    EXPECT_LT(last->rect.top, average->rect.top);
}

TEST_F(ReportTable, NeededWidthCountsEveryColumnButNotTheWholeNames) {
    CReportSummary summary;
    const std::vector<CReportRow> shortNames = {Row("a.mw4")};
    const std::vector<CReportRow> longNames = {Row(std::string(300, 'x'))};
    const int needed = ReportTableWidth(m_surface, PAGE, {16, 7}, shortNames, summary);
    // Eighteen columns of at least "2949" and a gap, and the name column of "Highest" in bold.
    EXPECT_GE(needed, REPORT_COLUMN_COUNT * 5 * 7 + 7 * 9);
    EXPECT_LT(needed, PAGE.nWidth - PAGE.nPixelsPerInchX);
    EXPECT_EQ(ReportTableWidth(m_surface, PAGE, {16, 7}, longNames, summary), needed);
}

// A total held at the top of the 32-bit range is marked, and its column is widened for it.
TEST_F(ReportTable, SaturatedTotalIsMarkedAndCutsNothing) {
    CReportRow row = Row("huge.mw4");
    row.values[REPORT_ENERGY] = std::numeric_limits<int32_t>::max();
    Print({row});
    ExpectNothingCut();
    const auto marked = m_surface.FindText(">2147483647");
    ASSERT_TRUE(marked);
    const auto weight = m_surface.FindText("2949");
    ASSERT_TRUE(weight);
    EXPECT_EQ(marked->font, weight->font);
}

} // namespace
