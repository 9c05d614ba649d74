// SPDX-License-Identifier: MIT
#include "analysis/DiaryDays.h"

#include "core/DayFile.h"
#include "core/PersonalFoodScope.h"
#include "settings/DiaryFolder.h"

#include <sys/stat.h>

namespace {

// Reads a run of consecutive days, each from the file its date leads to. A day starts out Missing
// and keeps that state when stat fails on its path; otherwise loading decides between Unreadable,
// with the loader's message, and Present, with entry count and totals. One bad file therefore does
// not stop the days after it.
bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

CDiaryDay ReadDiaryDay(const CDiaryDate& date) {
    CDiaryDay day;
    day.date = date;
    const std::string path = DiaryDayPath(date);
    if (!FileExists(path))
        return day;
    CPlnDoc doc;
    const CDayFileResult loaded = LoadDayFile(path, doc);
    if (!loaded.bOk) {
        day.state = CDiaryDayState::Unreadable;
        day.strMessage = loaded.strMessage;
        return day;
    }
    day.state = CDiaryDayState::Present;
    day.nEntries = doc.GetEntryCount();
    day.totals = doc.GetDayNutrients();
    return day;
}

} // namespace

std::vector<CDiaryDay> ReadDiaryDays(const CDiaryDate& first, int count) {
    // Personal foods count into the totals as they do in the day view.
    const CPersonalFoodScope scope;
    std::vector<CDiaryDay> days;
    // A negative count would turn into a huge size_t; held to 0 it gives an empty list.
    days.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        days.push_back(ReadDiaryDay(AddDays(first, i)));
    return days;
}
