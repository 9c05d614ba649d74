// SPDX-License-Identifier: MIT
#include "analysis/DayReport.h"
#include "analysis/DetailReport.h"
#include "analysis/TrendSeries.h"
#include "cli/BodyData.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "exchange/CsvWriter.h"
#include "cli/DayArgument.h"
#include "cli/DetailOutput.h"
#include "cli/FileOutput.h"
#include "exchange/JsonWriter.h"
#include "cli/Output.h"
#include "cli/PdfOutput.h"
#include "cli/ReportPdf.h"
#include "core/PersonalFoodScope.h"
#include "settings/DiaryFolder.h"
#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>

namespace {

const char* const LEVEL_NAMES[] = {"below", "within", "above", "far_above"};
const char* const SUMMARY_NAMES[] = {"average", "lowest", "highest"};

// A day as the report lists it: its row, or none for a diary day that has no file; with
// --details its detail values too.
struct CListedDay {
    std::string strName;
    const CReportRow* pRow = nullptr;
    const CDetailReportRow* pDetails = nullptr;
    CBodyColumns body;
};

// Without any day to summarise there are no summary rows; without --details no detail values.
struct CReport {
    std::vector<CListedDay> listed;
    CReportCoverage coverage;
    const CReportSummary* pSummary = nullptr;
    const CDetailSummary* pDetails = nullptr;
};

using CDetailLine = std::array<std::optional<double>, DETAIL_COUNT>;

const char* const BODY_COLUMN_NAMES[BODY_COLUMN_COUNT] = {"body_weight", "body_trend", "burned"};

std::string BodyCell(int column, const std::optional<double>& value) {
    if (!value)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, column == BODY_COLUMN_COUNT - 1 ? "%.0f" : "%.2f", *value);
    return text;
}

const CDetailLine& SummaryLine(const CDetailSummary& summary, int k) {
    return k == 0 ? summary.average : k == 1 ? summary.lowest : summary.highest;
}

void WriteSummaryCsvCells(CCsvWriter& csv, const CDetailSummary& summary, int k) {
    CNutrientDetails values;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (const std::optional<double> value = SummaryLine(summary, k)[d])
            values.Set(d, *value);
    }
    WriteDetailCsvCells(csv, values);
    csv.Field("");
}

void WriteSummaryJson(CJsonWriter& json, const CDetailLine& values) {
    json.BeginObject();
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        json.Key(GetDetailInfo(d).pszKey);
        if (values[d])
            WriteDetailValue(json, *values[d]);
        else
            json.Null();
    }
    json.EndObject();
}

using CValues = std::array<double, REPORT_COLUMN_COUNT>;

// With details every row goes on with the day's values, empty where unknown, and the keys of
// the values that only some entries knew.
void WriteCsv(std::ostream& out, const CReport& report) {
    CCsvWriter csv(out);
    csv.Field("day");
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        csv.Field(ReportColumnKey(c));
    if (report.pDetails) {
        WriteDetailCsvHeader(csv);
        csv.Field("details_unknown");
    }
    for (const char* name : BODY_COLUMN_NAMES)
        csv.Field(name);
    csv.EndRow();
    const auto line = [&csv](const std::string& name, const CValues& values) {
        csv.Field(name);
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            csv.Number(FormatReportValue(c, values[c]));
    };
    // The body log's columns follow the detail values, which scripts find by their place.
    const auto body = [&csv](const CBodyColumns& columns) {
        for (int c = 0; c < BODY_COLUMN_COUNT; ++c)
            csv.Field(BodyCell(c, columns[c]));
    };
    for (const CListedDay& day : report.listed) {
        if (!day.pRow) {
            csv.Field(day.strName).Field("missing").EndRow();
            continue;
        }
        line(day.strName, day.pRow->values);
        if (day.pDetails)
            WriteDetailTotalsCsvCells(csv, day.pDetails->totals);
        body(day.body);
        csv.EndRow();
    }
    if (const CReportSummary* summary = report.pSummary) {
        const CValues* values[3] = {&summary->average, &summary->lowest, &summary->highest};
        for (int k = 0; k < 3; ++k) {
            line(SUMMARY_NAMES[k], *values[k]);
            if (report.pDetails)
                WriteSummaryCsvCells(csv, *report.pDetails, k);
            body({});
            csv.EndRow();
        }
    }
    if (!report.coverage.missing.empty())
        csv.Comment(ReportCoverageText(report.coverage));
}

// The day's totals are 32-bit sums held at the top of the range when they pass it.
bool IsSaturatedTotal(int column, double value) {
    // Columns up to REPORT_FAT hold the totals; later ones are never reported as saturated. A
    // total of 2147483647 counts as saturated, 2147483646 does not.
    return column <= REPORT_FAT && value >= std::numeric_limits<int32_t>::max();
}

