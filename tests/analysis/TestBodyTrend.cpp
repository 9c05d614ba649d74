// SPDX-License-Identifier: MIT
#include "analysis/BodyTrend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The parse result is dereferenced unchecked, so the text must be a well-formed ISO date.
CDiaryDate Date(const char* text) {
    return *ParseIsoDate(text);
}

// Weights are given in hundredths of a pound: 19000 stands for 190 lb.
CBodyEntry Pounds(const char* date, int32_t hundredths) {
    return WeightEntry(Date(date), {hundredths, EWeightUnit::Pounds});
}

// One row of the burn table. The activity is an index, not a factor; index 0 multiplies by 67 and
// index 3 by 148, as the expected results show.
struct CBurnCase {
    int nMinutes;
    int32_t nPounds;
    int nActivity;
    int32_t nKcal;
};

class ExerciseKcalTest : public testing::TestWithParam<CBurnCase> {};

// The expected values hold only if the whole product is formed before the one division. 60 x 150 x
// 148 = 1332000, / 1100 = 1210.9, gives 1210, and a burn below one kcal, as in the one-minute
// case, gives 0.
TEST_P(ExerciseKcalTest, TruncatesTheIntegerProduct) {
    const CBurnCase& c = GetParam();
    EXPECT_EQ(ExerciseKcal(c.nMinutes, c.nPounds, c.nActivity), c.nKcal);
}

// 30 x 180 x 67 = 361800, / 1100 = 328.9; the largest product of the limits still fits 32 bits.
INSTANTIATE_TEST_SUITE_P(Burns, ExerciseKcalTest,
                         testing::Values(CBurnCase{30, 180, 0, 328}, CBurnCase{1, 50, 8, 0},
                                         CBurnCase{60, 150, 3, 1210},
                                         CBurnCase{1440, 700, 3, 135621}));

// Each new weight moves the trend a tenth of the way towards itself. In pounds: 200, then 200 +
// 0.1 x (190 - 200) = 199, then 199 + 0.1 x (210 - 199) = 200.1. The step to 5 March is a single
// one although three days lie between the weights, so smoothing goes by entry and not by calendar
// day.
TEST(BodyHistory, TrendStartsAtTheFirstWeightAndCarriesOverGaps) {
    const CBodyHistory history(
        {Pounds("2026-03-01", 20000), Pounds("2026-03-02", 19000), Pounds("2026-03-05", 21000)});
    const double first = 200 * KILOGRAMS_PER_POUND;
    const double second = first + 0.1 * (190 * KILOGRAMS_PER_POUND - first);
    const double third = second + 0.1 * (210 * KILOGRAMS_PER_POUND - second);
    // Before the first weight there is no trend at all, which the empty result tells apart from a
    // trend of zero.
    EXPECT_FALSE(history.GetTrend(Date("2026-02-28")));
    EXPECT_DOUBLE_EQ(*history.GetTrend(Date("2026-03-01")), first);
    EXPECT_DOUBLE_EQ(*history.GetTrend(Date("2026-03-04")), second);
    EXPECT_DOUBLE_EQ(*history.GetTrend(Date("2026-03-05")), third);
    EXPECT_DOUBLE_EQ(*history.GetTrend(Date("2027-01-01")), third);
    // The weekly rate needs a trend seven days earlier. For 7 March that is 28 February, before
    // the first weight; for 9 March it is 2 March, where the trend was the second value.
    EXPECT_FALSE(history.GetWeeklyRate(Date("2026-03-07")));
    EXPECT_DOUBLE_EQ(*history.GetWeeklyRate(Date("2026-03-09")), third - second);
    // An exact lookup finds nothing on a day without an entry, while the look-back finds the 190
    // lb of 2 March.
    EXPECT_FALSE(history.GetWeight(Date("2026-03-04")));
    EXPECT_EQ(history.GetWeightOnOrBefore(Date("2026-03-04"))->nHundredths, 19000);
}

