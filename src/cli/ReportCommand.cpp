/*
 * Turns a list of day files into a table with one row a day and an average, lowest and highest
 * row, written as text, CSV or JSON and, with -o, as a PDF. Options and the output path are
 * checked first, then each day is loaded and made into a row against the profile's intakes. The
 * summary is taken from the finished rows, so it covers only days that were read. A day that fails
 * does not stop the run; the failure is raised after all output is written.
 */
#include "analysis/DayReport.h"
#include "cli/CommandLine.h"
#include "cli/FileOutput.h"
#include "cli/Output.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/ReportPdf.h"
#include "core/DayFile.h"
#include "core/PersonalFoodScope.h"
#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>

namespace {

// Indexed by the numeric value of CIntakeLevel, so the order has to follow that enumeration. The
// words are part of the JSON output that scripts read.
const char* const LEVEL_NAMES[] = {"below", "within", "above", "far_above"};

// RFC 4180 quoting for a file name that holds a comma or quote; control characters are
// replaced, line breaks with them.
std::string CsvField(const std::string& raw) {
    // Line breaks are already replaced at this point, so only a comma or a quote calls for
    // quoting. For example, a"b,c becomes "a""b,c".
    const std::string text = PrintableText(raw);
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// The header and the rows both run over all columns in index order, which keeps each value under
// its key. The three summary rows follow the days with their label in the day column.
void WriteCsv(std::ostream& out, const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    out << "day";
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        out << ',' << ReportColumnKey(c);
    out << '\n';
    const auto line = [&out](const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values) {
        out << CsvField(name);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            out << ',' << FormatReportValue(c, values[c]);
        out << '\n';
    };
    for (const CReportRow& row : rows)
        line(row.strName, row.values);
    line("average", summary.average);
    line("lowest", summary.lowest);
    line("highest", summary.highest);
}

// The day's totals are 32-bit sums held at the top of the range when they pass it.
bool IsSaturatedTotal(int column, double value) {
    // Columns up to REPORT_FAT hold the totals; later ones are never reported as saturated. A
    // total of 2147483647 counts as saturated, 2147483646 does not.
    return column <= REPORT_FAT && value >= std::numeric_limits<int32_t>::max();
}

// Writes the plain numbers, not the rounded text of FormatReportValue that CSV and text output
// use.
void WriteValues(CJsonWriter& json, const std::array<double, REPORT_COLUMN_COUNT>& values) {
    json.BeginObject();
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        json.Key(ReportColumnKey(c)).Value(values[c]);
    json.EndObject();
}

// "saturated": [...] naming the day's totals that passed the 32-bit range, when any did.
void WriteSaturated(CJsonWriter& json, const std::array<double, REPORT_COLUMN_COUNT>& values) {
    // The range covers only the total columns, so REPORT_WEIGHT can stand for each of them: the
    // column test passes and just the value is compared. Returning here leaves the key out
    // altogether instead of writing an empty array.
    if (std::none_of(values.begin(), values.begin() + REPORT_FAT + 1,
                     [](double value) { return IsSaturatedTotal(REPORT_WEIGHT, value); }))
        return;
    json.Key("saturated").BeginArray();
    for (int c = 0; c <= REPORT_FAT; ++c) {
        if (IsSaturatedTotal(c, values[c]))
            json.Value(ReportColumnKey(c));
    }
    json.EndArray();
}

// Each day gets its values, the optional saturated list and its intake marks. The three summary
// objects hold values only.
void WriteJson(std::ostream& out, const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    CJsonWriter json;
    json.BeginObject().Key("days").BeginArray();
    for (const CReportRow& row : rows) {
        json.BeginObject().Key("day").Value(row.strName).Key("values");
        WriteValues(json, row.values);
        WriteSaturated(json, row.values);
        json.Key("intake_marks").BeginArray();
        for (const CIntakeLevel level : row.intakeLevels)
            json.Value(LEVEL_NAMES[static_cast<int>(level)]);
        json.EndArray().EndObject();
    }
    json.EndArray().Key("average");
    WriteValues(json, summary.average);
    json.Key("lowest");
    WriteValues(json, summary.lowest);
    json.Key("highest");
    WriteValues(json, summary.highest);
    out << json.EndObject().Text();
}

// A total held at the limit gets ">" before its number, as in energy=>2147483647, to show that the
// real sum may be larger.
void WriteText(std::ostream& out, const std::vector<CReportRow>& rows, const CReportSummary& summary) {
    const auto line = [&out](const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values) {
        out << PrintableText(name) << ':';
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            out << ' ' << ReportColumnKey(c) << '=' << (IsSaturatedTotal(c, values[c]) ? ">" : "")
                << FormatReportValue(c, values[c]);
        out << '\n';
    };
    for (const CReportRow& row : rows)
        line(row.strName, row.values);
    line("average", summary.average);
    line("lowest", summary.lowest);
    line("highest", summary.highest);
}

} // namespace

// A day that cannot be read is named on standard error and left out; the status is 1 at the end
// when any was.
void RunReportCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CCommandLine line(args, {"--json", "--csv"}, {"-o"});
    line.ExpectCount(1, SIZE_MAX);
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");

    // Done before any day is loaded, so an output path that names one of the inputs is refused
    // before anything is read or written.
    if (const std::optional<std::string> pdf = line.Value("-o")) {
        std::vector<std::string> days;
        for (size_t i = 0; i < line.Count(); ++i)
            days.push_back(line.At(i));
        RefuseOutputOverInputs(*pdf, days);
    }
    // Without a stored caloric need the intakes are those the caloric need dialog starts from.
    const CNutrients reference = GetRecommendedIntake(Profile(), [] { return true; });
    // The intakes are read once and shared by all rows, so every day is measured against the same
    // reference.
    const CPreferredIntakes preferred = ReadPreferredIntakes(Profile());
    const CPersonalFoodScope scope;
    std::vector<CReportRow> rows;
    bool skipped = false;
    for (size_t i = 0; i < line.Count(); ++i) {
        // Declared inside the loop, so each file is loaded into an empty day and nothing carries
        // over from the one before.
        CPlnDoc day;
        const CDayFileResult loaded = LoadDayFile(line.At(i), day);
        if (!loaded.bOk) {
            std::cerr << "mealwise-cli report: skipped " << line.At(i) << ": " << loaded.strMessage << "\n";
            skipped = true;
            continue;
        }
        // Only the file name is kept, so files of the same name in different folders show the same
        // name in the table.
        rows.push_back(MakeReportRow(std::filesystem::path(line.At(i)).filename().string(), day,
                                     reference, preferred));
    }
    const CReportSummary summary = SummarizeReport(rows);
    // The PDF comes before the other output: if it cannot be drawn or written, the exception
    // leaves `out` without a partial report.
    if (const std::optional<std::string> pdf = line.Value("-o"))
        WriteReportPdf(*pdf, rows, summary);
    // With -o alone nothing is written to `out`; --json or --csv adds its output to the PDF.
    if (line.Has("--json"))
        WriteJson(out, rows, summary);
    else if (line.Has("--csv"))
        WriteCsv(out, rows, summary);
    else if (!line.Value("-o"))
        WriteText(out, rows, summary);
    // Thrown last, so the days that could be read are already reported when the command ends with
    // status 1.
    if (skipped)
        throw CInputError("some days could not be read");
}
