#pragma once

#include "core/DiaryDate.h"

#include <string>
#include <vector>

// The body log beside the days of the diary.
std::string BodyLogPath();

// The dates of every day file in the diary folder, in order.
std::vector<CDiaryDate> DiaryDates();
