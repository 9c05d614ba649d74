// SPDX-License-Identifier: MIT
// Any bytes: the reader refuses or accepts without fault, and what it accepts writes back to
// bytes that read as the same meals.
#include "core/DayArchive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::array<CMeal, MEAL_COUNT>> meals =
        ReadDayArchive(std::span<const uint8_t>(data, size));
    if (!meals)
        return 0;
    const std::optional<std::vector<uint8_t>> written = WriteDayArchive(*meals);
    if (!written)
        std::abort(); // an accepted day must be savable
    const std::optional<std::array<CMeal, MEAL_COUNT>> again = ReadDayArchive(*written);
    if (!again || *again != *meals || WriteDayArchive(*again) != written)
        std::abort();
    return 0;
}
