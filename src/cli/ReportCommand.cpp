#include "analysis/DayReport.h"
#include "analysis/DetailReport.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DetailOutput.h"
#include "cli/JsonWriter.h"
#include "cli/ReportPdf.h"
#include "core/DayFile.h"
#include "core/PersonalFoodScope.h"
#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"

#include <filesystem>
#include <iostream>

namespace {

const char* const LEVEL_NAMES[] = {"below", "within", "above", "far_above"};
const char* const SUMMARY_NAMES[] = {"average", "lowest", "highest"};

struct CReportDetails {
    std::vector<CDetailReportRow> rows;
    CDetailSummary summary;
};

const std::array<std::optional<double>, DETAIL_COUNT>& SummaryLine(const CDetailSummary& summary,
                                                                   int k) {
    return k == 0 ? summary.average : k == 1 ? summary.lowest : summary.highest;
}

std::string SummaryCsvCells(const CDetailSummary& summary, int k) {
    CNutrientDetails values;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (const std::optional<double> value = SummaryLine(summary, k)[d])
            values.Set(d, *value);
    }
    return DetailCsvCells(values);
}

void WriteSummaryJson(CJsonWriter& json,
                      const std::array<std::optional<double>, DETAIL_COUNT>& values) {
    json.BeginObject();
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        json.Key(GetDetailInfo(d).pszKey);
        if (values[d])
            json.Value(*values[d]);
        else
            json.Null();
    }
    json.EndObject();
}

// RFC 4180 quoting for a file name that holds a comma, quote or line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// With details every row goes on with the day's values, empty where unknown, and the keys of
// the values that only some entries knew.
void WriteCsv(std::ostream& out, const std::vector<CReportRow>& rows, const CReportSummary& summary,
              const CReportDetails* details) {
    out << "day";
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        out << ',' << ReportColumnKey(c);
    out << (details ? "," + DetailCsvHeader() + ",details_unknown" : std::string()) << '\n';
    const auto line = [&out](const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values) {
        out << CsvField(name);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            out << ',' << FormatReportValue(c, values[c]);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        line(rows[r].strName, rows[r].values);
        if (details)
            out << ',' << DetailTotalsCsvCells(details->rows[r].totals);
        out << '\n';
    }
    const std::array<double, REPORT_COLUMN_COUNT>* values[3] = {&summary.average, &summary.lowest,
                                                                &summary.highest};
    for (int k = 0; k < 3; ++k) {
        line(SUMMARY_NAMES[k], *values[k]);
        if (details)
            out << ',' << SummaryCsvCells(details->summary, k) << ',';
        out << '\n';
    }
}

void WriteValues(CJsonWriter& json, const std::array<double, REPORT_COLUMN_COUNT>& values) {
    json.BeginObject();
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        json.Key(ReportColumnKey(c)).Value(values[c]);
    json.EndObject();
}

void WriteJson(std::ostream& out, const std::vector<CReportRow>& rows,
               const CReportSummary& summary, const CReportDetails* details) {
    CJsonWriter json;
    json.BeginObject().Key("days").BeginArray();
    for (size_t r = 0; r < rows.size(); ++r) {
        const CReportRow& row = rows[r];
        json.BeginObject().Key("day").Value(row.strName).Key("values");
        WriteValues(json, row.values);
        json.Key("intake_marks").BeginArray();
        for (const CIntakeLevel level : row.intakeLevels)
            json.Value(LEVEL_NAMES[static_cast<int>(level)]);
        json.EndArray();
        if (details)
            WriteDetailTotalsJson(json, details->rows[r].totals);
        json.EndObject();
    }
    json.EndArray().Key("average");
    WriteValues(json, summary.average);
    json.Key("lowest");
    WriteValues(json, summary.lowest);
    json.Key("highest");
    WriteValues(json, summary.highest);
    if (details) {
        for (int k = 0; k < 3; ++k) {
            json.Key(std::string("details_") + SUMMARY_NAMES[k]);
            WriteSummaryJson(json, SummaryLine(details->summary, k));
        }
    }
    out << json.EndObject().Text();
}

// With details each day's line goes on with its values: ">=" marks a total that some entries
// could not add to, "unknown" one that none could.
void WriteText(std::ostream& out, const std::vector<CReportRow>& rows,
               const CReportSummary& summary, const CReportDetails* details) {
    const auto line = [&out](const std::string& name, const std::array<double, REPORT_COLUMN_COUNT>& values) {
        out << name << ':';
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            out << ' ' << ReportColumnKey(c) << '=' << FormatReportValue(c, values[c]);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        line(rows[r].strName, rows[r].values);
        if (details)
            out << ' ' << DetailTotalsKeyText(details->rows[r].totals);
        out << '\n';
    }
    const std::array<double, REPORT_COLUMN_COUNT>* values[3] = {&summary.average, &summary.lowest,
                                                                &summary.highest};
    for (int k = 0; k < 3; ++k) {
        line(SUMMARY_NAMES[k], *values[k]);
        if (details) {
            for (int d = 0; d < DETAIL_COUNT; ++d) {
                const std::optional<double> value = SummaryLine(details->summary, k)[d];
                out << ' ' << GetDetailInfo(d).pszKey << '='
                    << (value ? FormatDetailAmount(*value) : "unknown");
            }
        }
        out << '\n';
    }
}

} // namespace

// A day that cannot be read is named on standard error and left out; the status is 1 at the end
// when any was.
void RunReportCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CCommandLine line(args, {"--json", "--csv", "--details"}, {"-o"});
    line.ExpectCount(1, SIZE_MAX);
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");

    // Without a stored caloric need the intakes are those the caloric need dialog starts from.
    const CNutrients reference = GetRecommendedIntake(Profile(), [] { return true; });
    const CPreferredIntakes preferred = ReadPreferredIntakes(Profile());
    const CPersonalFoodScope scope;
    std::vector<CReportRow> rows;
    CReportDetails details;
    bool skipped = false;
    for (size_t i = 0; i < line.Count(); ++i) {
        CPlnDoc day;
        const CDayFileResult loaded = LoadDayFile(line.At(i), day);
        if (!loaded.bOk) {
            std::cerr << "mealwise-cli report: skipped " << line.At(i) << ": " << loaded.strMessage << "\n";
            skipped = true;
            continue;
        }
        const std::string name = std::filesystem::path(line.At(i)).filename().string();
        rows.push_back(MakeReportRow(name, day, reference, preferred));
        if (line.Has("--details"))
            details.rows.push_back(MakeDetailReportRow(name, day));
    }
    const CReportSummary summary = SummarizeReport(rows);
    details.summary = SummarizeDetails(details.rows);
    const CReportDetails* withDetails = line.Has("--details") ? &details : nullptr;
    if (const std::optional<std::string> pdf = line.Value("-o"))
        WriteReportPdf(*pdf, rows, summary, withDetails ? &details.rows : nullptr);
    if (line.Has("--json"))
        WriteJson(out, rows, summary, withDetails);
    else if (line.Has("--csv"))
        WriteCsv(out, rows, summary, withDetails);
    else if (!line.Value("-o"))
        WriteText(out, rows, summary, withDetails);
    if (skipped)
        throw CInputError("some days could not be read");
}
