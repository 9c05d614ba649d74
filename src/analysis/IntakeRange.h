// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Where a day's total lies against the user's preferred range: below it, inside it, above it,
// or far above it (from half the range's width above its top). Equal to the low end is inside;
// equal to the high end is above.
enum class CIntakeLevel { Below, Within, Above, FarAbove };

CIntakeLevel IntakeLevelOf(int32_t day, int32_t low, int32_t high);

// The day's total as a whole percentage of the reference intake, truncated; 0 for a reference of
// 0. Formed in 64 bits and held to the 32-bit range, as a hostile total times 100 does not fit.
int32_t IntakePercent(int32_t day, int32_t reference);
