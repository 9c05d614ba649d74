// SPDX-License-Identifier: MIT
#include "core/DiaryDate.h"

#include <gtest/gtest.h>

namespace {

// Checks the diary's calendar arithmetic and date parsing. A table of steps is run forwards and
// backwards through ParseIsoDate, AddDays and FormatIsoDate, so the three are tested as a chain.
// Plain tests then pin day numbers counted from 1970-01-01, weekdays counted from Monday as 0, the
// limits of the calendar, and which texts are accepted as dates or day words.
struct CDayStep {
    const char* from;
    int64_t days;
    const char* to;
};

class DiaryDateSteps : public testing::TestWithParam<CDayStep> {};

TEST_P(DiaryDateSteps, CrossMonthYearAndLeapDay) {
    const CDayStep& step = GetParam();
    // The parse result is dereferenced without a check, so both dates of a table row must be real
    // ones.
    const CDiaryDate from = *ParseIsoDate(step.from);
    EXPECT_EQ(FormatIsoDate(AddDays(from, step.days)), step.to);
    // The same row backwards: 2024-03-01 less one day must give the leap day again.
    EXPECT_EQ(FormatIsoDate(AddDays(*ParseIsoDate(step.to), -step.days)), step.from);
}

// 1900 divides by 100 but not by 400 and has no 29 February, while 2000 has one. From 2026-12-24,
// 90 days are 7 in December, 31, 28 and then 24 in March.
INSTANTIATE_TEST_SUITE_P(Steps, DiaryDateSteps,
                         testing::Values(CDayStep{"2026-12-31", 1, "2027-01-01"},
                                         CDayStep{"2026-01-31", 1, "2026-02-01"},
                                         CDayStep{"2024-02-28", 1, "2024-02-29"},
                                         CDayStep{"2024-02-29", 1, "2024-03-01"},
                                         CDayStep{"2026-02-28", 1, "2026-03-01"},
                                         CDayStep{"1900-02-28", 1, "1900-03-01"},
                                         CDayStep{"2000-02-28", 1, "2000-02-29"},
                                         CDayStep{"1970-01-01", -1, "1969-12-31"},
                                         CDayStep{"2026-12-24", 90, "2027-03-24"},
                                         CDayStep{"2024-01-01", 366, "2025-01-01"}));

TEST(DiaryDate, DayNumbersAndWeekdays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    // Thirty years with seven leap days make 10957 days, and January and February 2000 add 31 +
    // 29.
    EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
    EXPECT_EQ(Weekday({2026, 12, 24}), 3); // a Thursday
    EXPECT_EQ(Weekday({2026, 12, 21}), 0); // a Monday
    EXPECT_EQ(Weekday({2027, 1, 3}), 6);   // a Sunday
    // This is day -3, where a plain C++ remainder could turn negative.
    EXPECT_EQ(Weekday({1969, 12, 29}), 0); // before the epoch too
    EXPECT_EQ(Weekday({1, 1, 1}), 0);
}

TEST(DiaryDate, StepsStopAtTheEndsOfTheCalendar) {
    // A step past either end stays on the last valid day.
    EXPECT_EQ(FormatIsoDate(AddDays({9999, 12, 31}, 1)), "9999-12-31");
    EXPECT_EQ(FormatIsoDate(AddDays({1, 1, 1}, -1)), "0001-01-01");
}

TEST(DiaryDate, ParsesOnlyRealIsoDates) {
    for (const char* bad :
         {"2026-02-30", "2026-13-01", "2026-00-10", "2026-04-31", "2023-02-29", "1900-02-29",
          "0000-01-01", "2026-1-01", "2026-01-1", " 2026-01-01", "2026-01-01 ", "2026/01/01",
          "+026-01-01", "2026-0a-01", "tomorrowish", "", "20260101"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseIsoDate(bad));
    }
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (CDiaryDate{2024, 2, 29}));
    EXPECT_EQ(ParseIsoDate("0001-01-01"), (CDiaryDate{1, 1, 1}));
}

TEST(DiaryDate, WordsCountFromToday) {
    // Today is passed in, so the result does not depend on the clock, and New Year's Day makes
    // yesterday cross a year.
    const CDiaryDate today{2027, 1, 1};
    EXPECT_EQ(ParseDayWord("today", today), today);
    EXPECT_EQ(ParseDayWord("yesterday", today), (CDiaryDate{2026, 12, 31}));
    EXPECT_EQ(ParseDayWord("2026-12-24", today), (CDiaryDate{2026, 12, 24}));
    // Day words are matched with their case, and only the past has one.
    EXPECT_FALSE(ParseDayWord("Today", today));
    EXPECT_FALSE(ParseDayWord("tomorrow", today));
}

} // namespace
