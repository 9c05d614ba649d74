/*
 * Lays out a report's rows and their summary page by page on a drawing surface. PrintReport runs
 * the page loop and decides where to break; CReportPrinter keeps the column geometry and a
 * vertical cursor, m_nY, at which its methods draw. Heading has to come first on a page, because
 * it is what puts the cursor back near the top. The selected font is state shared through the
 * surface: Row measures and draws with whatever is selected, so its caller selects the font
 * beforehand.
 */
#include "analysis/ReportTable.h"

#include "core/Strings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr uint16_t IDS_REPORT_DAYS = 25001;
constexpr uint16_t IDS_REPORT_DAY = 25002;
constexpr uint16_t IDS_REPORT_GROUP = 25003;   // four column groups
constexpr uint16_t IDS_REPORT_COLUMN = 25007;  // one heading a column
constexpr uint16_t IDS_REPORT_SUMMARY = 25025; // average, lowest, highest
constexpr uint16_t IDS_REPORT_LEGEND = 25028;
constexpr uint16_t IDS_REPORT_LEVEL = 25029;   // below, within, above, far above
// Same string id as IDS_PRINT_IMPORTANT of the printed day analysis.
constexpr uint16_t IDS_IMPORTANT = 23105;

constexpr int NAME_COLUMNS = 2; // the day's name takes two columns' width
constexpr unsigned LINE = TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr int INTAKE_LEVEL_COUNT = 4;

// Indexed by the numeric value of CIntakeLevel in Row and by the offset from IDS_REPORT_LEVEL in
// Legend, so the three orders must stay the same or the legend would misname the marks.
const CColor LEVEL_COLOR[INTAKE_LEVEL_COUNT] = {COLOR_YELLOW, COLOR_GREEN, COLOR_MAGENTA, COLOR_RED};
// First and last column of each group of the heading.
const int GROUP_SPAN[4][2] = {{REPORT_WEIGHT, REPORT_FAT},
                              {REPORT_FAT_SHARE, REPORT_CARBOHYDRATE_SHARE},
                              {REPORT_ENERGY_INTAKE, REPORT_FAT_INTAKE},
                              {REPORT_SERVINGS_FIRST, REPORT_COLUMN_COUNT - 1}};

std::string Text(uint16_t id) {
    return std::string(GetString(id));
}

// The table keeps to whole numbers but for the servings, so that averages fit their columns.
// A day total held at the top of the 32-bit range shows ">" before it: the true sum is larger.
std::string CellText(int column, double value) {
    if (column >= REPORT_SERVINGS_FIRST)
        return FormatReportValue(column, value);
    // The limit itself counts as saturated, so 2147483647 prints as ">2147483647". Other values
    // are rounded to nearest, halves away from zero: 2.5 gives "3".
    const bool saturated = value >= std::numeric_limits<int32_t>::max();
    return (saturated ? ">" : "") + std::to_string(std::llround(value));
}

// The same value in millions, for a column too narrow for all its digits.
std::string MillionsText(const std::string& cell) {
    // The mark is set aside so that only digits are cut. The last six are dropped without
    // rounding: "12999999" becomes "12M" and ">2147483647" becomes ">2147M". The cell needs at
    // least seven digits; with six nothing would be left before the "M".
    const bool saturated = cell.starts_with('>');
    const std::string digits = cell.substr(saturated ? 1 : 0);
    return (saturated ? ">" : "") + digits.substr(0, digits.size() - 6) + "M";
}

class CReportPrinter {
public:
    // Margins are half an inch on each side. The width between them is divided evenly with
    // truncation, so the last column may end a few pixels short of m_nRight but never beyond it
    // while the division gives at least 1.
    CReportPrinter(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics)
        : m_surface(surface), m_nLine(std::max(metrics.nLineHeight, 1)),
          m_nChar(std::max(metrics.nCharWidth, 1)) {
        m_nLeft = page.nPixelsPerInchX / 2;
        m_nRight = page.nWidth - m_nLeft;
        m_nBottom = page.nHeight - page.nPixelsPerInchY / 2;
        m_nColumn = std::max((m_nRight - m_nLeft) / (REPORT_COLUMN_COUNT + NAME_COLUMNS), 1);
        m_nNameRight = m_nLeft + NAME_COLUMNS * m_nColumn;
    }

    // Half a line of spacing follows each row; the marks in Row reach into it.
    int RowHeight() const { return m_nLine + m_nLine / 2; }
    bool Fits(int height) const { return m_nY + height <= m_nBottom; }

    void Heading(int days) {
        // An absolute position, not an advance: this restarts the cursor for the new page. Colour,
        // background and font are also set anew here, so a page doesn't depend on what startPage
        // leaves selected.
        m_nY = 2 * m_nLine;
        m_surface.SetTextColor(COLOR_BLACK);
        m_surface.SetTextBackground(std::nullopt);
        m_surface.SelectFont(CFontVariant::Title);
        Put(Text(IDS_REPORT_TITLE), m_nLeft, m_nRight, TEXT_LEFT);
        m_surface.SelectFont(CFontVariant::Normal);
        // Shares the title's line, since Put leaves the cursor where it is; one text is aligned
        // left and the other right.
        Put(FormatString(IDS_REPORT_DAYS, {std::to_string(days)}), m_nLeft, m_nRight, TEXT_RIGHT);
        m_nY += 3 * m_nLine / 2;
        m_surface.FillRect({m_nLeft - m_nChar, m_nY, m_nRight + m_nChar, m_nY + m_nLine / 4}, COLOR_BLACK);
        m_nY += m_nLine / 2;
        m_surface.SelectFont(CFontVariant::Bold);
        for (int g = 0; g < 4; ++g)
            Put(Text(static_cast<uint16_t>(IDS_REPORT_GROUP + g)), ColumnLeft(GROUP_SPAN[g][0]),
                ColumnRight(GROUP_SPAN[g][1]), TEXT_CENTER);
        m_nY += m_nLine;
        Put(Text(IDS_REPORT_DAY), m_nLeft, m_nNameRight, TEXT_LEFT);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            PutInColumn(Text(static_cast<uint16_t>(IDS_REPORT_COLUMN + c)), c);
        // The rows that follow are measured and drawn in this font, so the heading must not leave
        // Bold selected.
        m_surface.SelectFont(CFontVariant::Normal);
        m_nY += 4 * m_nLine / 3;
        Rule();
        m_nY += m_nLine / 2;
    }

