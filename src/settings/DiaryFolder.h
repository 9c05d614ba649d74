// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"

#include <optional>
#include <string>

// $MEALWISE_DIARY, else $XDG_DATA_HOME/mealwise/diary, else ~/.local/share/mealwise/diary, else
// "diary" in the current folder when there is no home folder either.
std::string DefaultDiaryFolder();

// The day file of `date` in the diary folder: "YYYY-MM-DD.mw4".
std::string DiaryDayPath(const CDiaryDate& date);

// The date of a day file that lies directly in the diary folder under a date's name, else none.
std::optional<CDiaryDate> DiaryDateOfPath(const std::string& path);

// Makes the diary folder, and any folders above it, private to the user (mode 0700) when it is
// missing. False with a message naming the folder when it cannot be made.
bool MakeDiaryFolder(std::string& message);
