// SPDX-License-Identifier: MIT
#include "analysis/ReportTable.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr uint16_t IDS_REPORT_DAY = 25002;
constexpr uint16_t IDS_REPORT_GROUP = 25003;   // four column groups
constexpr uint16_t IDS_REPORT_COLUMN = 25007;  // one heading a column
constexpr uint16_t IDS_REPORT_SUMMARY = 25025; // average, lowest, highest
constexpr uint16_t IDS_REPORT_LEGEND = 25028;
constexpr uint16_t IDS_REPORT_LEVEL = 25029; // below, within, above, far above
// Same string id as IDS_PRINT_IMPORTANT of the printed day analysis.
constexpr uint16_t IDS_IMPORTANT = 23105;

constexpr unsigned LINE = TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr int INTAKE_LEVEL_COUNT = 4;

const CColor LEVEL_COLOR[INTAKE_LEVEL_COUNT] = {COLOR_YELLOW, COLOR_GREEN, COLOR_MAGENTA,
                                                COLOR_RED};
// First and last column of each group of the heading.
const int GROUP_SPAN[4][2] = {{REPORT_WEIGHT, REPORT_FAT},
                              {REPORT_FAT_SHARE, REPORT_CARBOHYDRATE_SHARE},
                              {REPORT_ENERGY_INTAKE, REPORT_FAT_INTAKE},
                              {REPORT_SERVINGS_FIRST, REPORT_COLUMN_COUNT - 1}};

std::string Text(uint16_t id) {
    return std::string(GetString(id));
}

std::string SummaryName(int k) {
    return Text(static_cast<uint16_t>(IDS_REPORT_SUMMARY + k));
}

// Bytes of the UTF-8 character that starts at `at`.
size_t CharacterLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

// Where a name may break: after a separator a reader expects a break at.
bool IsBreakAfter(char c) {
    return c == ' ' || c == '-' || c == '_' || c == '.';
}

// The table keeps to whole numbers but for the servings, so that averages fit their columns.
// A day total held at the top of the 32-bit range shows ">" before it: the true sum is larger.
// Columns are measured from these texts, so the mark widens its column rather than overlapping.
std::string CellText(int column, double value) {
    if (column >= REPORT_SERVINGS_FIRST)
        return FormatReportValue(column, value);
    // The limit itself counts as saturated, so 2147483647 prints as ">2147483647". Other values
    // are rounded to nearest, halves away from zero: 2.5 gives "3".
    const bool saturated = value >= std::numeric_limits<int32_t>::max();
    return (saturated ? ">" : "") + std::to_string(std::llround(value));
}

class CReportPrinter {
public:
    CReportPrinter(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics)
        : m_surface(surface), m_nLine(std::max(metrics.nLineHeight, 1)),
          m_nChar(std::max(metrics.nCharWidth, 1)) {
        m_nLeft = page.nPixelsPerInchX / 2;
        m_nRight = page.nWidth - m_nLeft;
        m_nBottom = page.nHeight - page.nPixelsPerInchY / 2;
    }

    // Each column as wide as its widest text in the font it is drawn in, with a character's gap
    // before it, widened so that the group headings fit and the table spans the page; the day's
    // names take what is left and wrap when they are longer.
    void Layout(const std::vector<CReportRow>& rows, const CReportSummary& summary) {
        std::array<int, REPORT_COLUMN_COUNT> widths{};
        m_surface.SelectFont(CFontVariant::Bold);
        int nameWidth = Width(Text(IDS_REPORT_DAY));
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            widths[c] = Width(Text(static_cast<uint16_t>(IDS_REPORT_COLUMN + c)));
        const std::array<double, REPORT_COLUMN_COUNT>* values[3] = {
            &summary.average, &summary.lowest, &summary.highest};
        for (int k = 0; k < 3; ++k) {
            nameWidth = std::max(nameWidth, Width(SummaryName(k)));
            for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
                widths[c] = std::max(widths[c], Width(CellText(c, (*values[k])[c])));
        }
        std::array<int, 4> groupWidths{};
        for (int g = 0; g < 4; ++g)
            groupWidths[g] = Width(Text(static_cast<uint16_t>(IDS_REPORT_GROUP + g)));
        m_surface.SelectFont(CFontVariant::Normal);
        const int shortest = nameWidth; // the summary rows' names never wrap
        for (const CReportRow& row : rows) {
            nameWidth = std::max(nameWidth, Width(row.strName));
            for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
                widths[c] = std::max(widths[c], Width(CellText(c, row.values[c])));
        }
        for (int& width : widths)
            width += m_nChar;
        for (int g = 0; g < 4; ++g)
            Widen(widths, GROUP_SPAN[g][0], GROUP_SPAN[g][1], groupWidths[g] + 2 * m_nChar);

        int columns = 0;
        for (const int width : widths)
            columns += width;
        const int table = m_nRight - m_nLeft;
        m_nNeededWidth = columns + shortest;
        m_nNameWidth = std::clamp(table - columns, shortest, nameWidth);
        Widen(widths, 0, REPORT_COLUMN_COUNT - 1, table - m_nNameWidth);
        int right = m_nLeft + m_nNameWidth;
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            m_columnRights[c] = right += widths[c];
        m_nNameRight = m_nLeft + m_nNameWidth;
    }

