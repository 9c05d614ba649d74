#pragma once

#include "analysis/DayReport.h"
#include "analysis/DetailReport.h"

#include <string>
#include <vector>

// The report as landscape Letter pages at 300 dpi in the profile's analysis font, written to a
// temporary file beside `path` that replaces it once every page is out. With `details` the pages
// of the days' detail values follow the table.
void WriteReportPdf(const std::string& path, const std::vector<CReportRow>& rows,
                    const CReportSummary& summary,
                    const std::vector<CDetailReportRow>* details = nullptr);
