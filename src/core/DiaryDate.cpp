// SPDX-License-Identifier: MIT
#include "core/DiaryDate.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

// These bounds limit dates to four-digit years, which IsValidDate checks and DateOfDayNumber
// clamps to.
constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr int64_t DAYS_PER_ERA = 146097;     // 400 Gregorian years
constexpr int64_t UNIX_EPOCH_SHIFT = 719468; // days from 0000-03-01 to 1970-01-01
constexpr int UNIX_EPOCH_WEEKDAY = 3;        // 1970-01-01 was a Thursday

// Rounds down where C++ division cuts toward zero, so days before an epoch fall in the era or week
// below: -1 by 7 gives (-1 - 7 + 1) / 7 = -1, not 0. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

// Counts years from March, so that the leap day ends the year (the civil-days algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February belong to the year that began the March before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDivide(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // Months run from March as 0 to February as 11, and (153 * m + 2) / 5 is the number of days
    // before month m: 155 / 5 = 31 for April, 308 / 5 = 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * DAYS_PER_ERA + dayOfEra - UNIX_EPOCH_SHIFT;
}

CDiaryDate CivilFromDays(int64_t days) {
    days += UNIX_EPOCH_SHIFT;
    const int64_t era = FloorDivide(days, DAYS_PER_ERA);
    const int64_t dayOfEra = days - era * DAYS_PER_ERA;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31
    // gives 157 / 153 = 1, April.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool ParseDigits(std::string_view text, int& value) {
    // from_chars alone would take a minus sign. Empty text passes this test but fails in
    // from_chars.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A length of 0 makes IsValidDate refuse every day of a month that does not exist.
    if (month < 1 || month > 12)
        return 0;
    return DAYS[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(int year, int month, int day) {
    return year >= FIRST_YEAR && year <= LAST_YEAR && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DayNumber(const CDiaryDate& date) {
    return DaysFromCivil(date.nYear, date.nMonth, date.nDay);
}

CDiaryDate DateOfDayNumber(int64_t days) {
    static const int64_t first = DaysFromCivil(FIRST_YEAR, 1, 1);
    static const int64_t last = DaysFromCivil(LAST_YEAR, 12, 31);
    // Clamping comes before the conversion, so AddDays of one day to 9999-12-31 stays on that
    // date.
    return CivilFromDays(std::clamp(days, first, last));
}

CDiaryDate AddDays(const CDiaryDate& date, int64_t days) {
    return DateOfDayNumber(DayNumber(date) + days);
}

int Weekday(const CDiaryDate& date) {
    // Day 0 gives 3, Thursday; day -4 gives -1, and -1 + 7 = 6, Sunday.
    const int64_t days = DayNumber(date) + UNIX_EPOCH_WEEKDAY;
    return static_cast<int>(days - FloorDivide(days, 7) * 7);
}

std::optional<CDiaryDate> ParseIsoDate(std::string_view text) {
    // The length is tested first because the indexing and the substr calls below rely on ten
    // characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    CDiaryDate date;
    if (!ParseDigits(text.substr(0, 4), date.nYear) ||
        !ParseDigits(text.substr(5, 2), date.nMonth) ||
        !ParseDigits(text.substr(8, 2), date.nDay) ||
        !IsValidDate(date.nYear, date.nMonth, date.nDay))
        return std::nullopt;
    return date;
}

std::string FormatIsoDate(const CDiaryDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.nYear, date.nMonth, date.nDay);
    return text;
}

std::optional<CDiaryDate> ParseDayWord(std::string_view text, const CDiaryDate& today) {
    if (text == "today")
        return today;
    if (text == "yesterday")
        return AddDays(today, -1);
    return ParseIsoDate(text);
}

CDiaryDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
