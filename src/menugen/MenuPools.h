// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// The built-in foods a generated menu draws from, by pool number. Pool numbers are identifiers
// with gaps; an unknown number is an empty pool.
std::span<const uint16_t> GetMenuPool(int pool);
