// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"

#include <QString>

// The date in the user's locale, long form with the weekday: "Thursday, 24 December 2026".
QString LongDateText(const CDiaryDate& date);
