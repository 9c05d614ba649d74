// SPDX-License-Identifier: MIT
#include "analysis/DetailsPage.h"
#include "analysis/PrintAnalysis.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayArgument.h"
#include "cli/FileOutput.h"
#include "exchange/JsonWriter.h"
#include "cli/OffscreenGui.h"
#include "cli/PdfOutput.h"
#include "core/PrintableText.h"
#include "core/FoodDetails.h"
#include "core/PersonalFoodScope.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/qt/LongDate.h"
#include "ui/qt/PrintSurface.h"
#include "ui/qt/QtStrings.h"

#include <QPdfWriter>

#include <optional>

namespace {

// Read as "Print nutrients" is read: character i '1' selects nutrient i, any other character
// leaves it out, and nutrients past the end of the text are selected.
CNutrientSelection ParseNutrientFlags(const std::string& flags) {
    // All start selected, which is what leaves nutrients past the end of the text on: "10" keeps
    // nutrient 0, drops 1 and keeps 2 to 4, and an empty text keeps all five.
    CNutrientSelection nutrients{true, true, true, true, true};
    for (size_t i = 0; i < flags.size() && i < nutrients.size(); ++i)
        nutrients[i] = flags[i] == '1';
    return nutrients;
}

CNutrientSelection SelectedNutrients(const std::optional<std::string>& flags) {
    // A given option wins even when its text is empty, and the profile's selection is then not
    // loaded.
    if (flags)
        return ParseNutrientFlags(*flags);
    // Loading comes first, since the next line reads the selection from the program state.
    ProgramState().LoadPrintNutrients(Profile());
    return GetPrintNutrients(ProgramState());
}

int WriteAnalysisPdf(const std::string& path, QPageSize::PageSizeId paper, const CPrintedDay& day,
                     const CNutrientSelection& nutrients, const CExtraPage& extraPage) {
    // The captures are references, which is sound because WritePdf calls the function before it
    // returns.
    const auto draw = [&](QPdfWriter& writer) {
        // A fresh analysis, as for the first job of a run: its font comes from the profile.
        CPrintAnalysis analysis;
        analysis.PreparePrinting();
        return PrintOnDevice(writer, analysis, day, nutrients, Profile(), extraPage);
    };
    return WritePdf(path, PrintableLayout(paper, QPageLayout::Portrait), FromUtf8(day.strTitle),
                    draw);
}

void WriteResult(std::ostream& out, bool json, const std::string& day, const std::string& pdf,
                 int pages, const CNutrientSelection& nutrients) {
    if (!json) {
        out << pages << (pages == 1 ? " page" : " pages") << " of the analysis of "
            << PrintableText(day) << " in " << PrintableText(pdf) << "\n";
        return;
    }
    // This writer has no stream; it gathers the text, which is sent out in one piece at the end.
    CJsonWriter writer;
    writer.BeginObject().Key("day").Value(day).Key("output").Value(pdf);
    writer.Key("pages").Value(int64_t{pages}).Key("nutrients").BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        // Selected nutrients are listed by index, not as flags: a selection of "10100" gives
        // [0,2].
        if (nutrients[i])
            writer.Value(int64_t{i});
    }
    out << writer.EndArray().EndObject().Text();
}

} // namespace

void RunPrintCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const CDayArgument dayArgument = ResolveDayArgument(line.At(0));
    const std::optional<std::string> output = line.Value("-o");
    if (!output)
        throw CUsageError("-o OUT.pdf is missing");
    // The pages themselves go to standard output then, so nothing else may.
    const bool toStandardOutput = *output == STANDARD_STREAM;
    if (toStandardOutput && line.Has("--json"))
        throw CUsageError("-o - and --json would both write to standard output");
    const QPageSize::PageSizeId paper = PaperOption(line.Value("--paper"));
    // This runs before the day is loaded or a page drawn, so an output naming the day's own file
    // is refused early. Standard output has no path to compare.
    if (!toStandardOutput)
        RefuseOutputOverInputs(*output, {dayArgument.strPath});
    const CNutrientSelection nutrients = SelectedNutrients(line.Value("--nutrients"));
    CPlnDoc doc = LoadDayArgument(dayArgument);
    const CDayEditor editor(doc);

    // Made only once the arguments are checked and the day is loaded, so those failures need no Qt
    // application. It must stay alive until the pages are drawn, as fonts depend on it.
    const COffscreenGui gui;

    // The level has to be loaded before MakePrintedDay is given it just below.
    ProgramState().LoadFatWarningLevel(Profile());
    CPrintedDay day =
        MakePrintedDay(editor, DayArgumentName(dayArgument), ProgramState().GetFatWarningLevel());
    // A day given by date is headed by the long date and the date label; otherwise the title and
    // label from MakePrintedDay stand.
    if (dayArgument.date) {
        day.strTitle = ToUtf8(LongDateText(*dayArgument.date));
        day.nTitleLabel = IDS_PRINT_DATE;
    }
    CExtraPage detailsPage;
    if (line.Has("--details")) {
        // The page is drawn later, inside WriteAnalysisPdf, so day is held by reference and must
        // outlive that call. Without --details the function stays empty.
        detailsPage = [&day](CSurface& surface, const CPrintPage& page) {
            const CPersonalFoodScope scope;
            PrintDetailsPage(surface, page, day.strTitle, day.nTitleLabel, GetDayDetails(day.doc));
        };
    }
    const int pages = WriteAnalysisPdf(*output, paper, day, nutrients, detailsPage);
    // The result names a dated day in ISO form, not by the long date of the page title, and any
    // other day as it was typed.
    const std::string name = dayArgument.date ? FormatIsoDate(*dayArgument.date) : line.At(0);
    if (!toStandardOutput)
        WriteResult(out, line.Has("--json"), name, *output, pages, nutrients);
}
