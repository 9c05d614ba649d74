#pragma once

#include "analysis/DayReport.h"

#include <QPageSize>

#include <string>
#include <vector>

// The report as landscape pages in the profile's analysis font, written as WritePdf writes.
void WriteReportPdf(const std::string& path, QPageSize::PageSizeId paper,
                    const std::vector<CReportRow>& rows, const CReportSummary& summary);
