// SPDX-License-Identifier: MIT
#include "analysis/AnalysisPanel.h"

#include "analysis/IntakeRange.h"

#include "core/NumberText.h"
#include "core/Strings.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Share bars: 100 % of the calories fills 66 % of the value rectangle. The factors are double
// constants, multiplied in extended precision in this order.
constexpr long double PERCENT = 0.01;
constexpr long double SHARE_SCALE = 0.66;
constexpr int SCALE_STEPS = 10;

// Intake bars: the rectangle stands for 300 % and bars stop at 200 %.
constexpr int INTAKE_FULL_PERCENT = 300;
// A bar at this limit covers 200/300, or two thirds, of its rectangle.
constexpr int INTAKE_BAR_LIMIT = 200;

constexpr unsigned VALUE_FORMAT = TEXT_RIGHT | TEXT_VCENTER | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr unsigned LABEL_FORMAT = TEXT_LEFT | TEXT_VCENTER | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr unsigned TOP_RIGHT_FORMAT = TEXT_RIGHT | TEXT_TOP | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;

bool IsEmpty(const CRect& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The outline goes on after the fill, which would otherwise paint over it.
void FillOutlined(CSurface& surface, const CRect& rect, CColor fill, CColor outline) {
    surface.FillRect(rect, fill);
    surface.FrameRect(rect, outline);
}

CRect Offset(const CRect& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// White along the left and top and dark grey along the right and bottom make the heading look
// raised.
void DrawHeadingEdge(CSurface& surface, const CPanelLayout& layout, int column) {
    const int left = layout.columnBox[column].left;
    const int right = left + layout.nColumnWidth;
    const int top = layout.nTop;
    const int bottom = top + layout.nLineHeight;
    surface.DrawLine({left, bottom}, {left, top}, COLOR_WHITE);
    surface.DrawLine({left, top}, {right, top}, COLOR_WHITE);
    surface.DrawLine({right, top}, {right, bottom}, COLOR_DARK_GREY);
    surface.DrawLine({right, bottom}, {left, bottom}, COLOR_DARK_GREY);
}

// Left and right come from the first row alone, so the rows of a column must share the same edges.
CRect ValueColumnRect(const CPanelLayout& layout, int column) {
    const CRect& first = layout.valueRect[0][column];
    return {first.left, first.top, first.right,
            layout.valueRect[PANEL_ROW_COUNT - 1][column].bottom};
}

// The cast drops the fraction: a width of 90 gives 59.4 and so 59.
int ScaleWidth(int width) {
    return static_cast<int>(width * SHARE_SCALE);
}

// Shares lie between 0 and 100 except for totals driven below zero, where they mean nothing
// and would reach across the neighbouring columns: those draw no bar.
void DrawShareBar(CSurface& surface, const CRect& rect, uint16_t share, CColor color) {
    // The share is unsigned, so a negative value converted to it wraps to a large one, -1 to
    // 65535, and this single test catches it.
    if (share > 100)
        return;
    // A share of 25 in a rectangle 100 wide gives 16.5, cut to 16.
    const int length = static_cast<int>(rect.Width() * share * PERCENT * SHARE_SCALE);
    // The bar is inset by 2 at top and bottom, so a row no more than 4 high leaves nothing to
    // fill.
    const CRect bar{rect.left, rect.top + 2, rect.left + length, rect.bottom - 2};
    if (!IsEmpty(bar))
        surface.FillRect(bar, color);
}

// Ten ticks of 10 % each, then a solid mark from the tenth tick to the 100 % edge.
void DrawShareScale(CSurface& surface, const CRect& topRow, const CRect& bottomRow) {
    // For a width of 100, full is 66 and step is 6. The ticks fall at offsets 5, 11 and so on to
    // 59, and the second loop fills 60 to 66, which takes up the remainder lost in the division.
    const int full = ScaleWidth(topRow.Width());
    const int step = full / SCALE_STEPS;
    const auto line = [&](int x) {
        surface.DrawLine({x, topRow.top}, {x, bottomRow.bottom}, COLOR_LIGHT_GREY);
    };
    for (int i = 1; i <= SCALE_STEPS; ++i)
        line(topRow.left + i * step - 1);
    for (int x = topRow.left + SCALE_STEPS * step; x <= topRow.left + full; ++x)
        line(x);
}

CColor ValueColor(int nutrient) {
    switch (nutrient) {
    case NUTRIENT_ENERGY:
        return COLOR_RED;
    case NUTRIENT_CARBOHYDRATE:
        return COLOR_BLUE;
    default:
        return COLOR_BLACK;
    }
}

// Below the preferred range yellow, inside it green, above it magenta, and red far above it.
CColor IntakeColor(int32_t day, int32_t low, int32_t high) {
    switch (IntakeLevelOf(day, low, high)) {
    case CIntakeLevel::Below:
        return COLOR_YELLOW;
    case CIntakeLevel::Within:
        return COLOR_GREEN;
    case CIntakeLevel::Above:
        return COLOR_MAGENTA;
    // This level leaves the switch for the return below, which also gives a colour to any value
    // without a case.
    case CIntakeLevel::FarAbove:
        break;
    }
    return COLOR_RED;
}

// A negative percentage draws no bar rather than one reaching left out of its rectangle.
void DrawIntakeBar(CSurface& surface, const CRect& rect, int32_t percent, CColor color) {
    // The whole rectangle is repainted first, so a shorter bar leaves no trace of a longer one
    // drawn before.
    FillOutlined(surface, rect, COLOR_LIGHT_GREY, COLOR_LIGHT_GREY);
    // Clamping comes before the scaling: 250 becomes 200, which in a rectangle 90 wide ends the
    // bar at 60. The 64-bit type also carries the multiplication below.
    const int64_t shown = std::clamp(percent, 0, INTAKE_BAR_LIMIT);
    const int barRight = rect.left + static_cast<int>(rect.Width() * shown / INTAKE_FULL_PERCENT);
    // Zero percent, or a bar that rounds down to no width, leaves just the grey background.
    if (barRight <= rect.left)
        return;
    FillOutlined(surface, {rect.left, rect.top, barRight, rect.bottom}, color, COLOR_DARK_GREY);
    // These lines replace the dark outline at the bottom and right, leaving it at the left and
    // top, so the bar looks sunken.
    surface.DrawLine({rect.left, rect.bottom - 1}, {barRight - 1, rect.bottom - 1}, COLOR_WHITE);
    surface.DrawLine({barRight - 1, rect.bottom - 1}, {barRight - 1, rect.top}, COLOR_WHITE);
}

// Takes the long name if it fits, then the medium one. The short name is returned unmeasured and
// may still be too wide. The width depends on the selected font, so the caller must select it
// first.
std::string_view FittingLabel(CSurface& surface, int nutrient, int width) {
    for (uint16_t base : {IDS_NUTRIENT_LONG_NAME, IDS_NUTRIENT_MEDIUM_NAME}) {
        // Adding the nutrient to the base needs the string numbers of each name length to run in
        // nutrient order.
        const std::string_view label = GetString(static_cast<uint16_t>(base + nutrient));
        if (surface.MeasureText(label, TEXT_SINGLE_LINE, 0).cx <= width)
            return label;
    }
    return GetString(static_cast<uint16_t>(IDS_NUTRIENT_SHORT_NAME + nutrient));
}

} // namespace

void DrawPanelFrame(CSurface& surface, const CPanelLayout& layout) {
    FillOutlined(surface, layout.panel, COLOR_LIGHT_GREY, COLOR_DARK_GREY);
    for (const CRect& body : layout.columnBody) {
        surface.FrameRect(body, COLOR_DARK_GREY);
        // The white frame, one pixel down and right of the dark one, gives the border an etched
        // look and must be drawn second to lie on top where they cross.
        surface.FrameRect(Offset(body, 1, 1), COLOR_WHITE);
    }
    surface.SelectFont(CFontVariant::Normal);
    surface.SetTextColor(COLOR_PANEL_HEADING);
    surface.SetTextBackground(COLOR_LIGHT_GREY);
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k) {
        const std::string heading =
            "  " + std::string(GetString(static_cast<uint16_t>(IDS_PANEL_HEADING + k)));
        surface.DrawText(heading, layout.columnBox[k],
                         TEXT_LEFT | TEXT_TOP | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
        DrawHeadingEdge(surface, layout, k);
    }
}

// Repaints one column from the background up: it clears the rectangle, then draws the three share
// bars, the scale across them and last the numbers, which have to stay readable on top.
void DrawNutrientColumn(CSurface& surface, const CPanelLayout& layout, int column,
                        const CNutrients& totals, uint16_t fatWarningLevel) {
    const auto rowRect = [&](int row) { return layout.valueRect[row][column]; };
    surface.FillRect(ValueColumnRect(layout, column), COLOR_LIGHT_GREY);

    const uint16_t fatShare = totals.FatPercent();
    DrawShareBar(surface, rowRect(NUTRIENT_PROTEIN), totals.ProteinPercent(), COLOR_DARK_GREY);
    DrawShareBar(surface, rowRect(NUTRIENT_CARBOHYDRATE), totals.CarbohydratePercent(),
                 COLOR_DARK_GREY);
    // The warning level itself already counts as too much: at a level of 30, a share of 30 draws
    // white and 29 dark grey.
    DrawShareBar(surface, rowRect(NUTRIENT_FAT), fatShare,
                 fatShare >= fatWarningLevel ? COLOR_WHITE : COLOR_DARK_GREY);
    // One scale spans all three bars, from the top of the protein row to the bottom of the fat
    // row.
    DrawShareScale(surface, rowRect(NUTRIENT_PROTEIN), rowRect(NUTRIENT_FAT));

    surface.SelectFont(CFontVariant::Normal);
    // Without a background colour the text leaves the bars and scale visible behind it.
    surface.SetTextBackground(std::nullopt);
    // The food column's weight cell belongs to DrawAmountLabel. The fill above clears that cell
    // too, so the amount has to be drawn after this function.
    const int firstRow = column == PANEL_FOOD ? NUTRIENT_ENERGY : NUTRIENT_WEIGHT;
    for (int row = firstRow; row < PANEL_ROW_COUNT; ++row) {
        surface.SetTextColor(ValueColor(row));
        surface.DrawText(FormatNumberOrNA(totals[row]), rowRect(row), VALUE_FORMAT);
    }
}

// This also removes the amount label, which lies in the same column.
void ClearFoodColumn(CSurface& surface, const CPanelLayout& layout) {
    surface.FillRect(ValueColumnRect(layout, PANEL_FOOD), COLOR_LIGHT_GREY);
}

void DrawAmountLabel(CSurface& surface, const CPanelLayout& layout, std::string_view text) {
    const CRect& rect = layout.valueRect[NUTRIENT_WEIGHT][PANEL_FOOD];
    // The cell is cleared first so that a new amount does not overprint the old one.
    surface.FillRect(rect, COLOR_LIGHT_GREY);
    surface.SelectFont(CFontVariant::Normal);
    surface.SetTextColor(COLOR_BLACK);
    surface.SetTextBackground(std::nullopt);
    surface.DrawText(text, rect, TOP_RIGHT_FORMAT);
}

void DrawIntakeBars(CSurface& surface, const CPanelLayout& layout, const CNutrients& dayTotals,
                    const CNutrients& referenceIntakes, const CNutrients& intakeFrom,
                    const CNutrients& intakeTo) {
    surface.SelectFont(CFontVariant::Normal);
    surface.SetTextBackground(std::nullopt);
    // Weight has no intake bar, so the rows start at energy.
    for (int row = NUTRIENT_ENERGY; row < PANEL_ROW_COUNT; ++row) {
        const CRect& rect = layout.intakeBarRect[row];
        const int32_t day = dayTotals[row];
        const int32_t percent = IntakePercent(day, referenceIntakes[row]);
        // Length and colour are judged separately: the length is the percentage of the reference
        // intake, the colour the day's place in the preferred range.
        DrawIntakeBar(surface, rect, percent, IntakeColor(day, intakeFrom[row], intakeTo[row]));
        surface.SetTextColor(row % 2 == 1 ? COLOR_BLUE : COLOR_BLACK);
        const CRect textRect{rect.left, rect.top - 1, rect.right - 2, rect.bottom - 1};
        // The text takes the unclamped percentage: at 250 the bar stops at 200 but the number
        // passed on is still 250.
        surface.DrawText(FormatNumberOrNA(percent) + "%", textRect, TOP_RIGHT_FORMAT);
    }
}

void DrawNutrientLabels(CSurface& surface, const CPanelLayout& layout) {
    // The font must be set before the loop, because FittingLabel measures with it.
    surface.SelectFont(CFontVariant::Normal);
    surface.SetTextBackground(std::nullopt);
    for (int row = 0; row < PANEL_ROW_COUNT; ++row) {
        const CRect& labelRect = layout.labelRect[row];
        // Even rows are black and odd rows blue, the same alternation DrawIntakeBars uses, so a
        // label matches its percentage.
        surface.SetTextColor(row % 2 == 0 ? COLOR_BLACK : COLOR_BLUE);
        surface.DrawText(FittingLabel(surface, row, labelRect.Width()), labelRect, LABEL_FORMAT);
        surface.DrawText(GetString(static_cast<uint16_t>(IDS_NUTRIENT_UNIT_NAME + row)),
                         layout.unitRect[row], LABEL_FORMAT);
    }
}
