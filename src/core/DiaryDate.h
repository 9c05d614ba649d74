// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date of the proleptic Gregorian calendar, from 0001-01-01 to 9999-12-31: the days
// a four-digit ISO name can hold.
struct CDiaryDate {
    int nYear = 1970;
    int nMonth = 1;
    int nDay = 1;
    bool operator==(const CDiaryDate&) const = default;
    // Spelt out rather than <=>, whose header Qt's moc cannot read.
    bool operator<(const CDiaryDate& other) const {
        if (nYear != other.nYear)
            return nYear < other.nYear;
        return nMonth != other.nMonth ? nMonth < other.nMonth : nDay < other.nDay;
    }
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Days since 1970-01-01, negative before it.
int64_t DayNumber(const CDiaryDate& date);
// The date of a day number, held to the first and last date there is.
CDiaryDate DateOfDayNumber(int64_t days);
CDiaryDate AddDays(const CDiaryDate& date, int64_t days);
// 0 for Monday to 6 for Sunday.
int Weekday(const CDiaryDate& date);

// Exactly "YYYY-MM-DD" naming a real date; nothing else, no blanks.
std::optional<CDiaryDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const CDiaryDate& date);
// An ISO date, "today" or "yesterday" (as typed, lower case) against `today`.
std::optional<CDiaryDate> ParseDayWord(std::string_view text, const CDiaryDate& today);

// The date the system clock shows in the local time zone.
CDiaryDate LocalToday();