// Servings are single-precision sums, so their digits end at a float's, averages included.
void WriteValues(CJsonWriter& json, const CValues& values, const CBodyColumns& body = {}) {
    json.BeginObject();
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c) {
        json.Key(ReportColumnKey(c));
        if (c >= REPORT_SERVINGS_FIRST)
            json.Value(static_cast<float>(values[c]));
        else
            json.Value(values[c]);
    }
    for (int c = 0; c < BODY_COLUMN_COUNT; ++c) {
        json.Key(BODY_COLUMN_NAMES[c]);
        if (body[c])
            json.Value(*body[c]);
        else
            json.Null();
    }
    json.EndObject();
}

// "saturated": [...] naming the day's totals that passed the 32-bit range, when any did.
void WriteSaturated(CJsonWriter& json, const CValues& values) {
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

void WriteJson(std::ostream& out, const CReport& report) {
    CJsonWriter json(out);
    json.BeginObject().Key("days").BeginArray();
    for (const CListedDay& day : report.listed) {
        json.BeginObject().Key("day").Value(day.strName);
        if (!day.pRow) {
            json.Key("missing").Value(true).EndObject();
            continue;
        }
        json.Key("values");
        WriteValues(json, day.pRow->values, day.body);
        WriteSaturated(json, day.pRow->values);
        json.Key("intake_marks").BeginArray();
        for (const CIntakeLevel level : day.pRow->intakeLevels)
            json.Value(LEVEL_NAMES[static_cast<int>(level)]);
        json.EndArray();
        if (day.pDetails)
            WriteDetailTotalsJson(json, day.pDetails->totals);
        json.EndObject();
    }
    json.EndArray().Key("missing").BeginArray();
    for (const CDiaryDate& date : report.coverage.missing)
        json.Value(FormatIsoDate(date));
    json.EndArray();
    if (const CReportSummary* summary = report.pSummary) {
        json.Key("average");
        WriteValues(json, summary->average);
        json.Key("lowest");
        WriteValues(json, summary->lowest);
        json.Key("highest");
        WriteValues(json, summary->highest);
        if (report.pDetails) {
            for (int k = 0; k < 3; ++k) {
                json.Key(std::string("details_") + SUMMARY_NAMES[k]);
                WriteSummaryJson(json, SummaryLine(*report.pDetails, k));
            }
        }
    }
    json.EndObject().Finish();
}

// With details each day's line goes on with its values: ">=" marks a total that some entries
// could not add to, "unknown" one that none could.
void WriteText(std::ostream& out, const CReport& report) {
    const auto line = [&out](const std::string& name, const CValues& values,
                             const CBodyColumns& body) {
        out << PrintableText(name) << ':';
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
            out << ' ' << ReportColumnKey(c) << '=' << (IsSaturatedTotal(c, values[c]) ? ">" : "")
                << FormatReportValue(c, values[c]);
        for (int c = 0; c < BODY_COLUMN_COUNT; ++c)
            out << ' ' << BODY_COLUMN_NAMES[c] << '=' << BodyCell(c, body[c]);
    };
    for (const CListedDay& day : report.listed) {
        if (!day.pRow) {
            out << PrintableText(day.strName) << ": missing\n";
            continue;
        }
        line(day.strName, day.pRow->values, day.body);
        if (day.pDetails)
            out << ' ' << DetailTotalsKeyText(day.pDetails->totals);
        out << '\n';
    }
    if (const CReportSummary* summary = report.pSummary) {
        const CValues* values[3] = {&summary->average, &summary->lowest, &summary->highest};
        for (int k = 0; k < 3; ++k) {
            line(SUMMARY_NAMES[k], *values[k], {});
            if (report.pDetails) {
                for (int d = 0; d < DETAIL_COUNT; ++d) {
                    const std::optional<double> value = SummaryLine(*report.pDetails, k)[d];
                    out << ' ' << GetDetailInfo(d).pszKey << '='
                        << (value ? FormatDetailAmount(*value) : "unknown");
                }
            }
            out << '\n';
        }
    }
    if (!report.coverage.missing.empty())
        out << ReportCoverageText(report.coverage) << '\n';
}

// The days of the command line, or of the range of --from/--to or --last.
std::vector<CDayArgument> ReportedDays(const CCommandLine& line) {
    const std::vector<CDiaryDate> range =
        ResolveDayRange(line.Value("--from"), line.Value("--to"), line.Value("--last"));
    std::vector<CDayArgument> days;
    if (range.empty()) {
        line.ExpectCount(1, SIZE_MAX);
        for (size_t i = 0; i < line.Count(); ++i)
            days.push_back(ResolveDayArgument(line.At(i)));
        return days;
    }
    if (line.Count() > 0)
        throw CUsageError("days are given either by name or as a range");
    for (const CDiaryDate& date : range)
        days.push_back({DiaryDayPath(date), date});
    return days;
}

// Whether the dated days asked for fall in more than one year.
bool SpansYears(const std::vector<CDayArgument>& days) {
    std::optional<int> year;
    for (const CDayArgument& day : days) {
        if (!day.date)
            continue;
        if (year && *year != day.date->nYear)
            return true;
        year = day.date->nYear;
    }
    return false;
}

bool IsMissingDiaryDay(const CDayArgument& day) {
    std::error_code ec;
    return day.date && !std::filesystem::exists(day.strPath, ec);
}

} // namespace

