// SPDX-License-Identifier: MIT
#include "cli/ReportPdf.h"

#include "analysis/ReportTable.h"
#include "analysis/TrendChart.h"
#include "cli/OffscreenGui.h"
#include "cli/PdfOutput.h"
#include "core/Strings.h"
#include "settings/ProfileStore.h"
#include "ui/qt/PrintSurface.h"
#include "ui/qt/QtStrings.h"

#include <QPdfWriter>

namespace {

// Draws the day report into a PDF with one painter that stays open for the whole job.
// WriteReportPdf hands WritePdf a callback, and the callback runs DrawReport on the writer.
// DrawReport measures the table first, then prints it shrunk to fit, and after it come the detail
// pages and the chart page at the device's own size. The page count travels back the same way,
// with 0 standing for a failed painter.
constexpr uint16_t IDS_REPORT_CHART_TITLE = 26313; // "Energy by day, %1 to %2"

// A table wider than the page less its inch of margins is drawn smaller, so that it fits whole.
double TableScale(int tableWidth, const CPrintPage& device) {
    // With 3150 pixels at 300 per inch the room is 2850, so a table 3800 wide is drawn at 0.75. A
    // page of an inch or less leaves no room and keeps scale 1, which avoids a zero or negative
    // scale.
    const int room = device.nWidth - device.nPixelsPerInchX;
    return tableWidth > room && room > 0 ? static_cast<double>(room) / tableWidth : 1.0;
}

// The page as the table sees it when drawn at `scale`: larger by as much, margins included.
CPrintPage ScaledPage(const CPrintPage& device, double scale) {
    // At scale 0.75 a width of 3000 becomes 4000 and 300 pixels per inch become 400; the painter
    // shrinks both back, so an inch on the scaled page is still an inch on paper.
    const auto larger = [scale](int pixels) { return static_cast<int>(pixels / scale); };
    return {larger(device.nPixelsPerInchX), larger(device.nPixelsPerInchY), larger(device.nWidth),
            larger(device.nHeight)};
}

// The chart fills the page below its title, half an inch in from every edge.
void DrawChartPage(CSurface& surface, const CPrintPage& page, const CTrendSeries& trends) {
    const int marginX = page.nPixelsPerInchX / 2;
    const int marginY = page.nPixelsPerInchY / 2;
    surface.SelectFont(CFontVariant::Title);
    const int titleHeight = surface.GetFontMetrics().nHeight;
    surface.SetTextColor(COLOR_BLACK);
    surface.SetTextBackground(std::nullopt);
    // Reads the first and last day, so the caller must not pass an empty series.
    const std::string title =
        FormatString(IDS_REPORT_CHART_TITLE, {FormatIsoDate(trends.days.front().date),
                                              FormatIsoDate(trends.days.back().date)});
    surface.DrawText(title, {marginX, marginY, page.nWidth - marginX, marginY + titleHeight},
                     TEXT_LEFT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
    DrawTrendChart(
        surface,
        {marginX, marginY + 2 * titleHeight, page.nWidth - marginX, page.nHeight - marginY}, trends,
        CTrendView::Energy);
}

// The analysis font as a first print job builds it from the profile, and its metrics.
int DrawReport(QPdfWriter& writer, const std::vector<CReportRow>& rows,
               const CReportSummary& summary, const CReportCoverage& coverage,
               const CTrendSeries* trends, const std::vector<CDetailReportRow>* details) {
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    CPrintAnalysis analysis;
    analysis.PreparePrinting();
    CPrintSurface surface(painter, analysis.GetAnalysisFont());
    analysis.BeginPrinting(surface, CNutrientSelection{true, true, true, true, true}, Profile());
    surface.SelectFont(CFontVariant::Normal);
    const CFontMetrics font = surface.GetFontMetrics();
    const CPrintMetrics metrics{font.nHeight + font.nExternalLeading, font.nAverageCharWidth};
    const CPrintPage device = PrintPageOf(writer);
    const double scale =
        TableScale(ReportTableWidth(surface, device, metrics, rows, summary), device);
    int pages = PrintReport(surface, ScaledPage(device, scale), metrics, rows, summary, coverage,
                            [&writer, &painter, scale](int page) {
                                if (page > 0)
                                    writer.newPage();
                                // The reset comes first because painter scales multiply: without
                                // it a second page at 0.75 would come out at 0.5625.
                                painter.resetTransform();
                                painter.scale(scale, scale);
                            });
    if (details) {
        painter.resetTransform();
        // Each detail page starts a new page, the first too, since the table's last page is still
        // the current one.
        pages += PrintDetailReport(surface, device, metrics, *details, SummarizeDetails(*details),
                                   [&writer](int) { writer.newPage(); });
    }
    if (trends && !trends->days.empty()) {
        writer.newPage();
        painter.resetTransform();
        DrawChartPage(surface, device, *trends);
        ++pages;
    }
    analysis.EndPrinting();
    // A painter that fails to finish discards the count, so the caller sees the same 0 as for one
    // that never began.
    return painter.end() ? pages : 0;
}

} // namespace

void WriteReportPdf(const std::string& path, QPageSize::PageSizeId paper,
                    const std::vector<CReportRow>& rows, const CReportSummary& summary,
                    const CReportCoverage& coverage, const CTrendSeries* trends,
                    const std::vector<CDetailReportRow>* details) {
    const COffscreenGui gui;
    const auto draw = [&](QPdfWriter& writer) {
        const int pages = DrawReport(writer, rows, summary, coverage, trends, details);
        return pages == 0 ? std::nullopt : std::optional<int>(pages);
    };
    WritePdf(path, PrintableLayout(paper, QPageLayout::Landscape), LoadString(IDS_REPORT_TITLE),
             draw);
}
