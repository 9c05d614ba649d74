#pragma once

#include "analysis/DayReport.h"
#include "analysis/TrendSeries.h"

#include <string>
#include <vector>

// The report as landscape Letter pages at 300 dpi in the profile's analysis font, written to a
// temporary file beside `path` that replaces it once every page is out. With `trends`, a last
// page holds the energy chart of those days.
void WriteReportPdf(const std::string& path, const std::vector<CReportRow>& rows,
                    const CReportSummary& summary, const CTrendSeries* trends = nullptr);
