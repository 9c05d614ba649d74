// SPDX-License-Identifier: MIT
#include "analysis/TrendSeries.h"

namespace {

// Averages a run of diary days as a whole and week by week. MakeTrendSeries takes over the days
// and calls AverageOf for the full run and for each stretch between Mondays. AverageOf needs at
// least one day, which the early return for an empty run ensures.
constexpr int MONDAY = 0;

CTrendAverage AverageOf(std::vector<CDiaryDay>::const_iterator begin,
                        std::vector<CDiaryDay>::const_iterator end) {
    CTrendAverage average;
    average.first = begin->date;
    average.last = (end - 1)->date;
    for (auto day = begin; day != end; ++day) {
        if (day->state != CDiaryDayState::Present)
            continue;
        ++average.nDays;
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            average.values[i] += day->totals[i];
    }
    // Sums become averages over the counted days only; with none they stay 0 instead of dividing
    // by zero.
    for (double& value : average.values)
        value = average.nDays == 0 ? 0.0 : value / average.nDays;
    return average;
}

} // namespace

CTrendSeries MakeTrendSeries(std::vector<CDiaryDay> days, const CNutrients& reference,
                             const CPreferredIntakes& preferred) {
    CTrendSeries series{std::move(days), reference, preferred, {}, {}};
    // Refers to the series' own days, since the parameter has been moved from.
    const auto& shown = series.days;
    if (shown.empty())
        return series;
    series.average = AverageOf(shown.begin(), shown.end());
    auto weekStart = shown.begin();
    // Starts at the second day, so a run that begins on a Monday does not produce an empty first
    // week.
    for (auto day = shown.begin() + 1; day != shown.end(); ++day) {
        if (Weekday(day->date) == MONDAY) {
            series.weeks.push_back(AverageOf(weekStart, day));
            weekStart = day;
        }
    }
    // The last week has no Monday after it to close it.
    series.weeks.push_back(AverageOf(weekStart, shown.end()));
    return series;
}

CIntakeLevel EnergyLevelOf(const CDiaryDay& day, const CPreferredIntakes& preferred) {
    return IntakeLevelOf(day.totals[NUTRIENT_ENERGY], preferred.from[NUTRIENT_ENERGY],
                         preferred.to[NUTRIENT_ENERGY]);
}
