#include "cli/PdfOutput.h"

#include "cli/CommandLine.h"
#include "cli/DayArgument.h"
#include "core/Strings.h"
#include "ui/qt/QtStrings.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

#include <iostream>

namespace {

constexpr int PDF_PIXELS_PER_INCH = 300;
constexpr double PDF_UNPRINTABLE_INCHES = 0.25;
constexpr uint16_t IDS_PROGRAM_NAME = 2; // "Mealwise Calorie Counter"

std::optional<int> DrawInto(QIODevice& device, const QPageLayout& layout, const QString& title,
                            const std::function<std::optional<int>(QPdfWriter&)>& draw) {
    QPdfWriter writer(&device);
    writer.setResolution(PDF_PIXELS_PER_INCH);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(LoadString(IDS_PROGRAM_NAME));
    return draw(writer);
}

int WriteToStandardOutput(const QPageLayout& layout, const QString& title,
                          const std::function<std::optional<int>(QPdfWriter&)>& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::optional<int> pages = DrawInto(buffer, layout, title, draw);
    if (!pages)
        throw CInputError("cannot draw the pages");
    buffer.close();
    std::cout.write(buffer.data().constData(), buffer.data().size());
    if (!std::cout.flush())
        throw CInputError("cannot write to standard output");
    return *pages;
}

} // namespace

QPageSize::PageSizeId PaperOption(const std::optional<std::string>& value) {
    if (!value || *value == "letter")
        return QPageSize::Letter;
    if (*value == "a4")
        return QPageSize::A4;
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
    if (path == STANDARD_STREAM)
        return WriteToStandardOutput(layout, title, draw);
    QSaveFile file(FromUtf8(path));
    if (!file.open(QIODevice::WriteOnly))
        throw CInputError("cannot write " + path + ": " + ToUtf8(file.errorString()));
    const std::optional<int> pages = DrawInto(file, layout, title, draw);
    if (!pages) {
        file.cancelWriting();
        throw CInputError("cannot draw the pages of " + path);
    }
    if (!file.commit())
        throw CInputError("cannot write " + path + ": " + ToUtf8(file.errorString()));
    return *pages;
}
