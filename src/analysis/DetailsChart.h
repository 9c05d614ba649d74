// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"
#include "core/NutrientDetails.h"

#include <string>
#include <vector>

// One column of the details chart: a heading and the totals it shows (one entry's values are
// the totals of that one entry).
struct CDetailsColumn {
    std::string strTitle;
    CDetailTotals totals;
};

// A cell's amount: "12.3 mg"; "≥ 12.3 mg (2)" where 2 entries lack the value; "unknown" where
// none has it; "–" for a column without entries.
std::string DetailCellText(const CDetailTotals& totals, int detail);
// Bars show percent of the Daily Value: a target reached is green, a limit passed red, the rest
// blue.
CColor DetailBarColor(int detail, double percent);

// Draws the 29 values as rows, under a heading line of the column titles: each cell holds the
// amount and a bar of its Daily Value percentage up to DETAILS_BAR_MAX_PERCENT, with a mark at
// 100 %; a legend follows. Returns the height drawn; DetailsChartSize tells the size before.
int DrawDetailsChart(CSurface& surface, CPoint origin, const std::vector<CDetailsColumn>& columns);
CSize DetailsChartSize(CSurface& surface, int columnCount);

constexpr double DETAILS_BAR_MAX_PERCENT = 150;
