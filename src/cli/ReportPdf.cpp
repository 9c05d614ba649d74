#include "cli/ReportPdf.h"

#include "analysis/ReportTable.h"
#include "analysis/TrendChart.h"
#include "core/Strings.h"
#include "cli/CommandLine.h"
#include "cli/OffscreenGui.h"
#include "settings/ProfileStore.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/PrintSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int PDF_PIXELS_PER_INCH = 300;
constexpr double PDF_UNPRINTABLE_INCHES = 0.25;
constexpr uint16_t IDS_REPORT_CHART_TITLE = 26313; // "Energy by day, %1 to %2"

// The chart fills the page below its title, half an inch in from every edge.
void DrawChartPage(CSurface& surface, const CPrintPage& page, const CTrendSeries& trends) {
    const int marginX = page.nPixelsPerInchX / 2;
    const int marginY = page.nPixelsPerInchY / 2;
    surface.SelectFont(CFontVariant::Title);
    const int titleHeight = surface.GetFontMetrics().nHeight;
    surface.SetTextColor(COLOR_BLACK);
    surface.SetTextBackground(std::nullopt);
    const std::string title =
        FormatString(IDS_REPORT_CHART_TITLE, {FormatIsoDate(trends.days.front().date),
                                              FormatIsoDate(trends.days.back().date)});
    surface.DrawText(title, {marginX, marginY, page.nWidth - marginX, marginY + titleHeight},
                     TEXT_LEFT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
    DrawTrendChart(surface,
                   {marginX, marginY + 2 * titleHeight, page.nWidth - marginX,
                    page.nHeight - marginY},
                   trends, CTrendView::Energy);
}

// The analysis font as a first print job builds it from the profile, and its metrics.
int DrawReport(QPdfWriter& writer, const std::vector<CReportRow>& rows, const CReportSummary& summary,
               const CTrendSeries* trends) {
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
    int pages = PrintReport(surface, PrintPageOf(writer), metrics, rows, summary, [&writer](int page) {
        if (page > 0)
            writer.newPage();
    });
    if (trends && !trends->days.empty()) {
        writer.newPage();
        DrawChartPage(surface, PrintPageOf(writer), *trends);
        ++pages;
    }
    analysis.EndPrinting();
    return painter.end() ? pages : 0;
}

} // namespace

void WriteReportPdf(const std::string& path, const std::vector<CReportRow>& rows,
                    const CReportSummary& summary, const CTrendSeries* trends) {
    const COffscreenGui gui;
    QSaveFile file(FromUtf8(path));
    if (!file.open(QIODevice::WriteOnly))
        throw CInputError("cannot write " + path + ": " + ToUtf8(file.errorString()));
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PDF_PIXELS_PER_INCH);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                         QMarginsF(PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES,
                                                   PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES),
                                         QPageLayout::Inch));
        writer.setTitle(LoadString(IDS_REPORT_TITLE));
        pages = DrawReport(writer, rows, summary, trends);
    }
    if (pages == 0) {
        file.cancelWriting();
        throw CInputError("cannot draw the pages of " + path);
    }
    if (!file.commit())
        throw CInputError("cannot write " + path + ": " + ToUtf8(file.errorString()));
}
