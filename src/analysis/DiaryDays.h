// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"
#include "core/Nutrients.h"

#include <string>
#include <vector>

// A day of the diary as its file stands: none, a day (perhaps with no entries), or a file that
// cannot be read.
enum class CDiaryDayState { Missing, Present, Unreadable };

struct CDiaryDay {
    CDiaryDate date;
    CDiaryDayState state = CDiaryDayState::Missing;
    int nEntries = 0;
    CNutrients totals;      // the sum of the day's entries
    std::string strMessage; // why an unreadable file could not be read
};

// The `count` days from `first` on, each read from its file in the diary folder.
std::vector<CDiaryDay> ReadDiaryDays(const CDiaryDate& first, int count);
