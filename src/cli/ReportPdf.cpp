/*
 * Draws the report table as a PDF in a memory buffer and then writes the buffer to the output
 * path. DrawReport sets up the painter, font and metrics and returns the number of pages, with 0
 * standing for failure. The file is written only after the drawing succeeded, so a failed drawing
 * leaves an existing file as it was.
 */
#include "cli/ReportPdf.h"

#include "analysis/ReportTable.h"
#include "cli/CommandLine.h"
#include "cli/FileOutput.h"
#include "cli/OffscreenGui.h"
#include "settings/ProfileStore.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/PrintSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>

namespace {

constexpr int PDF_PIXELS_PER_INCH = 300;
// Taken off all four sides: landscape Letter is 11 by 8.5 inches, which leaves 10.5 by 8 inches,
// or 3150 by 2400 pixels at 300 per inch.
constexpr double PDF_UNPRINTABLE_INCHES = 0.25;

// The analysis font as a first print job builds it from the profile, and its metrics.
int DrawReport(QPdfWriter& writer, const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    CPrintAnalysis analysis;
    analysis.PreparePrinting();
    CPrintSurface surface(painter, analysis.GetAnalysisFont());
    // The table needs no choice of nutrients, so all five are switched on. The normal font is
    // selected next, before its metrics are read.
    analysis.BeginPrinting(surface, CNutrientSelection{true, true, true, true, true}, Profile());
    surface.SelectFont(CFontVariant::Normal);
    const CFontMetrics font = surface.GetFontMetrics();
    const CPrintMetrics metrics{font.nHeight + font.nExternalLeading, font.nAverageCharWidth};
    // A QPdfWriter starts with its first page open, so newPage is called only from page 1 on;
    // calling it for page 0 would leave a blank sheet in front.
    const int pages = PrintReport(surface, PrintPageOf(writer), metrics, rows, summary, [&writer](int page) {
        if (page > 0)
            writer.newPage();
    });
    analysis.EndPrinting();
    // Ending the painter can fail too, and then the drawn pages do not count.
    return painter.end() ? pages : 0;
}

} // namespace

void WriteReportPdf(const std::string& path, const std::vector<CReportRow>& rows,
                    const CReportSummary& summary) {
    // Qt needs a GUI application object for fonts and painting. It is declared first so that it
    // outlives the writer and the buffer.
    const COffscreenGui gui;
    QByteArray pdf;
    QBuffer file(&pdf);
    file.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The inner block destroys the writer before the bytes in `pdf` are used below.
        QPdfWriter writer(&file);
        writer.setResolution(PDF_PIXELS_PER_INCH);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                         QMarginsF(PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES,
                                                   PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES),
                                         QPageLayout::Inch));
        writer.setTitle(LoadString(IDS_REPORT_TITLE));
        pages = DrawReport(writer, rows, summary);
    }
    if (pages == 0)
        throw CInputError("cannot draw the pages of " + path);
    WriteOutputFile(path, std::span(reinterpret_cast<const uint8_t*>(pdf.constData()),
                                    static_cast<size_t>(pdf.size())));
}
