// SPDX-License-Identifier: MIT
#include "analysis/DetailReport.h"

#include "analysis/DetailsChart.h"
#include "core/FoodDetails.h"
#include "core/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

// Collects each day's detail totals, summarizes them over the days and prints both as a table with
// details down the side and days across. PrintDetailReport expects rows and a summary already made
// by MakeDetailReportRow and SummarizeDetails. It puts day and summary columns into one list and
// spreads that list over as many pages as the width requires, repeating the headings and detail
// names on each.
constexpr uint16_t IDS_DETAIL_REPORT_TITLE = 26683;
constexpr uint16_t IDS_REPORT_SUMMARY = 25025; // average, lowest, highest
constexpr uint16_t IDS_DETAILS_VALUE = 26660;
constexpr uint16_t IDS_DETAILS_PERCENT = 26661;
constexpr uint16_t IDS_DETAILS_NONE = 26662;
constexpr unsigned LINE = TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr int NAME_CHARS = 22;
// In characters; the percentage's PERCENT_CHARS are part of this width.
constexpr int COLUMN_CHARS = 24;
constexpr int PERCENT_CHARS = 7;
constexpr CColor ROW_SHADE{238, 238, 238};

// One column of the printed table: a day's totals, or a summary line.
struct CColumn {
    std::string strTitle;
    // Exactly one of the two pointers is set, and it decides how a cell is read. Both point into
    // the caller's rows and summary, which must outlive the column.
    const CDetailTotals* pTotals = nullptr;
    const std::array<std::optional<double>, DETAIL_COUNT>* pSummary = nullptr;
};

std::string AmountText(int detail, double amount) {
    return FormatDetailAmount(amount) + " " + std::string(GetDetailUnitSymbol(detail));
}

std::string CellText(const CColumn& column, int detail) {
    if (column.pTotals)
        return DetailCellText(*column.pTotals, detail);
    const std::optional<double> value = (*column.pSummary)[detail];
    return value ? AmountText(detail, *value) : std::string(GetString(IDS_DETAILS_NONE));
}

std::optional<double> CellAmount(const CColumn& column, int detail) {
    if (column.pTotals) {
        // A day without entries or with an unknown detail has no amount, so no percentage is
        // printed beside its text.
        if (column.pTotals->GetEntryCount() == 0 || column.pTotals->IsUnknown(detail))
            return std::nullopt;
        return column.pTotals->Get(detail);
    }
    return (*column.pSummary)[detail];
}

} // namespace

CDetailReportRow MakeDetailReportRow(std::string name, const CPlnDoc& day) {
    return {std::move(name), GetDayDetails(day)};
}

CDetailSummary SummarizeDetails(const std::vector<CDetailReportRow>& rows) {
    CDetailSummary summary;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        double sum = 0;
        int days = 0;
        for (const CDetailReportRow& row : rows) {
            // Unknown days count neither in the sum nor in `days`: 10, unknown and 20 average 15,
            // not 10.
            if (row.totals.IsUnknown(d))
                continue;
            const double value = row.totals.Get(d);
            sum += value;
            ++days;
            // The first known value stands in for the missing minimum and maximum, so no
            // artificial start value is needed.
            summary.lowest[d] = std::min(summary.lowest[d].value_or(value), value);
            summary.highest[d] = std::max(summary.highest[d].value_or(value), value);
        }
        // A detail known on no day keeps none in all three summaries.
        if (days > 0)
            summary.average[d] = sum / days;
    }
    return summary;
}

int PrintDetailReport(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                      const std::vector<CDetailReportRow>& rows, const CDetailSummary& summary,
                      const std::function<void(int page)>& startPage) {
    // At least 1, as the column width is built from the character width and divides below.
    const int line = std::max(metrics.nLineHeight, 1);
    const int character = std::max(metrics.nCharWidth, 1);
    const int left = page.nPixelsPerInchX / 2;
    const int right = page.nWidth - left;
    const int nameRight = left + NAME_CHARS * character;
    const int columnWidth = COLUMN_CHARS * character;
    // At least one column a page, even on narrow paper, or the page loop would never advance. With
    // 10-pixel characters a column is 240 wide, so 960 pixels hold four.
    const size_t perPage = static_cast<size_t>(std::max((right - nameRight) / columnWidth, 1));

    std::vector<CColumn> columns;
    for (const CDetailReportRow& row : rows)
        columns.push_back({row.strName, &row.totals, nullptr});
    // In the order of the three consecutive strings from IDS_REPORT_SUMMARY on. These columns
    // follow the days, so even a report without rows prints a page.
    const std::array<std::optional<double>, DETAIL_COUNT>* summaries[3] = {
        &summary.average, &summary.lowest, &summary.highest};
    for (int k = 0; k < 3; ++k)
        columns.push_back({std::string(GetString(static_cast<uint16_t>(IDS_REPORT_SUMMARY + k))),
                           nullptr, summaries[k]});

    int pages = 0;
    for (size_t first = 0; first < columns.size(); first += perPage) {
        // Called before anything is drawn on the page, with numbers from 0. Colours and fonts are
        // then set again for each page.
        startPage(pages++);
        const size_t last = std::min(first + perPage, columns.size());
        surface.SetTextColor(COLOR_BLACK);
        surface.SetTextBackground(std::nullopt);
        int y = 2 * line;
        surface.SelectFont(CFontVariant::Title);
        surface.DrawText(GetString(IDS_DETAIL_REPORT_TITLE), {left, y, right, y + 2 * line}, LINE);
        y += 2 * line;
        surface.SelectFont(CFontVariant::Bold);
        surface.DrawText(GetString(IDS_DETAILS_VALUE), {left, y, nameRight, y + line}, LINE);
        for (size_t c = first; c < last; ++c) {
            // Counted from the page's first column, so each page starts again beside the names.
            const int x = nameRight + static_cast<int>(c - first) * columnWidth;
            surface.DrawText(columns[c].strTitle, {x, y, x + columnWidth - character, y + line},
                             LINE | TEXT_RIGHT);
        }
        y += line + line / 3;
        surface.DrawLine({left, y}, {right, y}, COLOR_BLACK);
        y += line / 3;
        surface.SelectFont(CFontVariant::Normal);
        const int rowHeight = line + line / 4;
        for (int d = 0; d < DETAIL_COUNT; ++d) {
            // Filled before the row's text, which it would otherwise cover.
            if (d % 2 == 1)
                surface.FillRect({left, y, right, y + rowHeight}, ROW_SHADE);
            surface.DrawText(GetDetailName(d), {left, y, nameRight, y + line}, LINE);
            for (size_t c = first; c < last; ++c) {
                const int x = nameRight + static_cast<int>(c - first) * columnWidth;
                // Splits the column into amount and percentage. At 10 pixels a character, the
                // amount ends at x + 160 and the percentage runs from x + 170 to x + 230, leaving
                // a gap after each.
                const int percentLeft = x + columnWidth - PERCENT_CHARS * character;
                surface.DrawText(CellText(columns[c], d), {x, y, percentLeft - character, y + line},
                                 LINE | TEXT_RIGHT);
                const std::optional<double> amount = CellAmount(columns[c], d);
                const std::optional<double> percent =
                    amount ? DailyValuePercent(d, *amount) : std::nullopt;
                // Left blank when the amount is unknown or the detail yields no percentage.
                if (percent)
                    surface.DrawText(
                        FormatString(IDS_DETAILS_PERCENT, {std::to_string(std::lround(*percent))}),
                        {percentLeft, y, x + columnWidth - character, y + line}, LINE | TEXT_RIGHT);
            }
            y += rowHeight;
        }
    }
    return pages;
}
