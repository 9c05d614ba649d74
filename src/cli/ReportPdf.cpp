#include "cli/ReportPdf.h"

#include "analysis/ReportTable.h"
#include "cli/OffscreenGui.h"
#include "cli/PdfOutput.h"
#include "settings/ProfileStore.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/PrintSurface.h"

#include <QPdfWriter>

namespace {

// The analysis font as a first print job builds it from the profile, and its metrics.
int DrawReport(QPdfWriter& writer, const std::vector<CReportRow>& rows, const CReportSummary& summary) {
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
    const int pages = PrintReport(surface, PrintPageOf(writer), metrics, rows, summary, [&writer](int page) {
        if (page > 0)
            writer.newPage();
    });
    analysis.EndPrinting();
    return painter.end() ? pages : 0;
}

} // namespace

void WriteReportPdf(const std::string& path, QPageSize::PageSizeId paper,
                    const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    const COffscreenGui gui;
    const auto draw = [&](QPdfWriter& writer) {
        const int pages = DrawReport(writer, rows, summary);
        return pages == 0 ? std::nullopt : std::optional<int>(pages);
    };
    WritePdf(path, PrintableLayout(paper, QPageLayout::Landscape), LoadString(IDS_REPORT_TITLE), draw);
}