// Three days tell apart an unknown burn, a burn of zero and a computed one. The log is filled
// before the history is built from its entries, and the summary then takes both.
TEST(BodyHistory, DaysBurnAtTheLatestWeightOrTheFallback) {
    CBodyLog log;
    log.Put(ExerciseEntry(Date("2026-03-01"), 0, 30));
    log.Put(Pounds("2026-03-02", 15049));
    log.Put(ExerciseEntry(Date("2026-03-03"), 0, 30));
    log.Put(ExerciseEntry(Date("2026-03-03"), 3, 10));
    log.Put(WaterEntry(Date("2026-03-03"), 750));
    log.Put(FatEntry(Date("2026-03-03"), 215));
    const CBodyHistory history(log.GetEntries());

    // The empty last argument means that no fallback weight is given, so exercise before the first
    // weight cannot be priced.
    const std::vector<CBodyDay> days = SummarizeBodyDays(log, history, Date("2026-03-01"), 3, {});
    ASSERT_EQ(days.size(), 3u);
    // The weight of 2 March is not applied backwards: on 1 March both the single exercise and the
    // sum of the day stay unknown.
    EXPECT_FALSE(days[0].exercise[0].kcal);
    EXPECT_FALSE(days[0].burned);
    // A day without exercise has burned a known 0, not an unknown amount.
    EXPECT_EQ(days[1].burned, 0);
    // 150.49 lb is 150 whole pounds: 30 x 150 x 67 / 1100 = 274, 10 x 150 x 148 / 1100 = 201.
    EXPECT_EQ(days[2].exercise[1].kcal, 201);
    EXPECT_EQ(days[2].burned, 274 + 201);
    EXPECT_EQ(days[2].nWaterMl, 750);
    EXPECT_EQ(days[2].fatTenths, 215);
    // No weight was entered on 3 March, so the day shows none, yet its trend is carried over from
    // 2 March.
    EXPECT_FALSE(days[2].weight);
    EXPECT_TRUE(days[2].trendKg);

    // With a fallback of 200 lb the same exercise on 1 March becomes computable: 30 x 200 x 67 /
    // 1100 = 365.
    EXPECT_EQ(SummarizeBodyDays(log, history, Date("2026-03-01"), 1, 200)[0].burned,
              30 * 200 * 67 / 1100);
}

struct CGoalCase {
    // Whole pounds, turned into kilograms in the test because the trend is passed in kilograms.
    int32_t nTrendPounds;
    // The weight to reach comes first, then the pace per week, both in hundredths and each with
    // its own unit, so that a case can mix pounds and kilograms.
    CBodyGoal goal;
    // Age comes first, then the activity level.
    CEnergyProfile profile;
    // Empty where no energy can be suggested, as in the case with age 0.
    std::optional<int32_t> energy;
};

class SuggestedEnergyTest : public testing::TestWithParam<CGoalCase> {};

// The side of the trend on which the goal lies decides the sign: a goal below subtracts the pace,
// one above adds it, and one equal to the trend leaves the reference energy unchanged whatever the
// pace. From 180 lb to 70 kg (154 lb) at 0.5 kg a week gives 2649 - 550 = 2099. The 120 lb case
// asks for 1100 kcal less a day and ends at the lower bound instead.
TEST_P(SuggestedEnergyTest, TakesThePaceFromTheReferenceEnergy) {
    const CGoalCase& c = GetParam();
    EXPECT_EQ(SuggestedEnergy(c.goal, c.nTrendPounds * KILOGRAMS_PER_POUND, c.profile), c.energy);
}

// At 180 lb, age 40, activity 5 the reference energy is 2649; 0.5 kg a week is 550 kcal a day,
// 1 lb 500. A trend of 350 lb counts as 300: N = 52650 and E = 5849 at age 40, activity 10.
INSTANTIATE_TEST_SUITE_P(
    Goals, SuggestedEnergyTest,
    testing::Values(CGoalCase{180,
                              {{7000, EWeightUnit::Kilograms}, {50, EWeightUnit::Kilograms}},
                              {40, 5, 0},
                              2649 - 550},
                    CGoalCase{180,
                              {{20000, EWeightUnit::Pounds}, {100, EWeightUnit::Pounds}},
                              {40, 5, 0},
                              2649 + 500},
                    CGoalCase{180,
                              {{18000, EWeightUnit::Pounds}, {200, EWeightUnit::Pounds}},
                              {40, 5, 0},
                              2649},
                    CGoalCase{350,
                              {{25000, EWeightUnit::Pounds}, {25, EWeightUnit::Kilograms}},
                              {40, 10, 0},
                              5849 - 275},
                    CGoalCase{120,
                              {{10000, EWeightUnit::Pounds}, {100, EWeightUnit::Kilograms}},
                              {65, 1, 1},
                              SUGGESTED_ENERGY_MIN},
                    CGoalCase{180,
                              {{17000, EWeightUnit::Pounds}, {100, EWeightUnit::Pounds}},
                              {0, 5, 0},
                              std::nullopt}));

