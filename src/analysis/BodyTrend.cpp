// SPDX-License-Identifier: MIT
#include "analysis/BodyTrend.h"

#include "core/CaloricEquivalence.h"
#include "core/ReferenceIntake.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Builds a smoothed daily weight trend from logged weights and derives day summaries, a suggested
// energy and goal dates from it. CBodyHistory does all its work in the constructor, and its
// getters only read the result, so a history must be built anew when the log changes.
// SummarizeBodyDays joins a history with the other log entries, while ComputeGoalOutlook feeds the
// trend to SuggestedEnergy and compares it with the goal. Weights stay in kilograms until a
// comparison needs whole hundredths of the chosen unit.
constexpr int32_t EXERCISE_DIVISOR = 1100;
constexpr int DAYS_A_WEEK = 7;

// Hundredths of `kilograms` in `unit`, as shown.
int64_t ShownHundredths(double kilograms, EWeightUnit unit) {
    // Whole hundredths let goal and trend be compared for equality without floating-point noise:
    // 70.456 kg becomes 7046.
    return std::llround(WeightInUnit(kilograms, unit) * 100);
}

// Rounds up to whole days, so a part of a day counts as one: 250 at 100 a week gives (1750 + 99) /
// 100 = 18. Takes a distance without sign and a `perWeek` above zero.
int64_t DaysToCover(int64_t distance, int64_t perWeek) {
    return (distance * DAYS_A_WEEK + perWeek - 1) / perWeek;
}

} // namespace

int32_t ExerciseKcal(int minutes, int32_t wholePounds, int activity) {
    // Dividing last truncates just once: 30 minutes at 150 pounds with a factor of 5 is 22500 /
    // 1100 = 20.
    return minutes * wholePounds * ActivityFactor(activity) / EXERCISE_DIVISOR;
}

double WeightInUnit(double kilograms, EWeightUnit unit) {
    return unit == EWeightUnit::Kilograms ? kilograms : kilograms / KILOGRAMS_PER_POUND;
}

double RoundToHundredths(double value) {
    return std::round(value * 100) / 100;
}

CBodyHistory::CBodyHistory(const std::vector<CBodyEntry>& entries) {
    // The map sorts by date and keeps one weight a date; a later entry for the same date replaces
    // the earlier one.
    std::map<CDiaryDate, CBodyWeight> weights;
    for (const CBodyEntry& entry : entries) {
        if (entry.eKind == EBodyKind::Weight)
            weights[entry.date] = entry.weight;
    }
    for (const auto& [date, weight] : weights)
        m_weights.push_back({date, weight});
    // front() and back() below need a weight. With none, `m_trend` stays empty and the getters
    // return none.
    if (m_weights.empty())
        return;
    m_nFirstDay = DayNumber(m_weights.front().date);
    // One element a calendar day with both ends counted, so weights on days 10 and 12 give three.
    m_trend.resize(static_cast<size_t>(DayNumber(m_weights.back().date) - m_nFirstDay + 1));
    // Starting at the first weight makes the first day's step zero, so the trend begins exactly
    // there.
    double trend = m_weights.front().weight.Kilograms();
    size_t next = 0;
    for (size_t day = 0; day < m_trend.size(); ++day) {
        // `next` moves on only when its day comes up. The last trend day is the last weight's day,
        // so `next` passes the end only after the final test. After 80 kg, a weight of 81 the next
        // day gives 80.1.
        if (DayNumber(m_weights[next].date) - m_nFirstDay == static_cast<int64_t>(day))
            trend += BODY_TREND_SMOOTHING * (m_weights[next++].weight.Kilograms() - trend);
        m_trend[day] = trend;
    }
}

std::optional<CBodyWeight> CBodyHistory::GetWeight(const CDiaryDate& date) const {
    const std::optional<CBodyWeight> latest = GetWeightOnOrBefore(date);
    if (!latest)
        return std::nullopt;
    // A weight was found on or before the date, so this iterator is past begin() and std::prev is
    // valid.
    const auto it =
        std::upper_bound(m_weights.begin(), m_weights.end(), date,
                         [](const CDiaryDate& d, const CDated& w) { return d < w.date; });
    return std::prev(it)->date == date ? latest : std::nullopt;
}

std::optional<CBodyWeight> CBodyHistory::GetWeightOnOrBefore(const CDiaryDate& date) const {
    // Finds the first weight after the date; the one before it is the latest that counts, and
    // begin() means there is none.
    const auto it =
        std::upper_bound(m_weights.begin(), m_weights.end(), date,
                         [](const CDiaryDate& d, const CDated& w) { return d < w.date; });
    if (it == m_weights.begin())
        return std::nullopt;
    return std::prev(it)->weight;
}

std::optional<double> CBodyHistory::GetTrend(const CDiaryDate& date) const {
    const int64_t day = DayNumber(date) - m_nFirstDay;
    if (m_trend.empty() || day < 0)
        return std::nullopt;
    // Dates after the last weight take the last trend value.
    return m_trend[static_cast<size_t>(std::min<int64_t>(day, std::ssize(m_trend) - 1))];
}

std::optional<double> CBodyHistory::GetWeeklyRate(const CDiaryDate& date) const {
    const std::optional<double> now = GetTrend(date);
    // The difference is signed, negative while weight falls. From 7 days after the last weight on,
    // both ends read the same value and the rate is 0.
    const std::optional<double> before = GetTrend(AddDays(date, -DAYS_A_WEEK));
    if (!now || !before)
        return std::nullopt;
    return *now - *before;
}

