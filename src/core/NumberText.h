// SPDX-License-Identifier: MIT
#pragma once

#include "core/Saturate.h"

#include <cstdint>
#include <string>

// A value that can be negative is shown in decimal, or as "NA " (with its trailing space) when
// it is negative.
inline std::string FormatNumberOrNA(int64_t value) {
    return value < 0 ? std::string("NA ") : std::to_string(value);
}

// A total as FormatNumberOrNA shows it, with ">" before one that saturated: the true sum is
// more than the number.
inline std::string FormatTotalOrNA(int32_t total) {
    return (IsSaturated(total) ? ">" : "") + FormatNumberOrNA(total);
}