// A trend of 200 lb falling 1 lb a week towards 190 lb at a pace of 2 lb: 35 days at the pace,
// 70 at the rate; rising, it never gets there.
TEST(BodyGoal, DatesFollowFromThePaceAndTheRate) {
    const CDiaryDate today = Date("2026-03-15");
    // A single weight gives a level trend of 200 lb. The pace alone yields a date, 10 lb / 2 lb =
    // 5 weeks, but a rate of zero gives nothing to project from.
    const CBodyHistory flat({Pounds("2026-01-01", 20000)});
    const CBodyGoal goal{{19000, EWeightUnit::Pounds}, {200, EWeightUnit::Pounds}};
    const CGoalOutlook standing = ComputeGoalOutlook(goal, flat, today, {40, 5, 0});
    EXPECT_EQ(standing.reachDate, AddDays(today, 35));
    EXPECT_FALSE(standing.projectedDate);
    // The reference energy at 200 lb: N = 26650, E = 2961.
    EXPECT_EQ(standing.energy, 2961 - 1000);

    // Weights that keep the trend exactly on a line: each day's weight lies ten steps ahead.
    std::vector<CBodyEntry> falling;
    const double perDay = 1.0 / 7;
    // Day 73 after 1 January is 15 March, so the last weight falls on today and the trend arrives
    // at 200 lb there.
    for (int day = 0; day <= 73; ++day) {
        const CDiaryDate date = AddDays(Date("2026-01-01"), day);
        const double trend = 200 + (73 - day) * perDay;
        // Seen from the new day's trend the weight lies nine steps below, because the previous
        // trend is one step higher: trend + perDay less a tenth of ten steps is the trend again.
        const double weight = trend - 9 * perDay; // trend + (w - trend) / 10 = trend - perDay
        // Rounded to hundredths as an entry holds them, which moves the computed trend slightly
        // off the ideal line.
        const CBodyWeight typed{static_cast<int32_t>(std::lround(weight * 100)),
                                EWeightUnit::Pounds};
        falling.push_back(WeightEntry(date, typed));
    }
    const CBodyHistory history(falling);
    const double rate = *history.GetWeeklyRate(today);
    // The first weight is itself the first trend, so the series starts 9/7 lb below the line. That
    // gap shrinks by a tenth a day and is under 0.001 lb after 73 days; it and the rounding are
    // why the rate is compared with a tolerance.
    EXPECT_NEAR(rate * 1 / KILOGRAMS_PER_POUND, -1, 0.05);
    const CGoalOutlook moving = ComputeGoalOutlook(goal, history, today, {40, 5, 0});
    const double trend = *history.GetTrend(today) / KILOGRAMS_PER_POUND;
    // Days are the distance times seven over the weekly change, rounded up, in whole hundredths of
    // a pound. For 1000 hundredths at 200 a week, (7000 + 199) / 200 = 35; at 100 a week, (7000 +
    // 99) / 100 = 70. The distance comes from the computed trend, so small deviations of that
    // trend enter both sides alike.
    const auto expected = [&](double perWeek) {
        const int64_t distance = std::llround(trend * 100) - 19000;
        return AddDays(today, (distance * 7 + std::llround(perWeek * 100) - 1) /
                                  std::llround(perWeek * 100));
    };
    EXPECT_EQ(moving.reachDate, expected(2));
    // The rate is negative while the weight falls, and the sign is turned to give a positive pace
    // towards the lower goal.
    EXPECT_EQ(moving.projectedDate, expected(-rate / KILOGRAMS_PER_POUND));

    // A goal of 250 lb lies above a falling trend, so the trend moves away from it and no date can
    // be projected. Without any weight even the date at the chosen pace is missing, since there is
    // no trend to start from.
    const CBodyGoal above{{25000, EWeightUnit::Pounds}, {100, EWeightUnit::Pounds}};
    EXPECT_FALSE(ComputeGoalOutlook(above, history, today, {}).projectedDate);
    EXPECT_FALSE(ComputeGoalOutlook(above, CBodyHistory({}), today, {}).reachDate);
}

} // namespace
