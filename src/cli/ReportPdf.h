#pragma once

#include "analysis/DayReport.h"
#include "analysis/TrendSeries.h"

#include <QPageSize>

#include <string>
#include <vector>

// The report as landscape pages in the profile's analysis font, written as WritePdf writes. With
// `trends`, a last page holds the energy chart of those days.
void WriteReportPdf(const std::string& path, QPageSize::PageSizeId paper,
                    const std::vector<CReportRow>& rows, const CReportSummary& summary,
                    const CTrendSeries* trends = nullptr);
