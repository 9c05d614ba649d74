// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"

#include <string>
#include <vector>

// The dates of every day file in the diary folder, in order.
std::vector<CDiaryDate> DiaryDates();
