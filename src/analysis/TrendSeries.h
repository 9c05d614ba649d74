// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/DiaryDays.h"
#include "analysis/IntakeRange.h"
#include "settings/PreferredIntakes.h"

#include <array>
#include <vector>

// The average of a stretch of days over the days that have a file; days without one, or whose
// file cannot be read, are left out, and a day with no entries counts as 0.
struct CTrendAverage {
    CDiaryDate first;
    CDiaryDate last;
    int nDays = 0;
    std::array<double, NUTRIENT_COUNT> values{}; // 0 when no day counts
};

// The days a trends chart shows, in date order, with what it compares them against.
struct CTrendSeries {
    std::vector<CDiaryDay> days;
    CNutrients reference;             // the reference daily intakes
    CPreferredIntakes preferred;      // the preferred ranges
    CTrendAverage average;            // of all the days shown
    std::vector<CTrendAverage> weeks; // Monday to Sunday, cut to the days shown
};

CTrendSeries MakeTrendSeries(std::vector<CDiaryDay> days, const CNutrients& reference,
                             const CPreferredIntakes& preferred);

// Where a day's energy lies against the preferred energy range: the colour of its bar.
CIntakeLevel EnergyLevelOf(const CDiaryDay& day, const CPreferredIntakes& preferred);
