// SPDX-License-Identifier: MIT
#include "analysis/DetailsChart.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws a table of detail values with one column for each set of totals, and works out its size
// beforehand. DetailsChartSize and DrawDetailsChart both start from MetricsOf, so the chart scales
// with the surface's normal font, and they must add up the same blocks or the size told and the
// height drawn drift apart. DrawDetailsChart goes row by row and hands the cells to DrawCell,
// which writes DetailCellText and lets DrawBar add the bar where there is a percentage. The
// selected font is state shared through the surface: the helpers that change it leave Normal
// selected.
constexpr uint16_t IDS_DETAILS_UNKNOWN = 26657;  // unknown
constexpr uint16_t IDS_DETAILS_AT_LEAST = 26658; // ≥ %1 (%2)
constexpr uint16_t IDS_DETAILS_LEGEND = 26659;
constexpr uint16_t IDS_DETAILS_VALUE = 26660;   // heading of the names
constexpr uint16_t IDS_DETAILS_PERCENT = 26661; // %1 %
constexpr uint16_t IDS_DETAILS_NONE = 26662;    // –

// Widths in average characters.
constexpr int NAME_CHARS = 22;
constexpr int AMOUNT_CHARS = 15;
constexpr int BAR_CHARS = 12;
constexpr int GAP_CHARS = 2;
constexpr unsigned LINE = TEXT_SINGLE_LINE | TEXT_NO_PREFIX | TEXT_VCENTER;
constexpr CColor BAR_BLUE{96, 128, 224};
constexpr CColor BAR_GREEN{48, 176, 64};
constexpr CColor BAR_RED{224, 48, 48};
constexpr CColor ROW_SHADE{238, 238, 238};

// Two font measures in pixels from which the chart's distances are derived; MetricsOf keeps both
// at 1 or more, so rows and columns cannot shrink to nothing.
struct CChartMetrics {
    int nLine;
    int nChar;
    // A line and a half: a line of 16 gives a row of 24.
    int Row() const { return nLine + nLine / 2; }
    // 29 characters in all. DrawCell spends one of the two gap characters between amount and bar;
    // the other keeps the bar off the next column.
    int ColumnWidth() const { return (AMOUNT_CHARS + BAR_CHARS + GAP_CHARS) * nChar; }
    int NameWidth() const { return NAME_CHARS * nChar; }
};

CChartMetrics MetricsOf(CSurface& surface) {
    // The metrics are those of the selected font, so Normal has to be selected before they are
    // read.
    surface.SelectFont(CFontVariant::Normal);
    const CFontMetrics font = surface.GetFontMetrics();
    return {std::max(font.nHeight + font.nExternalLeading, 1), std::max(font.nAverageCharWidth, 1)};
}

std::string Text(uint16_t id) {
    return std::string(GetString(id));
}

std::string AmountText(int detail, double amount) {
    return FormatDetailAmount(amount) + " " + std::string(GetDetailUnitSymbol(detail));
}

// The fill stops at the bar's end, but colour and text use the uncapped percentage. On a bar 120
// wide, 50 % fills 40, and 180 % fills all 120 and still reads 180, with the 100 % mark at 80. The
// order matters: ground, fill, frame, mark and text are laid over one another.
void DrawBar(CSurface& surface, const CRect& bar, int detail, double percent) {
    const int width = bar.Width();
    const int filled = static_cast<int>(
        std::lround(std::min(percent, DETAILS_BAR_MAX_PERCENT) * width / DETAILS_BAR_MAX_PERCENT));
    surface.FillRect(bar, COLOR_WHITE);
    // A percentage that rounds to no pixels, or a negative one, leaves the bar white.
    if (filled > 0)
        surface.FillRect({bar.left, bar.top, bar.left + filled, bar.bottom},
                         DetailBarColor(detail, percent));
    surface.FrameRect(bar, COLOR_DARK_GREY);
    const int full =
        bar.left + static_cast<int>(std::lround(100 * width / DETAILS_BAR_MAX_PERCENT));
    // The mark stands out 2 pixels above and below the frame, so it shows on a filled bar too.
    surface.DrawLine({full, bar.top - 2}, {full, bar.bottom + 2}, COLOR_BLACK);
    surface.SetTextColor(COLOR_BLACK);
    surface.DrawText(FormatString(IDS_DETAILS_PERCENT, {std::to_string(std::lround(percent))}),
                     {bar.left + 3, bar.top, bar.right, bar.bottom}, LINE | TEXT_LEFT);
}

void DrawCell(CSurface& surface, const CChartMetrics& m, int left, int top,
              const CDetailTotals& totals, int detail) {
    const CRect amount{left, top, left + AMOUNT_CHARS * m.nChar, top + m.Row()};
    surface.SetTextColor(COLOR_BLACK);
    surface.DrawText(DetailCellText(totals, detail), amount, LINE | TEXT_RIGHT);
    const std::optional<double> percent = DailyValuePercent(detail, totals.Get(detail));
    // Without a percentage, entries or a known value the cell is its text alone. A total that is
    // just a lower bound still gets a bar, drawn from that bound.
    if (!percent || totals.GetEntryCount() == 0 || totals.IsUnknown(detail))
        return;
    const int barLeft = amount.right + m.nChar;
    // A quarter line is left free above and below: in a row of 24 with a line of 16 the bar is 16
    // high.
    DrawBar(
        surface,
        {barLeft, top + m.nLine / 4, barLeft + BAR_CHARS * m.nChar, top + m.Row() - m.nLine / 4},
        detail, *percent);
}

