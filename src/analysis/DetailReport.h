// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PrintAnalysis.h"
#include "analysis/Surface.h"
#include "core/NutrientDetails.h"
#include "core/PlnDoc.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The detail values of one day of the report over several days.
struct CDetailReportRow {
    std::string strName;
    CDetailTotals totals;
};

CDetailReportRow MakeDetailReportRow(std::string name, const CPlnDoc& day);

// Average, lowest and highest of each value over the days that know some of it (a day whose
// total is only a lower bound counts with that bound); nothing where no day knows it.
struct CDetailSummary {
    std::array<std::optional<double>, DETAIL_COUNT> average;
    std::array<std::optional<double>, DETAIL_COUNT> lowest;
    std::array<std::optional<double>, DETAIL_COUNT> highest;
};
CDetailSummary SummarizeDetails(const std::vector<CDetailReportRow>& rows);

// The detail values as landscape pages after the report's table: the values down the left and
// a column a day, as many days to a page as fit, then the average, lowest and highest; each
// amount as the details window writes it, with its Daily Value percentage beside it. Returns the
// number of pages; startPage(k) readies page k before it is drawn.
int PrintDetailReport(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                      const std::vector<CDetailReportRow>& rows, const CDetailSummary& summary,
                      const std::function<void(int page)>& startPage);
