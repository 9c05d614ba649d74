// SPDX-License-Identifier: MIT
#include "analysis/TrendChart.h"

#include "analysis/TrendStrings.h"
#include "core/Strings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Lays out and paints the trends chart, and lets a caller find the day under a point afterwards.
// DrawTrendChart makes one CTrendDrawer, whose Draw reads the font metrics first, builds the side
// column's lines, gives the plot the width they leave and derives a scale from the highest value
// to be shown. The grid, the days, the date labels and the averages are then painted in that
// order. TrendValue converts the macronutrient figures for the scale, the lines and the averages
// alike, so these agree. The returned layout uses the same Slot for painting and for DayAt.
constexpr int MACROS[] = {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE, NUTRIENT_FAT};
// Runs parallel to MACROS: index k picks the nutrient and the colour of its line, marks and legend
// entry, so both arrays must change together.
constexpr CColor MACRO_COLORS[] = {COLOR_BLUE, COLOR_TREND_CARBOHYDRATE, COLOR_RED};
// Indexed by the numeric value of CIntakeLevel, so the order here must follow the enumerators.
constexpr CColor LEVEL_COLORS[] = {COLOR_YELLOW, COLOR_GREEN, COLOR_MAGENTA, COLOR_RED};
// The step is at least a fifth of the highest value, rounded up, so five steps reach it; MakeScale
// may add a sixth for room.
constexpr int GRID_LINES = 5;
constexpr int DATE_LABEL_CHARS = 6; // "12-24" and a blank

// 1, 2 or 5 times a power of ten, at least `value`: steps a reader can add up.
int64_t NiceStep(int64_t value) {
    // Ends as the largest power of ten not above `value`: 460 gives 100, and the factors below
    // then settle on 500.
    int64_t power = 1;
    while (power * 10 <= value)
        power *= 10;
    // Factor 10 catches values above five times the power: 700 is more than 500 and gives 1000.
    for (const int64_t factor : {1, 2, 5, 10}) {
        if (power * factor >= value)
            return power * factor;
    }
    return power * 10;
}

std::string Whole(double value) {
    // lround takes halves away from zero, so 12.5 becomes 13.
    return std::to_string(std::lround(value));
}

// The vertical scale: 0 at the plot's bottom, `top` at its top.
struct CScale {
    CRect plot;
    int64_t top = 1;
    int64_t step = 1;

    // Zero maps to plot.bottom, the exclusive edge, so a bar from Y(value) down to plot.bottom has
    // a height in proportion to its value. With bottom 400, height 300 and top 2500, the value 500
    // lies 60 pixels up, at 340. Values outside the scale are held at its ends and cannot leave
    // the plot.
    int Y(int64_t value) const {
        const int64_t clamped = std::clamp<int64_t>(value, 0, top);
        return plot.bottom - static_cast<int>(clamped * plot.Height() / top);
    }
};

CScale MakeScale(const CRect& plot, int64_t highest) {
    CScale scale;
    scale.plot = plot;
    // Rounded up before NiceStep, and at least 1 so that a chart without values still has a step.
    // A highest value of 2300 gives 460 and a step of 500.
    scale.step = NiceStep(std::max<int64_t>(1, (highest + GRID_LINES - 1) / GRID_LINES));
    // The top is a whole number of steps, which DrawGrid needs for its last line to meet the
    // plot's top edge: 2300 gives 2500. With nothing to show it is one step, so Y never divides by
    // zero.
    scale.top = std::max<int64_t>(1, (highest + scale.step - 1) / scale.step) * scale.step;
    if (scale.top == highest)
        scale.top += scale.step; // room above the highest bar
    return scale;
}

// One line of the column beside the plot. The lines are made before anything is painted, because
// their measured width decides how wide the plot can be.
struct CAverageLine {
    std::string strText;
    CColor color;
    bool bBold = false;
    bool bSpaceBefore = false; // half a line above it, to set it apart
};

// Keeps references to the surface and the series, so both must outlive the drawer.
class CTrendDrawer {
public:
    CTrendDrawer(CSurface& surface, const CTrendSeries& series, CTrendView view)
        : m_surface(surface), m_series(series), m_view(view) {}

