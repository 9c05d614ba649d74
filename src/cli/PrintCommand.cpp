#include "analysis/PrintAnalysis.h"
#include "cli/CommandLine.h"
#include "cli/FileOutput.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/OffscreenGui.h"
#include "core/DayFile.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/PrintSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>

#include <filesystem>
#include <optional>

namespace {

constexpr int PDF_PIXELS_PER_INCH = 300;
// Letter less a quarter inch on every side, as a laser printer reports its printable area:
// 2400 by 3150 pixels at 300 per inch.
constexpr double PDF_UNPRINTABLE_INCHES = 0.25;
constexpr uint16_t IDS_PROGRAM_NAME = 2; // "Mealwise Calorie Counter"

// Read as "Print nutrients" is read: character i '1' selects nutrient i, any other character
// leaves it out, and nutrients past the end of the text are selected.
CNutrientSelection ParseNutrientFlags(const std::string& flags) {
    CNutrientSelection nutrients{true, true, true, true, true};
    for (size_t i = 0; i < flags.size() && i < nutrients.size(); ++i)
        nutrients[i] = flags[i] == '1';
    return nutrients;
}

CNutrientSelection SelectedNutrients(const std::optional<std::string>& flags) {
    if (flags)
        return ParseNutrientFlags(*flags);
    ProgramState().LoadPrintNutrients(Profile());
    return GetPrintNutrients(ProgramState());
}

CPlnDoc LoadDay(const std::string& path) {
    CPlnDoc doc;
    const CDayFileResult loaded = LoadDayFile(path, doc);
    if (!loaded.bOk)
        throw CInputError(loaded.strMessage);
    return doc;
}

// The pages are drawn into memory and replace `path` only once they are all out.
int WritePdf(const std::string& path, const CPrintedDay& day, const CNutrientSelection& nutrients) {
    QByteArray pdf;
    QBuffer file(&pdf);
    file.open(QIODevice::WriteOnly);
    std::optional<int> pages;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PDF_PIXELS_PER_INCH);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES,
                                        PDF_UNPRINTABLE_INCHES, PDF_UNPRINTABLE_INCHES),
                              QPageLayout::Inch);
        writer.setTitle(FromUtf8(day.strTitle));
        writer.setCreator(LoadString(IDS_PROGRAM_NAME));
        // A fresh analysis, as for the first job of a run: its font comes from the profile.
        CPrintAnalysis analysis;
        analysis.PreparePrinting();
        pages = PrintOnDevice(writer, analysis, day, nutrients, Profile());
    }
    if (!pages)
        throw CInputError("cannot draw the pages of " + path);
    WriteOutputFile(path, std::span(reinterpret_cast<const uint8_t*>(pdf.constData()),
                                    static_cast<size_t>(pdf.size())));
    return *pages;
}

void WriteResult(std::ostream& out, bool json, const std::string& day, const std::string& pdf,
                 int pages, const CNutrientSelection& nutrients) {
    if (!json) {
        out << pages << (pages == 1 ? " page" : " pages") << " of the analysis of " << day << " in "
            << pdf << "\n";
        return;
    }
    CJsonWriter writer;
    writer.BeginObject().Key("day").Value(day).Key("output").Value(pdf);
    writer.Key("pages").Value(int64_t{pages}).Key("nutrients").BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (nutrients[i])
            writer.Value(int64_t{i});
    }
    out << writer.EndArray().EndObject().Text();
}

} // namespace

void RunPrintCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CCommandLine line(args, {"--json"}, {"-o", "--nutrients"});
    line.ExpectCount(1, 1);
    const std::string& path = line.At(0);
    const std::optional<std::string> output = line.Value("-o");
    if (!output)
        throw CUsageError("-o OUT.pdf is missing");
    RefuseOutputOverInputs(*output, {path});
    const CNutrientSelection nutrients = SelectedNutrients(line.Value("--nutrients"));
    const CPlnDoc doc = LoadDay(path);

    const COffscreenGui gui;

    ProgramState().LoadFatWarningLevel(Profile());
    const CPrintedDay day = MakePrintedDay(doc, std::filesystem::path(path).filename().string(),
                                           ProgramState().GetFatWarningLevel());
    const int pages = WritePdf(*output, day, nutrients);
    WriteResult(out, line.Has("--json"), path, *output, pages, nutrients);
}