// The legend wraps to the chart's width, in the footnote font.
int LegendHeight(CSurface& surface, int width) {
    // The wrapped height depends on the font, so it is measured in the one the legend is drawn in.
    surface.SelectFont(CFontVariant::Footnote);
    const int height =
        surface.MeasureText(Text(IDS_DETAILS_LEGEND), TEXT_WORD_WRAP | TEXT_NO_PREFIX, width).cy;
    surface.SelectFont(CFontVariant::Normal);
    return height;
}

} // namespace

std::string DetailCellText(const CDetailTotals& totals, int detail) {
    // Tested before the unknown case, so a column without entries shows the dash whatever
    // IsUnknown says of it.
    if (totals.GetEntryCount() == 0)
        return Text(IDS_DETAILS_NONE);
    if (totals.IsUnknown(detail))
        return Text(IDS_DETAILS_UNKNOWN);
    const std::string amount = AmountText(detail, totals.Get(detail));
    if (totals.IsComplete(detail))
        return amount;
    return FormatString(IDS_DETAILS_AT_LEAST,
                        {amount, std::to_string(totals.GetUnknownCount(detail))});
}

CColor DetailBarColor(int detail, double percent) {
    // Exactly 100 % counts as reached for a target, which turns green, but not as passed for a
    // limit, which stays blue.
    switch (GetDetailInfo(detail).kind) {
    case EDailyValueKind::Target:
        return percent >= 100 ? BAR_GREEN : BAR_BLUE;
    case EDailyValueKind::Limit:
        return percent > 100 ? BAR_RED : BAR_BLUE;
    case EDailyValueKind::None:
        break;
    }
    return BAR_BLUE;
}

CSize DetailsChartSize(CSurface& surface, int columnCount) {
    const CChartMetrics m = MetricsOf(surface);
    const int width = m.NameWidth() + columnCount * m.ColumnWidth();
    // The heading, a row a value, a gap and the legend.
    return {width, (DETAIL_COUNT + 1) * m.Row() + m.nLine + LegendHeight(surface, width)};
}

int DrawDetailsChart(CSurface& surface, CPoint origin, const std::vector<CDetailsColumn>& columns) {
    const CChartMetrics m = MetricsOf(surface);
    const int right = origin.x + m.NameWidth() + static_cast<int>(columns.size()) * m.ColumnWidth();
    const auto columnLeft = [&](size_t c) {
        return origin.x + m.NameWidth() + static_cast<int>(c) * m.ColumnWidth();
    };
    surface.SetTextBackground(std::nullopt);
    surface.SetTextColor(COLOR_BLACK);
    int y = origin.y;
    surface.SelectFont(CFontVariant::Bold);
    surface.DrawText(Text(IDS_DETAILS_VALUE), {origin.x, y, origin.x + m.NameWidth(), y + m.Row()},
                     LINE);
    // Titles end one character short of the column, so neighbouring ones do not touch.
    for (size_t c = 0; c < columns.size(); ++c)
        surface.DrawText(columns[c].strTitle,
                         {columnLeft(c), y, columnLeft(c) + m.ColumnWidth() - m.nChar, y + m.Row()},
                         LINE | TEXT_CENTER);
    y += m.Row();
    surface.DrawLine({origin.x, y - 1}, {right, y - 1}, COLOR_BLACK);
    surface.SelectFont(CFontVariant::Normal);
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        // The shade goes down before the row's texts and bars, which it would otherwise cover.
        if (d % 2 == 1)
            surface.FillRect({origin.x, y, right, y + m.Row()}, ROW_SHADE);
        surface.SetTextColor(COLOR_BLACK);
        surface.DrawText(GetDetailName(d),
                         {origin.x + m.nChar / 2, y, origin.x + m.NameWidth(), y + m.Row()}, LINE);
        for (size_t c = 0; c < columns.size(); ++c)
            DrawCell(surface, m, columnLeft(c), y, columns[c].totals, d);
        y += m.Row();
    }
    y += m.nLine;
    const int legend = LegendHeight(surface, right - origin.x);
    // LegendHeight has put Normal back, so the footnote font is selected again for drawing.
    surface.SelectFont(CFontVariant::Footnote);
    surface.SetTextColor(COLOR_BLACK);
    surface.DrawText(Text(IDS_DETAILS_LEGEND), {origin.x, y, right, y + legend},
                     TEXT_WORD_WRAP | TEXT_NO_PREFIX);
    surface.SelectFont(CFontVariant::Normal);
    // Equals the height DetailsChartSize gives for the same number of columns and the same fonts.
    return y + legend - origin.y;
}
