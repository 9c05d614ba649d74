#pragma once

#include "analysis/DayReport.h"

#include <string>
#include <vector>

// The report as landscape Letter pages at 300 dpi in the profile's analysis font, drawn in
// memory and written over `path` once every page is out.
void WriteReportPdf(const std::string& path, const std::vector<CReportRow>& rows,
                    const CReportSummary& summary);