    // The least width the table takes: every column and the summary rows' names.
    int NeededWidth() const { return m_nNeededWidth; }
    int RowHeight() const { return m_nLine + m_nLine / 2; }
    bool Fits(int height) const { return m_nY + height <= m_nBottom; }

    void Heading(const CReportCoverage& coverage) {
        m_nY = 2 * m_nLine;
        m_surface.SetTextColor(COLOR_BLACK);
        m_surface.SetTextBackground(std::nullopt);
        m_surface.SelectFont(CFontVariant::Title);
        const std::string title = Text(IDS_REPORT_TITLE);
        Put(title, m_nLeft, m_nRight, TEXT_LEFT);
        const int titleRight = m_nLeft + m_surface.MeasureText(title, LINE, 0).cx;
        m_surface.SelectFont(CFontVariant::Normal);
        Put(FittingCoverage(coverage, m_nRight - titleRight - 2 * m_nChar), m_nLeft, m_nRight,
            TEXT_RIGHT);
        m_nY += 3 * m_nLine / 2;
        m_surface.FillRect({m_nLeft - m_nChar, m_nY, m_nRight + m_nChar, m_nY + m_nLine / 4},
                           COLOR_BLACK);
        m_nY += m_nLine / 2;
        m_surface.SelectFont(CFontVariant::Bold);
        for (int g = 0; g < 4; ++g)
            Put(Text(static_cast<uint16_t>(IDS_REPORT_GROUP + g)), ColumnLeft(GROUP_SPAN[g][0]),
                ColumnRight(GROUP_SPAN[g][1]), TEXT_CENTER);
        m_nY += m_nLine;
        Put(Text(IDS_REPORT_DAY), m_nLeft, m_nNameRight, TEXT_LEFT);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            PutInColumn(Text(static_cast<uint16_t>(IDS_REPORT_COLUMN + c)), c);
        m_surface.SelectFont(CFontVariant::Normal);
        m_nY += 4 * m_nLine / 3;
        Rule();
        m_nY += m_nLine / 2;
    }

    // The height a row of this name takes in the selected font, its name wrapped.
    int RowHeight(const std::string& name) {
        return RowHeight() + (static_cast<int>(NameLines(name).size()) - 1) * m_nLine;
    }

    void Row(const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values,
             const CIntakeLevel* levels) {
        const std::vector<std::string> lines = NameLines(name);
        for (size_t i = 0; i < lines.size(); ++i)
            m_surface.DrawText(lines[i],
                               {m_nLeft, m_nY + static_cast<int>(i) * m_nLine, m_nNameRight,
                                m_nY + static_cast<int>(i) * m_nLine + 2 * m_nLine},
                               LINE | TEXT_LEFT);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c) {
            const int intake = c - REPORT_ENERGY_INTAKE;
            if (levels && intake >= 0 && intake < REPORT_INTAKE_COUNT) {
                const CColor mark = LEVEL_COLOR[static_cast<int>(levels[intake])];
                m_surface.FillRect({ColumnLeft(c) + m_nChar / 2, m_nY - m_nLine / 6,
                                    ColumnRight(c) + m_nChar / 2, m_nY + m_nLine + m_nLine / 6},
                                   mark);
            }
            PutInColumn(CellText(c, values[c]), c);
        }
        m_nY += RowHeight() + (static_cast<int>(lines.size()) - 1) * m_nLine;
    }

    void Rule() {
        m_surface.DrawLine({m_nLeft - m_nChar, m_nY}, {m_nRight + m_nChar, m_nY}, COLOR_BLACK);
    }
    void Skip(int pixels) { m_nY += pixels; }

    void Legend() {
        std::string legend = Text(IDS_REPORT_LEGEND);
        Put(legend, m_nLeft, m_nRight, TEXT_LEFT);
        // x runs along the line: each swatch is two characters wide, its name starts one character
        // after it, and three more separate the name from the next swatch. Names are measured in
        // the font they are drawn in, so the selection must not change within the loop.
        int x = m_nLeft + m_surface.MeasureText(legend, LINE, 0).cx + 2 * m_nChar;
        for (int level = 0; level < INTAKE_LEVEL_COUNT; ++level) {
            m_surface.FillRect({x, m_nY, x + 2 * m_nChar, m_nY + m_nLine}, LEVEL_COLOR[level]);
            m_surface.FrameRect({x, m_nY, x + 2 * m_nChar, m_nY + m_nLine}, COLOR_BLACK);
            x += 3 * m_nChar;
            const std::string name = Text(static_cast<uint16_t>(IDS_REPORT_LEVEL + level));
            Put(name, x, m_nRight, TEXT_LEFT);
            x += m_surface.MeasureText(name, LINE, 0).cx + 3 * m_nChar;
        }
        m_nY += 3 * m_nLine / 2;
    }

    void Important() {
        m_surface.SelectFont(CFontVariant::SemiBold);
        Put(Text(IDS_IMPORTANT), m_nLeft, m_nRight, TEXT_LEFT);
        m_surface.SelectFont(CFontVariant::Normal);
    }

