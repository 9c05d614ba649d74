// SPDX-License-Identifier: MIT
#include "analysis/DayReport.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

// Turns each day into a row of numbers, reduces the rows to average, lowest and highest, and
// writes values and day coverage as text. ReportColumn is the shared index: the keys, a row's
// values and the summary arrays all follow its order, so a change to the enum must be carried
// through each of them.
constexpr uint16_t IDS_REPORT_DAYS = 25001;         // "%1 days"
constexpr uint16_t IDS_REPORT_SOME_DAYS = 28100;    // "%1 of %2 days; no entries on %3"
constexpr uint16_t IDS_REPORT_MORE_MISSING = 28101; // "%1 and %2 more"

// In ReportColumn order. A key left out at the end would compile and leave a null pointer.
const char* const COLUMN_KEYS[REPORT_COLUMN_COUNT] = {
    "weight",
    "energy",
    "protein",
    "carbohydrate",
    "fat",
    "fat_percent",
    "protein_percent",
    "carbohydrate_percent",
    "energy_intake_percent",
    "protein_intake_percent",
    "carbohydrate_intake_percent",
    "fat_intake_percent",
    "servings_fats_sweets",
    "servings_milk",
    "servings_meat",
    "servings_vegetable",
    "servings_fruit",
    "servings_bread",
};

} // namespace

const char* ReportColumnKey(int column) {
    return COLUMN_KEYS[column];
}

std::string FormatReportValue(int column, double value) {
    std::ostringstream text;
    // Servings keep their decimal even when whole, so 2 gives "2.0"; in other columns 52 gives
    // "52" and 52.3 gives "52.3".
    const bool fraction = column >= REPORT_SERVINGS_FIRST || value != std::floor(value);
    text << std::fixed << std::setprecision(fraction ? 1 : 0) << value;
    return text.str();
}

CReportRow MakeReportRow(std::string name, const CDayEditor& day,
                         const CNutrients& referenceIntakes, const CPreferredIntakes& preferred) {
    CReportRow row;
    row.strName = std::move(name);
    const CNutrients totals = day.GetDayTotals();
    // Copies by position, so the nutrient indices must run in the same order as the columns from
    // REPORT_WEIGHT on.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        row.values[REPORT_WEIGHT + i] = totals[i];
    row.values[REPORT_FAT_SHARE] = totals.FatPercent();
    row.values[REPORT_PROTEIN_SHARE] = totals.ProteinPercent();
    row.values[REPORT_CARBOHYDRATE_SHARE] = totals.CarbohydratePercent();
    for (int k = 0; k < REPORT_INTAKE_COUNT; ++k) {
        // The four intake columns follow the nutrients from NUTRIENT_ENERGY on, so `k` steps
        // through both together.
        const int nutrient = NUTRIENT_ENERGY + k;
        row.values[REPORT_ENERGY_INTAKE + k] =
            IntakePercent(totals[nutrient], referenceIntakes[nutrient]);
        // The level is judged by the amount against the preferred range, independently of the
        // percentage of the reference intake above.
        row.intakeLevels[k] =
            IntakeLevelOf(totals[nutrient], preferred.from[nutrient], preferred.to[nutrient]);
    }
    const CPyramidServings servings = WithFatServings(day.GetDayServings(), totals[NUTRIENT_FAT]);
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        row.values[REPORT_SERVINGS_FIRST + g] = servings[g];
    return row;
}

CReportSummary SummarizeReport(const std::vector<CReportRow>& rows) {
    CReportSummary summary;
    // Returning here leaves the zeros in place and avoids front() on an empty vector and a
    // division by zero.
    if (rows.empty())
        return summary;
    // Seeded from a real row, since starting at 0 would make 0 the lowest of any positive values.
    summary.lowest = rows.front().values;
    summary.highest = rows.front().values;
    for (const CReportRow& row : rows) {
        for (int c = 0; c < REPORT_COLUMN_COUNT; ++c) {
            // Holds the sum until the division after the loop: 1800 and 2200 add up to 4000, then
            // become 2000.
            summary.average[c] += row.values[c];
            summary.lowest[c] = std::min(summary.lowest[c], row.values[c]);
            summary.highest[c] = std::max(summary.highest[c], row.values[c]);
        }
    }
    for (double& value : summary.average)
        value /= static_cast<double>(rows.size());
    return summary;
}

std::string CoverageDateText(const CDiaryDate& date, bool withYear) {
    const std::string iso = FormatIsoDate(date);
    // Skips the four year digits and the hyphen: "2026-12-25" becomes "12-25".
    return withYear ? iso : iso.substr(5);
}

std::string ReportCoverageText(const CReportCoverage& coverage, size_t listed) {
    if (coverage.missing.empty())
        return FormatString(IDS_REPORT_DAYS, {std::to_string(coverage.nReported)});
    std::string dates;
    // The cap also covers the default SIZE_MAX, which names every date. With four missing and
    // `listed` at 1, one is named and three are counted.
    const size_t named = std::min(listed, coverage.missing.size());
    for (size_t k = 0; k < named; ++k)
        dates += (k ? ", " : "") + CoverageDateText(coverage.missing[k], coverage.bWithYear);
    if (named < coverage.missing.size())
        dates = FormatString(IDS_REPORT_MORE_MISSING,
                             {dates, std::to_string(coverage.missing.size() - named)});
    return FormatString(IDS_REPORT_SOME_DAYS, {std::to_string(coverage.nReported),
                                               std::to_string(coverage.nAsked), dates});
}