    void Row(const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values,
             const CIntakeLevel* levels, CFontVariant font) {
        Put(name, m_nLeft, m_nNameRight - m_nChar, TEXT_LEFT);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c) {
            // Position among the intake columns, which is also the index into levels. Columns
            // outside that range get no mark, nor does any cell when levels is null, as for the
            // summary rows.
            const int intake = c - REPORT_ENERGY_INTAKE;
            if (levels && intake >= 0 && intake < REPORT_INTAKE_COUNT) {
                const CColor mark = LEVEL_COLOR[static_cast<int>(levels[intake])];
                // Filled before the number is drawn, or it would cover it. With a line height of
                // 30 the mark is 40 high in a row pitch of 45, which keeps marks of successive
                // rows 5 pixels apart.
                m_surface.FillRect({ColumnLeft(c) + m_nChar, m_nY - m_nLine / 6, ColumnRight(c) + m_nChar / 2, m_nY + m_nLine + m_nLine / 6},
                                   mark);
            }
            PutFitted(CellText(c, values[c]), c, font);
        }
        m_nY += RowHeight();
    }

    // A value wider than its column goes in the footnote font, and in millions should that not
    // do, so that it never runs into the next column.
    void PutFitted(std::string text, int c, CFontVariant font) {
        // The first measurement relies on `font` being selected already; the parameter only tells
        // which font to restore after Footnote.
        const int room = m_nColumn;
        if (m_surface.MeasureText(text, LINE, 0).cx <= room) {
            PutInColumn(text, c);
            return;
        }
        m_surface.SelectFont(CFontVariant::Footnote);
        constexpr size_t MILLION_DIGITS = 7;
        // Measured again because Footnote is now selected. Servings are left out because
        // MillionsText works on whole numbers only.
        if (m_surface.MeasureText(text, LINE, 0).cx > room && text.size() >= MILLION_DIGITS &&
            c < REPORT_SERVINGS_FIRST)
            text = MillionsText(text);
        PutInColumn(text, c);
        m_surface.SelectFont(font);
    }

    void Rule() { m_surface.DrawLine({m_nLeft - m_nChar, m_nY}, {m_nRight + m_nChar, m_nY}, COLOR_BLACK); }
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
    int ColumnRight(int c) const { return m_nNameRight + (c + 1) * m_nColumn; }
    int ColumnLeft(int c) const { return ColumnRight(c) - m_nColumn; }
    void PutInColumn(const std::string& text, int c) {
        Put(text, ColumnLeft(c), ColumnRight(c), TEXT_RIGHT);
    }
    void Put(const std::string& text, int left, int right, unsigned align) {
        // The box is two lines high although the text takes one, which leaves room for the taller
        // Title font; DrawText clips to it.
        m_surface.DrawText(text, {left, m_nY, right, m_nY + 2 * m_nLine}, LINE | align);
    }

    CSurface& m_surface;
    const int m_nLine; // m_nLine
    const int m_nChar; // m_nChar
    int m_nLeft = 0, m_nRight = 0, m_nBottom = 0, m_nColumn = 0, m_nNameRight = 0, m_nY = 0;
};

} // namespace

int PrintReport(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                const std::vector<CReportRow>& rows, const CReportSummary& summary,
                const std::function<void(int page)>& startPage) {
    CReportPrinter printer(surface, page, metrics);
    int pages = 0;
    // startPage gets the index from 0 before anything is drawn, and the increment leaves `pages`
    // as the count to return.
    const auto newPage = [&] {
        startPage(pages++);
        printer.Heading(static_cast<int>(rows.size()));
    };
    newPage();
    for (const CReportRow& row : rows) {
        // A page takes at least one row, so the report always ends.
        if (!printer.Fits(printer.RowHeight()))
            newPage();
        printer.Row(row.strName, row.values, row.intakeLevels.data(), CFontVariant::Normal);
    }
    // The summary rows, the legend and the closing line stay together.
    const int closing = 3 * printer.RowHeight() + 5 * metrics.nLineHeight;
    // Without rows the page holds only its heading, so a new one would offer no more room and
    // leave an empty page behind.
    if (!printer.Fits(closing) && !rows.empty())
        newPage();
    printer.Skip(metrics.nLineHeight / 4);
    printer.Rule();
    printer.Skip(metrics.nLineHeight / 2);
    // Must match the font passed to Row below, which is the one restored after a value had to be
    // shrunk.
    surface.SelectFont(CFontVariant::Bold);
    const std::array<double, REPORT_COLUMN_COUNT>* values[3] = {&summary.average, &summary.lowest,
                                                                &summary.highest};
    for (int k = 0; k < 3; ++k)
        printer.Row(std::string(GetString(static_cast<uint16_t>(IDS_REPORT_SUMMARY + k))), *values[k], nullptr,
                    CFontVariant::Bold);
    surface.SelectFont(CFontVariant::Normal);
    printer.Skip(metrics.nLineHeight);
    printer.Legend();
    printer.Important();
    return pages;
}
