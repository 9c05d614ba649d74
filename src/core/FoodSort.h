// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The foods of a list ordered by nutrient 1 (energy) to 4 (total fat) in 100 g of each, ascending
// or descending. Foods with equal values keep no particular order.
std::vector<uint16_t> SortFoodsByNutrient(std::span<const uint16_t> foods, int nutrient, bool ascending);