private:
    int ColumnRight(int c) const { return m_columnRights[c]; }
    int ColumnLeft(int c) const { return c == 0 ? m_nNameRight : m_columnRights[c - 1]; }
    int Width(const std::string& text) { return m_surface.MeasureText(text, LINE, 0).cx; }

    // Spreads what the columns first to last lack of `width` over them, the first ones taking
    // the odd pixels.
    static void Widen(std::array<int, REPORT_COLUMN_COUNT>& widths, int first, int last,
                      int width) {
        int have = 0;
        for (int c = first; c <= last; ++c)
            have += widths[c];
        const int count = last - first + 1;
        const int lack = std::max(width - have, 0);
        for (int c = first; c <= last; ++c)
            widths[c] += lack / count + (c - first < lack % count ? 1 : 0);
    }

    // The name in lines of the name column's width: broken after a space, hyphen, underscore or
    // dot where one fits, else between characters, so that no part of it is cut.
    std::vector<std::string> NameLines(std::string_view name) {
        std::vector<std::string> lines;
        while (Width(std::string(name)) > m_nNameWidth) {
            size_t fits = 0, lastBreak = 0;
            for (size_t at = 0; at < name.size();) {
                const size_t next = at + CharacterLength(name, at);
                if (Width(std::string(name.substr(0, next))) > m_nNameWidth)
                    break;
                if (IsBreakAfter(name[at]))
                    lastBreak = next;
                fits = at = next;
            }
            const size_t cut = lastBreak > 0 ? lastBreak : std::max(fits, CharacterLength(name, 0));
            lines.emplace_back(name.substr(0, cut));
            name.remove_prefix(cut);
        }
        lines.emplace_back(name);
        return lines;
    }

    // The coverage with as many missing dates named as fit beside the title, at least one.
    std::string FittingCoverage(const CReportCoverage& coverage, int width) {
        for (size_t listed = coverage.missing.size(); listed > 1; --listed) {
            const std::string text = ReportCoverageText(coverage, listed);
            if (m_surface.MeasureText(text, LINE, 0).cx <= width)
                return text;
        }
        return ReportCoverageText(coverage, 1);
    }

    void PutInColumn(const std::string& text, int c) {
        Put(text, ColumnLeft(c), ColumnRight(c), TEXT_RIGHT);
    }
    void Put(const std::string& text, int left, int right, unsigned align) {
        m_surface.DrawText(text, {left, m_nY, right, m_nY + 2 * m_nLine}, LINE | align);
    }

    CSurface& m_surface;
    const int m_nLine; // line height of the analysis font
    const int m_nChar; // its average character width
    int m_nLeft = 0, m_nRight = 0, m_nBottom = 0, m_nNameWidth = 0, m_nNameRight = 0, m_nY = 0;
    int m_nNeededWidth = 0;
    std::array<int, REPORT_COLUMN_COUNT> m_columnRights{};
};

} // namespace

int ReportTableWidth(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                     const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    CReportPrinter printer(surface, page, metrics);
    printer.Layout(rows, summary);
    return printer.NeededWidth();
}

int PrintReport(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                const std::vector<CReportRow>& rows, const CReportSummary& summary,
                const CReportCoverage& coverage, const std::function<void(int page)>& startPage) {
    CReportPrinter printer(surface, page, metrics);
    printer.Layout(rows, summary);
    int pages = 0;
    const auto newPage = [&] {
        startPage(pages++);
        printer.Heading(coverage);
    };
    newPage();
    for (const CReportRow& row : rows) {
        // A page takes at least one row, so the report always ends.
        if (!printer.Fits(printer.RowHeight(row.strName)))
            newPage();
        printer.Row(row.strName, row.values, row.intakeLevels.data());
    }
    // The summary rows, the legend and the closing line stay together.
    const int closing = 3 * printer.RowHeight() + 5 * metrics.nLineHeight;
    if (!printer.Fits(closing) && !rows.empty())
        newPage();
    printer.Skip(metrics.nLineHeight / 4);
    printer.Rule();
    printer.Skip(metrics.nLineHeight / 2);
    surface.SelectFont(CFontVariant::Bold);
    const std::array<double, REPORT_COLUMN_COUNT>* values[3] = {&summary.average, &summary.lowest,
                                                                &summary.highest};
    for (int k = 0; k < 3; ++k)
        printer.Row(SummaryName(k), *values[k], nullptr);
    surface.SelectFont(CFontVariant::Normal);
    printer.Skip(metrics.nLineHeight);
    printer.Legend();
    printer.Important();
    return pages;
}