    CTrendLayout Draw(const CRect& area);

private:
    int64_t Highest() const;
    std::string WithUnit(const std::string& number) const;
    void DrawGrid(const CScale& scale);
    void DrawDateLabels(const CTrendLayout& layout);
    void DrawEnergy(const CTrendLayout& layout, const CScale& scale);
    void DrawMacros(const CTrendLayout& layout, const CScale& scale);
    std::vector<CAverageLine> AverageLines() const;
    int ColumnWidth(const std::vector<CAverageLine>& lines);
    void DrawAverages(const CRect& column, const std::vector<CAverageLine>& lines);
    std::string AverageText(const CTrendAverage& average) const;

    CSurface& m_surface;
    const CTrendSeries& m_series;
    CTrendView m_view;
    // Filled at the start of Draw; the painting methods take their distances from it and must not
    // run earlier.
    CFontMetrics m_font;
};

// The highest value the scale must hold, in the unit the view plots. Days that are not Present are
// skipped, as they are when painting.
int64_t CTrendDrawer::Highest() const {
    int64_t highest = 0;
    const auto consider = [&highest](int64_t value) { highest = std::max(highest, value); };
    for (const CDiaryDay& day : m_series.days) {
        if (day.state != CDiaryDayState::Present)
            continue;
        if (m_view == CTrendView::Energy) {
            consider(day.totals[NUTRIENT_ENERGY]);
            continue;
        }
        for (const int nutrient : MACROS)
            consider(TrendValue(m_series, m_view, nutrient, day.totals[nutrient]));
    }
    // The reference line and the top of the band count too, or Y would clamp them to the plot's
    // edge when all days lie lower. Unstored ranges stay out: their limit of 9999 would stretch
    // the scale to 10000 and flatten the bars.
    if (m_view == CTrendView::Energy) {
        consider(m_series.reference[NUTRIENT_ENERGY]);
        if (m_series.preferred.bStored)
            consider(m_series.preferred.to[NUTRIENT_ENERGY]);
    } else if (m_view == CTrendView::MacroPercent) {
        consider(100);
    }
    return highest;
}

// `number` may itself be the joined text of three values, which then share one unit after the
// last.
std::string CTrendDrawer::WithUnit(const std::string& number) const {
    const uint16_t unit = m_view == CTrendView::Energy       ? IDS_TREND_CALORIES
                          : m_view == CTrendView::MacroGrams ? IDS_TREND_GRAMS
                                                             : IDS_TREND_PERCENT;
    return FormatString(unit, {number});
}

void CTrendDrawer::DrawGrid(const CScale& scale) {
    const CRect& plot = scale.plot;
    m_surface.SelectFont(CFontVariant::Normal);
    m_surface.SetTextColor(COLOR_BLACK);
    for (int64_t value = 0; value <= scale.top; value += scale.step) {
        const int y = scale.Y(value);
        m_surface.DrawLine({plot.left, y}, {plot.right, y}, COLOR_LIGHT_GREY);
        // The label ends one character left of the plot and is centred on its grid line.
        const CRect label{0, y - m_font.nHeight / 2, plot.left - m_font.nAverageCharWidth,
                          y + m_font.nHeight / 2 + 1};
        m_surface.DrawText(std::to_string(value), label,
                           TEXT_RIGHT | TEXT_VCENTER | TEXT_SINGLE_LINE);
    }
    // Framed after the grid lines, so the side edges stay unbroken where those lines meet them.
    m_surface.FrameRect(plot, COLOR_DARK_GREY);
}

