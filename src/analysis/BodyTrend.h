// SPDX-License-Identifier: MIT
#pragma once

#include "core/BodyLog.h"
#include "settings/BodySettings.h"

#include <cstdint>
#include <optional>
#include <vector>

class CProfileStore;

// Each day's trend moves a tenth of the way from the day before's trend to that day's weight.
constexpr double BODY_TREND_SMOOTHING = 0.1;
// Energy stored in a kilogram and in a pound of body weight, kcal.
constexpr int32_t KCAL_PER_KILOGRAM = 7700;
constexpr int32_t KCAL_PER_POUND = 3500;
// A suggested intake never goes below this, kcal a day.
constexpr int32_t SUGGESTED_ENERGY_MIN = 1200;

// Energy an exercise burns: minutes x whole pounds x the activity's factor / 1100, in 32-bit
// integers with truncating division.
int32_t ExerciseKcal(int minutes, int32_t wholePounds, int activity);

// `kilograms` in `unit`.
double WeightInUnit(double kilograms, EWeightUnit unit);
// Half away from zero to two decimals, as weights and trends are shown.
double RoundToHundredths(double value);

// The weights of the log by date and their trend, in kilograms in double precision. The trend
// starts at the first weight ever logged; days without a weight carry the day before's trend.
class CBodyHistory {
public:
    explicit CBodyHistory(const std::vector<CBodyEntry>& entries);

    std::optional<CBodyWeight> GetWeight(const CDiaryDate& date) const;
    // The date's weight, else the latest before it.
    std::optional<CBodyWeight> GetWeightOnOrBefore(const CDiaryDate& date) const;
    // None before the first weight.
    std::optional<double> GetTrend(const CDiaryDate& date) const;
    // Trend on the date less trend 7 days before; none while either is none.
    std::optional<double> GetWeeklyRate(const CDiaryDate& date) const;
    bool IsEmpty() const { return m_weights.empty(); }

private:
    struct CDated {
        CDiaryDate date;
        CBodyWeight weight;
    };
    std::vector<CDated> m_weights; // by date, one a date
    int64_t m_nFirstDay = 0;
    std::vector<double> m_trend; // from the first weight's day to the last's
};

struct CExerciseBurn {
    int nActivity = 0;
    int nMinutes = 0;
    std::optional<int32_t> kcal; // none without any weight to reckon with
};

// A day of the log as it is shown and reported.
struct CBodyDay {
    CDiaryDate date;
    std::optional<CBodyWeight> weight;
    std::optional<double> trendKg;
    std::optional<int32_t> fatTenths;
    int32_t nWaterMl = 0;
    std::vector<CExerciseBurn> exercise;
    std::optional<int32_t> burned; // the day's exercise together; none when an entry has none
};

// The `count` days from `first` on. Exercise burns at the date's weight, else the latest before
// it, else `fallbackPounds` (the caloric-equivalence weight), else nothing can be told.
std::vector<CBodyDay> SummarizeBodyDays(const CBodyLog& log, const CBodyHistory& history,
                                        const CDiaryDate& first, int count,
                                        std::optional<int32_t> fallbackPounds);

// The inputs of the reference energy, as the caloric need dialog stores them.
struct CEnergyProfile {
    int16_t nAge = 0; // 0 while the caloric need was never confirmed
    int16_t nActivity = 0;
    int16_t nCondition = 0;
};

// "Caloric Need" "Age" and "Activity" and "Recommended Weight" "Sex", as the stored reference
// intake reads them.
CEnergyProfile ReadEnergyProfile(const CProfileStore& store);

// The reference energy at `trendKg` in whole pounds held to 100 to 300, less (or, for a goal
// above the trend, plus) the pace's daily energy, never below SUGGESTED_ENERGY_MIN; none without
// an age.
std::optional<int32_t> SuggestedEnergy(const CBodyGoal& goal, double trendKg,
                                       const CEnergyProfile& profile);

// Where the goal stands on `today`: the suggested energy, the date it is reached at the chosen
// pace, and at the trend's weekly rate (none when the trend stands or moves away from it).
// Distances and rates count in hundredths of the pace's unit, as they are shown.
struct CGoalOutlook {
    std::optional<int32_t> energy;
    std::optional<CDiaryDate> reachDate;
    std::optional<CDiaryDate> projectedDate;
};

CGoalOutlook ComputeGoalOutlook(const CBodyGoal& goal, const CBodyHistory& history,
                                const CDiaryDate& today, const CEnergyProfile& profile);
