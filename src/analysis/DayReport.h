// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/IntakeRange.h"
#include "core/DayEditor.h"
#include "core/DiaryDate.h"
#include "settings/PreferredIntakes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Columns of the report over several days, one row a day.
enum ReportColumn {
    REPORT_WEIGHT,
    REPORT_ENERGY,
    REPORT_PROTEIN,
    REPORT_CARBOHYDRATE,
    REPORT_FAT,
    REPORT_FAT_SHARE,
    REPORT_PROTEIN_SHARE,
    REPORT_CARBOHYDRATE_SHARE,
    REPORT_ENERGY_INTAKE, // percent of the reference intake, then protein, carbohydrate, fat
    REPORT_PROTEIN_INTAKE,
    REPORT_CARBOHYDRATE_INTAKE,
    REPORT_FAT_INTAKE,
    REPORT_SERVINGS_FIRST, // the six pyramid groups, fats and sweets with the day's fat term
    REPORT_COLUMN_COUNT = REPORT_SERVINGS_FIRST + 6
};

constexpr int REPORT_INTAKE_COUNT = 4; // energy, protein, carbohydrate, total fat

// Names of the columns for JSON and CSV.
const char* ReportColumnKey(int column);
// A value as the report shows it: servings and averages with one decimal, the rest whole.
std::string FormatReportValue(int column, double value);

struct CReportRow {
    std::string strName;
    std::array<double, REPORT_COLUMN_COUNT> values{};
    // Where energy, protein, carbohydrate and fat lie against the preferred ranges.
    std::array<CIntakeLevel, REPORT_INTAKE_COUNT> intakeLevels{};
};

struct CReportSummary {
    std::array<double, REPORT_COLUMN_COUNT> average{};
    std::array<double, REPORT_COLUMN_COUNT> lowest{};
    std::array<double, REPORT_COLUMN_COUNT> highest{};
};

// The editor's day: its totals, calorie shares, percent of each reference intake and pyramid
// servings.
CReportRow MakeReportRow(std::string name, const CDayEditor& day,
                         const CNutrients& referenceIntakes, const CPreferredIntakes& preferred);
// Average, lowest and highest of every column over the rows; all 0 without rows.
CReportSummary SummarizeReport(const std::vector<CReportRow>& rows);

// Which days a report covers: the days it reports, out of the days asked for, and the diary
// dates among those that have no file.
struct CReportCoverage {
    size_t nReported = 0;
    size_t nAsked = 0;
    std::vector<CDiaryDate> missing;
    // The dates are named with their year when the days asked for span more than one.
    bool bWithYear = false;
};

// "7 days", or "5 of 7 days; no entries on 12-25, 12-26"; at most `listed` dates are named, the
// rest counted ("12-25 and 3 more").
std::string ReportCoverageText(const CReportCoverage& coverage, size_t listed = SIZE_MAX);
// A missing date as the coverage names it: "12-25", or "2026-12-25" with its year.
std::string CoverageDateText(const CDiaryDate& date, bool withYear);
