// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

#include <ostream>

inline CNutrients Totals(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate,
                         int32_t fat) {
    return CNutrients(weight, energy, protein, carbohydrate, fat);
}

// Lets test failures show the five values.
inline void PrintTo(const CNutrients& n, std::ostream* out) {
    *out << "{" << n[0] << ", " << n[1] << ", " << n[2] << ", " << n[3] << ", " << n[4] << "}";
}