// Every k-th day gets its date, k just large enough that the labels do not run together.
void CTrendDrawer::DrawDateLabels(const CTrendLayout& layout) {
    // With a plot 600 wide and 30 days a slot is 20; at 7 pixels a character a label needs 42, so
    // every third day gets one. Both divisors are held at 1 or more for a plot with fewer pixels
    // than days.
    const int slot = std::max(1, layout.plot.Width() / std::max(1, layout.nDayCount));
    const int every = std::max(1, (DATE_LABEL_CHARS * m_font.nAverageCharWidth + slot - 1) / slot);
    const int top = layout.plot.bottom + m_font.nHeight / 4;
    for (int i = 0; i < layout.nDayCount; i += every) {
        const CRect slotRect = layout.Slot(i);
        const int middle = (slotRect.left + slotRect.right) / 2;
        // A label may spread over all the slots up to its neighbour's share, not just its own.
        const int half = every * slot / 2;
        const std::string date =
            FormatIsoDate(m_series.days[static_cast<size_t>(i)].date).substr(5);
        m_surface.DrawText(date, {middle - half, top, middle + half, top + m_font.nHeight},
                           TEXT_CENTER | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
    }
}

// Paints from back to front: the preferred band, the bars over it, and the reference line last so
// that it stays visible across the bars.
void CTrendDrawer::DrawEnergy(const CTrendLayout& layout, const CScale& scale) {
    const CRect& plot = layout.plot;
    const CPreferredIntakes& preferred = m_series.preferred;
    // Without stored ranges every day is within 1 to 9999 and a band would fill the chart.
    if (preferred.bStored) {
        // One pixel in from each side, because DrawGrid has already painted the frame there.
        const CRect band{plot.left + 1, scale.Y(preferred.to[NUTRIENT_ENERGY]), plot.right - 1,
                         scale.Y(preferred.from[NUTRIENT_ENERGY])};
        if (band.Height() > 0)
            m_surface.FillRect(band, COLOR_TREND_BAND);
    }
    for (int i = 0; i < layout.nDayCount; ++i) {
        const CDiaryDay& day = m_series.days[static_cast<size_t>(i)];
        if (day.state != CDiaryDayState::Present)
            continue;
        const CRect slot = layout.Slot(i);
        // A sixth is left free on each side: a slot of 20 gives an inset of 3 and a bar 14 wide.
        // When a slot has no width at all, the bar is still one pixel wide.
        const int inset = slot.Width() / 6;
        const CRect bar{slot.left + inset, scale.Y(day.totals[NUTRIENT_ENERGY]),
                        std::max(slot.left + inset + 1, slot.right - inset), plot.bottom};
        // A day with a file but no energy has nothing to fill or frame.
        if (bar.Height() <= 0)
            continue;
        m_surface.FillRect(bar, LEVEL_COLORS[static_cast<int>(EnergyLevelOf(day, preferred))]);
        m_surface.FrameRect(bar, COLOR_DARK_GREY);
    }
    const int reference = scale.Y(m_series.reference[NUTRIENT_ENERGY]);
    m_surface.DrawLine({plot.left, reference}, {plot.right, reference}, COLOR_BLUE);
}

// Lines join neighbouring days only, so a missing day breaks them; each day has a mark, so a
// day between two gaps still shows.
void CTrendDrawer::DrawMacros(const CTrendLayout& layout, const CScale& scale) {
    const CRect& plot = layout.plot;
    if (m_view == CTrendView::MacroPercent) {
        const int hundred = scale.Y(100);
        m_surface.DrawLine({plot.left, hundred}, {plot.right, hundred}, COLOR_DARK_GREY);
    }
    // At least two pixels, so marks remain visible in a very small font.
    const int mark = std::max(2, m_font.nAverageCharWidth / 2);
    for (size_t k = 0; k < std::size(MACROS); ++k) {
        // Starts empty for each nutrient; otherwise the last day of one would be joined to the
        // first day of the next.
        std::optional<CPoint> previous;
        for (int i = 0; i < layout.nDayCount; ++i) {
            const CDiaryDay& day = m_series.days[static_cast<size_t>(i)];
            if (day.state != CDiaryDayState::Present) {
                previous.reset();
                continue;
            }
            const CRect slot = layout.Slot(i);
            const CPoint point{
                (slot.left + slot.right) / 2,
                scale.Y(TrendValue(m_series, m_view, MACROS[k], day.totals[MACROS[k]]))};
            if (previous)
                m_surface.DrawLine(*previous, point, MACRO_COLORS[k]);
            // The right and bottom edges are counted from the left and top ones, so odd sizes keep
            // their full width: a mark of 3 runs from x - 1 up to, not including, x + 2.
            m_surface.FillRect({point.x - mark / 2, point.y - mark / 2, point.x - mark / 2 + mark,
                                point.y - mark / 2 + mark},
                               MACRO_COLORS[k]);
            previous = point;
        }
    }
}

std::string CTrendDrawer::AverageText(const CTrendAverage& average) const {
    if (m_view == CTrendView::Energy)
        return WithUnit(Whole(average.values[NUTRIENT_ENERGY]));
    // In the order of MACROS, which is also the order of the legend that explains them.
    std::string values[3];
    for (size_t k = 0; k < std::size(MACROS); ++k)
        values[k] = Whole(TrendValue(m_series, m_view, MACROS[k], average.values[MACROS[k]]));
    return WithUnit(FormatString(IDS_TREND_MACROS, {values[0], values[1], values[2]}));
}

// The lines beside the chart: the average of all days, the legend, then one line a week.
std::vector<CAverageLine> CTrendDrawer::AverageLines() const {
    std::vector<CAverageLine> lines;
    const auto add = [&lines](std::string text, CColor color = COLOR_BLACK, bool bold = false,
                              bool spaceBefore = false) {
        lines.push_back({std::move(text), color, bold, spaceBefore});
    };
    const CTrendAverage& all = m_series.average;
    add(FormatString(IDS_TREND_AVERAGE,
                     {std::to_string(all.nDays), std::to_string(m_series.days.size())}),
        COLOR_BLACK, true);
    // With no day counted the averages are all 0, which would read as a real intake, so a message
    // takes their place.
    add(all.nDays == 0 ? std::string(GetString(IDS_TREND_EMPTY)) : AverageText(all));
    if (m_view == CTrendView::Energy) {
        add(std::string(GetString(IDS_TREND_REFERENCE)), COLOR_BLUE, false, true);
        if (m_series.preferred.bStored)
            add(std::string(GetString(IDS_TREND_PREFERRED)), COLOR_TREND_CARBOHYDRATE);
    } else {
        for (size_t k = 0; k < std::size(MACROS); ++k) {
            // The long names are looked up by adding the nutrient's index to the first string's
            // number, so those strings must stay consecutive and in nutrient order.
            const auto name = static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + MACROS[k]);
            add(std::string(GetString(name)), MACRO_COLORS[k], false, k == 0);
        }
    }
    add(std::string(GetString(IDS_TREND_WEEKS)), COLOR_BLACK, true, true);
    for (const CTrendAverage& week : m_series.weeks) {
        // The first day shown of that week, which for a week cut by the start of the range need
        // not be a Monday.
        const std::string first = FormatIsoDate(week.first).substr(5);
        add(week.nDays == 0 ? FormatString(IDS_TREND_NO_DAYS, {first})
                            : FormatString(IDS_TREND_LINE, {first, AverageText(week)}));
    }
    return lines;
}

