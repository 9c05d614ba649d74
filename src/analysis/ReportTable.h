// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/DayReport.h"
#include "analysis/PrintAnalysis.h"
#include "analysis/Surface.h"

#include <functional>
#include <vector>

constexpr uint16_t IDS_REPORT_TITLE = 25000;

// The summary report as a table on landscape pages, in the analysis font: a heading on every page,
// one row a day with its intake cells marked in the colours of the intake bars, then the average,
// lowest and highest rows, the legend of the marks and the doctor's approval line; the heading
// names the days it covers and the missing ones, as many as fit beside the title. `metrics` are
// those of the analysis font (line height L, character width A). Returns the number of pages;
// startPage(k) readies page k before it is drawn.
// The least width the table needs in the selected font: every column as wide as its widest text
// and the day's names wrapped down to the summary rows' names. A page's width less an inch of
// margins narrower than this takes the table only drawn smaller.
int ReportTableWidth(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                     const std::vector<CReportRow>& rows, const CReportSummary& summary);
int PrintReport(CSurface& surface, const CPrintPage& page, const CPrintMetrics& metrics,
                const std::vector<CReportRow>& rows, const CReportSummary& summary,
                const CReportCoverage& coverage, const std::function<void(int page)>& startPage);
