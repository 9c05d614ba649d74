// SPDX-License-Identifier: MIT
#include "cli/PdfOutput.h"

#include "cli/CommandLine.h"
#include "cli/DayArgument.h"
#include "cli/FileOutput.h"
#include "core/Strings.h"
#include "ui/qt/QtStrings.h"

#include <QBuffer>
#include <QPdfWriter>

#include <iostream>

namespace {

// Makes PDF files for the commands that draw pages. The caller picks a paper, builds a layout from
// it and hands WritePdf a drawing function. The pages go into a memory buffer, and the finished
// bytes go to standard output or a file only after the drawing function has returned a page count.
constexpr int PDF_PIXELS_PER_INCH = 300;
constexpr double PDF_UNPRINTABLE_INCHES = 0.25;
constexpr uint16_t IDS_PROGRAM_NAME = 2; // "Mealwise Calorie Counter"

std::optional<int> DrawInto(QIODevice& device, const QPageLayout& layout, const QString& title,
                            const std::function<std::optional<int>(QPdfWriter&)>& draw) {
    QPdfWriter writer(&device);
    // The drawing function works in units of this resolution: the quarter-inch margin is 75 units
    // wide at 300 per inch.
    writer.setResolution(PDF_PIXELS_PER_INCH);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(LoadString(IDS_PROGRAM_NAME));
    // The writer is destroyed on return, before the caller closes the buffer and takes its bytes.
    return draw(writer);
}

// The whole document is drawn in memory first, so that a failure writes nothing anywhere.
QByteArray DrawDocument(const QPageLayout& layout, const QString& title,
                        const std::function<std::optional<int>(QPdfWriter&)>& draw, int& pages,
                        const std::string& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::optional<int> drawn = DrawInto(buffer, layout, title, draw);
    // Only an empty result counts as failure; a count of zero would pass. The path serves just
    // this message.
    if (!drawn)
        throw CInputError("cannot draw the pages of " + path);
    buffer.close();
    pages = *drawn;
    return buffer.data();
}

} // namespace

QPageSize::PageSizeId PaperOption(const std::optional<std::string>& value) {
    if (!value || *value == "letter")
        return QPageSize::Letter;
    if (*value == "a4")
        return QPageSize::A4;
    // The match is exact, so "A4" or an empty value is refused.
    throw CInputError("--paper must be letter or a4: " + *value);
}

QPageLayout PrintableLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(paper), orientation,
                       QMarginsF(PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES,
                                 PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES),
                       QPageLayout::Inch);
}

int WritePdf(const std::string& path, const QPageLayout& layout, const QString& title,
             const std::function<std::optional<int>(QPdfWriter&)>& draw) {
    int pages = 0;
    const QByteArray pdf = DrawDocument(layout, title, draw, pages, path);
    if (path == STANDARD_STREAM) {
        std::cout.write(pdf.constData(), pdf.size());
        // Buffered output may fail only when flushed, and an earlier failed write still shows in
        // the stream's state, so this one test covers both.
        if (!std::cout.flush())
            throw CInputError("cannot write to standard output");
        return pages;
    }
    WriteOutputFile(path, std::span(reinterpret_cast<const uint8_t*>(pdf.constData()),
                                    static_cast<size_t>(pdf.size())));
    return pages;
}
