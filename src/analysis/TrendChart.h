// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"
#include "analysis/TrendSeries.h"

#include <optional>

// What the chart shows: energy as bars against the reference intake and the preferred range, or
// protein, carbohydrate and fat as lines, in grams or as percent of their reference intakes.
enum class CTrendView { Energy, MacroGrams, MacroPercent };

// Where the chart put things, for finding the day under the mouse.
struct CTrendLayout {
    CRect plot;     // bars and lines
    CRect averages; // the column of averages beside the plot
    int nDayCount = 0;

    // Day `index`'s share of the plot's width, the plot's full height.
    CRect Slot(int index) const;
    // The day whose slot holds the point.
    std::optional<int> DayAt(CPoint point) const;
};

// Draws the chart in `area`: the grid and its scale, the days (missing and unreadable ones as
// gaps), the date labels under them, and beside them the average of the days shown and of each
// week. Energy bars take the intake bars' colours (yellow below, green within, magenta above, red
// far above the preferred range).
CTrendLayout DrawTrendChart(CSurface& surface, const CRect& area, const CTrendSeries& series,
                            CTrendView view);

// A value as the chart plots it in a view: grams and calories as they are, or a whole percent
// of the reference intake.
int32_t TrendValue(const CTrendSeries& series, CTrendView view, int nutrient, double value);

constexpr CColor COLOR_TREND_BAND{208, 240, 208};
constexpr CColor COLOR_TREND_CARBOHYDRATE{0, 160, 0};