// Measures each line in the font DrawAverages will use for it, since bold text has its own width,
// and leaves the normal font selected.
int CTrendDrawer::ColumnWidth(const std::vector<CAverageLine>& lines) {
    int width = 0;
    for (const CAverageLine& line : lines) {
        m_surface.SelectFont(line.bBold ? CFontVariant::Bold : CFontVariant::Normal);
        width = std::max(width, m_surface.MeasureText(line.strText, TEXT_SINGLE_LINE, 0).cx);
    }
    m_surface.SelectFont(CFontVariant::Normal);
    return width;
}

// Lines that do not fit below one another are left out at the bottom.
void CTrendDrawer::DrawAverages(const CRect& column, const std::vector<CAverageLine>& lines) {
    const int height = m_font.nHeight + m_font.nExternalLeading;
    int y = column.top;
    for (const CAverageLine& line : lines) {
        y += line.bSpaceBefore ? height / 2 : 0;
        // Stops rather than skipping one line, so no later line moves up into the gap; as the
        // weeks come last and in date order, the latest ones go first.
        if (y + height > column.bottom)
            break;
        m_surface.SelectFont(line.bBold ? CFontVariant::Bold : CFontVariant::Normal);
        m_surface.SetTextColor(line.color);
        m_surface.DrawText(line.strText, {column.left, y, column.right, y + height},
                           TEXT_LEFT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
        y += height;
    }
    m_surface.SelectFont(CFontVariant::Normal);
}

CTrendLayout CTrendDrawer::Draw(const CRect& area) {
    m_surface.SelectFont(CFontVariant::Normal);
    m_font = m_surface.GetFontMetrics();
    // Held at 1 or more so that the margins below never vanish.
    const int a = std::max(1, m_font.nAverageCharWidth);
    const int h = std::max(1, m_font.nHeight);
    CTrendLayout layout;
    layout.nDayCount = static_cast<int>(m_series.days.size());
    const std::vector<CAverageLine> lines = AverageLines();
    // At most a third of the area goes to the column; longer lines are clipped by their rectangle
    // in DrawAverages.
    const int columnWidth = std::min(ColumnWidth(lines) + a, area.Width() / 3);
    layout.averages = {area.right - columnWidth, area.top + h, area.right, area.bottom};
    // Leaves seven characters at the left for the scale's numbers, two between plot and column,
    // and two text heights below for the dates. In an area 800 wide from 0, with a = 7 and a
    // column of 200, the plot runs from 49 to 586.
    layout.plot = {area.left + 7 * a, area.top + h, layout.averages.left - 2 * a,
                   area.bottom - 2 * h};
    // An area too small for a plot paints nothing. DayAt then finds no day either, as no point
    // lies inside an empty rectangle.
    if (layout.plot.Width() <= 0 || layout.plot.Height() <= 0)
        return layout;

    m_surface.SetTextBackground(std::nullopt);
    const CScale scale = MakeScale(layout.plot, Highest());
    DrawGrid(scale);
    if (m_view == CTrendView::Energy)
        DrawEnergy(layout, scale);
    else
        DrawMacros(layout, scale);
    m_surface.SetTextColor(COLOR_BLACK);
    DrawDateLabels(layout);
    DrawAverages(layout.averages, lines);
    return layout;
}

} // namespace