// A day that cannot be read is named on standard error and left out, as is a diary day without a
// file from the averages; the status is 1 at the end when any day could not be read or none was
// there to summarise.
void RunReportCommand(const CCommandLine& line, std::ostream& out) {
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");
    if (line.Value("-o") == STANDARD_STREAM && (line.Has("--json") || line.Has("--csv")))
        throw CUsageError("-o - and the table would both write to standard output");
    const QPageSize::PageSizeId paper = PaperOption(line.Value("--paper"));
    const std::vector<CDayArgument> days = ReportedDays(line);

    if (const std::optional<std::string> pdf = line.Value("-o"); pdf && *pdf != STANDARD_STREAM) {
        std::vector<std::string> paths;
        for (const CDayArgument& day : days)
            paths.push_back(day.strPath);
        RefuseOutputOverInputs(*pdf, paths);
    }
    // Without a stored caloric need the intakes are those the caloric need dialog starts from.
    const CNutrients reference = GetRecommendedIntake(Profile(), [] { return true; });
    const CPreferredIntakes preferred = ReadPreferredIntakes(Profile());
    const CPersonalFoodScope scope;
    std::vector<CReportRow> rows;
    rows.reserve(days.size());
    const bool withDetails = line.Has("--details");
    std::vector<CDetailReportRow> detailRows;
    detailRows.reserve(days.size());
    CReport report;
    // A range also gets the energy chart of its days.
    std::vector<CDiaryDay> charted;
    const bool range = line.Count() == 0;
    const std::optional<CBodyData> body = ReadBodyDataForReport("report");
    bool skipped = false;
    for (const CDayArgument& day : days) {
        CDiaryDay& diaryDay = charted.emplace_back();
        diaryDay.date = day.date.value_or(CDiaryDate());
        if (IsMissingDiaryDay(day)) {
            report.listed.push_back({DayArgumentName(day), nullptr, nullptr, {}});
            report.coverage.missing.push_back(*day.date);
            continue;
        }
        CPlnDoc doc;
        const CDayFileResult loaded = LoadDayArgument(day, doc);
        if (!loaded.bOk) {
            std::cerr << "mealwise-cli report: skipped " << PrintableText(day.strPath) << ": "
                      << PrintableText(loaded.strMessage) << "\n";
            diaryDay.state = CDiaryDayState::Unreadable;
            skipped = true;
            continue;
        }
        diaryDay.state = CDiaryDayState::Present;
        diaryDay.totals = doc.GetDayNutrients();
        rows.push_back(MakeReportRow(DayArgumentName(day), CDayEditor(doc), reference, preferred));
        if (withDetails)
            detailRows.push_back(MakeDetailReportRow(rows.back().strName, doc));
        report.listed.push_back(
            {rows.back().strName, &rows.back(), withDetails ? &detailRows.back() : nullptr,
             body && day.date ? BodyColumnsOf(*body, *day.date) : CBodyColumns()});
    }
    report.coverage.nReported = rows.size();
    report.coverage.nAsked = days.size();
    report.coverage.bWithYear = SpansYears(days);
    const bool missing = !report.coverage.missing.empty();
    const CReportSummary summary = SummarizeReport(rows);
    const CDetailSummary detailSummary = SummarizeDetails(detailRows);
    if (withDetails)
        report.pDetails = &detailSummary;
    // Without any day to summarise there are no summary rows; named files alone that could not
    // be read give nothing at all to list.
    if (rows.empty() && !missing)
        throw CInputError("no day could be read, so there is nothing to report");
    const bool nothingThere = rows.empty();
    if (!nothingThere)
        report.pSummary = &summary;
    const std::optional<std::string> pdf = line.Value("-o");
    if (pdf && !nothingThere) {
        const CTrendSeries trends = MakeTrendSeries(std::move(charted), reference, preferred);
        WriteReportPdf(*pdf, paper, rows, summary, report.coverage, range ? &trends : nullptr,
                       withDetails ? &detailRows : nullptr);
    }
    if (line.Has("--json"))
        WriteJson(out, report);
    else if (line.Has("--csv"))
        WriteCsv(out, report);
    else if (!pdf)
        WriteText(out, report);
    if (skipped)
        throw CInputError("some days could not be read");
    if (nothingThere)
        throw CInputError("none of the days has a file");
}
