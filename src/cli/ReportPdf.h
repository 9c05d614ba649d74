// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/DayReport.h"
#include "analysis/DetailReport.h"
#include "analysis/TrendSeries.h"

#include <QPageSize>

#include <string>
#include <vector>

// The report as landscape pages in the profile's analysis font, written as WritePdf writes; its
// heading names the days it covers. With
// `details` the pages of the days' detail values follow the table; with `trends`, a last page
// holds the energy chart of those days.
void WriteReportPdf(const std::string& path, QPageSize::PageSizeId paper,
                    const std::vector<CReportRow>& rows, const CReportSummary& summary,
                    const CReportCoverage& coverage, const CTrendSeries* trends = nullptr,
                    const std::vector<CDetailReportRow>* details = nullptr);