CRect CTrendLayout::Slot(int index) const {
    const int count = std::max(1, nDayCount);
    // Both edges come from the same formula, so one slot ends exactly where the next begins and
    // the last ends at plot.right. A width of 100 over 3 days gives 0 to 33, 33 to 66 and 66 to
    // 100. The 64-bit product cannot overflow before the division.
    const int64_t width = plot.Width();
    return {plot.left + static_cast<int>(width * index / count), plot.top,
            plot.left + static_cast<int>(width * (index + 1) / count), plot.bottom};
}

std::optional<int> CTrendLayout::DayAt(CPoint point) const {
    if (nDayCount == 0 || point.x < plot.left || point.x >= plot.right || point.y < plot.top ||
        point.y >= plot.bottom)
        return std::nullopt;
    // The first guess from the proportion is at most one slot off the rounded edges.
    int index = static_cast<int>(int64_t{point.x - plot.left} * nDayCount / plot.Width());
    // With a width of 100 and 3 days, offset 33 gives the guess 0, but slot 0 ends before 33, so
    // the second loop moves on to day 1.
    while (index > 0 && point.x < Slot(index).left)
        --index;
    while (index + 1 < nDayCount && point.x >= Slot(index).right)
        ++index;
    return index;
}

CTrendLayout DrawTrendChart(CSurface& surface, const CRect& area, const CTrendSeries& series,
                            CTrendView view) {
    return CTrendDrawer(surface, series, view).Draw(area);
}

int32_t TrendValue(const CTrendSeries& series, CTrendView view, int nutrient, double value) {
    // Rounded to a whole number before the percentage is taken, so an average of 62.6 g is
    // compared with the reference as 63 g. The reference is read only in the percent view.
    const auto whole = static_cast<int32_t>(std::lround(value));
    return view == CTrendView::MacroPercent ? IntakePercent(whole, series.reference[nutrient])
                                            : whole;
}
