// SPDX-License-Identifier: MIT
// Any line of userfood.txt parses into values the food operations can use without overflow.
#include "core/PersonalFoodEntry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const CPersonalFoodEntry entry = ParsePersonalFoodLine(line);
    if (entry.m_values[NUTRIENT_WEIGHT] < 1)
        std::abort(); // the portion weight divides every nutrient
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (entry.m_values[i] < 0 || entry.m_values[i] > PERSONAL_VALUE_MAX)
            std::abort();
    }
    if (entry.m_nGroup < 0 || entry.m_nGroup > 6 || entry.m_strName.size() > size)
        std::abort();
    return 0;
}
