// SPDX-License-Identifier: MIT
#pragma once

#include "core/Foods.h"
#include "core/NutrientDetails.h"

#include <cstdint>

// One row of resources/nutrients.csv as compiled: bit d of nKnown is set where value d is known.
struct CDetailRow {
    uint32_t nKnown;
    double dPer100g[DETAIL_COUNT];
};

extern const CDetailRow g_detailRows[BUILTIN_FOOD_COUNT];