std::vector<CBodyDay> SummarizeBodyDays(const CBodyLog& log, const CBodyHistory& history,
                                        const CDiaryDate& first, int count,
                                        std::optional<int32_t> fallbackPounds) {
    std::vector<CBodyDay> days(static_cast<size_t>(std::max(count, 0)));
    std::map<CDiaryDate, size_t> index;
    for (size_t k = 0; k < days.size(); ++k) {
        CBodyDay& day = days[k];
        day.date = AddDays(first, static_cast<int64_t>(k));
        day.weight = history.GetWeight(day.date);
        day.trendKg = history.GetTrend(day.date);
        // A known zero, so a day without exercise shows 0 burned and not none.
        day.burned = 0;
        index[day.date] = k;
    }
    for (const CBodyEntry& entry : log.GetEntries()) {
        // Entries may come in any order; those outside the asked days are skipped.
        const auto found = index.find(entry.date);
        if (found == index.end())
            continue;
        CBodyDay& day = days[found->second];
        if (entry.eKind == EBodyKind::Fat)
            day.fatTenths = entry.nFatTenths;
        else if (entry.eKind == EBodyKind::Water)
            day.nWaterMl = entry.nWaterMl;
        if (entry.eKind != EBodyKind::Exercise)
            continue;
        const std::optional<CBodyWeight> weight = history.GetWeightOnOrBefore(entry.date);
        const std::optional<int32_t> pounds = weight ? weight->WholePounds() : fallbackPounds;
        CExerciseBurn& burn = day.exercise.emplace_back();
        burn.nActivity = entry.nActivity;
        burn.nMinutes = entry.nMinutes;
        if (pounds)
            burn.kcal = ExerciseKcal(entry.nMinutes, *pounds, entry.nActivity);
        // Once one entry has no kcal the day's sum stays none, even if later entries have theirs.
        day.burned =
            day.burned && burn.kcal ? std::optional(*day.burned + *burn.kcal) : std::nullopt;
    }
    return days;
}

CEnergyProfile ReadEnergyProfile(const CProfileStore& store) {
    return {store.Get(EProfileInt::CaloricNeedAge), store.Get(EProfileInt::CaloricNeedActivity),
            store.Get(EProfileInt::DesirableWeightSex)};
}

std::optional<int32_t> SuggestedEnergy(const CBodyGoal& goal, double trendKg,
                                       const CEnergyProfile& profile) {
    if (profile.nAge <= 0)
        return std::nullopt;
    // Half a pound rounds up: 154.5 becomes 155.
    const int64_t pounds =
        std::llround(std::floor(WeightInUnit(trendKg, EWeightUnit::Pounds) + 0.5));
    // Clamping in 64 bits before the cast keeps the value within int16_t.
    const auto weight =
        static_cast<int16_t>(std::clamp<int64_t>(pounds, INTAKE_WEIGHT_MIN, INTAKE_WEIGHT_MAX));
    const int32_t reference = ComputeRecommendedIntake(profile.nAge, weight, profile.nActivity,
                                                       profile.nCondition)[NUTRIENT_ENERGY];
    // Hundredths of a kilogram or pound a week, so the daily energy is exact for every pace.
    const int32_t perUnit =
        goal.pace.eUnit == EWeightUnit::Kilograms ? KCAL_PER_KILOGRAM : KCAL_PER_POUND;
    // A hundredth a week is 11 kcal a day for kilograms and 5 for pounds, so nothing is truncated:
    // 50 hundredths of a kilogram give 385000 / 700 = 550.
    const int32_t daily = goal.pace.nHundredths * perUnit / (100 * DAYS_A_WEEK);
    const int64_t trend = ShownHundredths(trendKg, goal.pace.eUnit);
    const int64_t target = ShownHundredths(goal.weight.Kilograms(), goal.pace.eUnit);
    const int32_t change = target < trend ? -daily : target > trend ? daily : 0;
    // The floor applies after the pace: 1600 - 550 = 1050 becomes 1200.
    return std::max(reference + change, SUGGESTED_ENERGY_MIN);
}

CGoalOutlook ComputeGoalOutlook(const CBodyGoal& goal, const CBodyHistory& history,
                                const CDiaryDate& today, const CEnergyProfile& profile) {
    CGoalOutlook outlook;
    const std::optional<double> trend = history.GetTrend(today);
    if (!trend)
        return outlook;
    outlook.energy = SuggestedEnergy(goal, *trend, profile);
    const EWeightUnit unit = goal.pace.eUnit;
    const int64_t distance =
        ShownHundredths(goal.weight.Kilograms(), unit) - ShownHundredths(*trend, unit);
    // Equal as shown means reached, so both dates are today and no rate is needed.
    if (distance == 0) {
        outlook.reachDate = outlook.projectedDate = today;
        return outlook;
    }
    outlook.reachDate = AddDays(today, DaysToCover(std::llabs(distance), goal.pace.nHundredths));
    if (const std::optional<double> rate = history.GetWeeklyRate(today)) {
        const int64_t perWeek = ShownHundredths(*rate, unit);
        // The rate must survive rounding, as it is divided by, and must point towards the goal. A
        // distance of -200 at -30 a week takes (1400 + 29) / 30 = 47 days.
        if (perWeek != 0 && (perWeek < 0) == (distance < 0))
            outlook.projectedDate =
                AddDays(today, DaysToCover(std::llabs(distance), std::llabs(perWeek)));
    }
    return outlook;
}
