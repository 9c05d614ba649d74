// SPDX-License-Identifier: MIT
#include "analysis/IntakeRange.h"

#include "core/Saturate.h"

// Grades a day's total by testing the range from its low end up, and turns a total into a
// percentage of a reference.
CIntakeLevel IntakeLevelOf(int32_t day, int32_t low, int32_t high) {
    if (day < low)
        return CIntakeLevel::Below;
    if (day < high)
        return CIntakeLevel::Within;
    // In 64 bits, as the sum can pass the 32-bit range. For 50 to 70 mid is 80: 79 is Above, 80
    // FarAbove.
    const int64_t mid = int64_t{high} + (int64_t{high} - low) / 2;
    return day < mid ? CIntakeLevel::Above : CIntakeLevel::FarAbove;
}

int32_t IntakePercent(int32_t day, int32_t reference) {
    if (reference == 0)
        return 0;
    return SaturateToInt32(int64_t{day} * 100 / reference);
}
