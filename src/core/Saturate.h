// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A 64-bit intermediate held to the 32-bit range instead of wrapping.
inline int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Totals add values that are never negative, so a total at the top of the range is one that
// passed it and was held there: the true sum is larger.
inline bool IsSaturated(int32_t total) {
    return total == std::numeric_limits<int32_t>::max();
}
