// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// One meal entry: a food number and an amount in grams, where 0 grams stands for one portion.
class CFood {
public:
    CFood() = default;
    CFood(uint16_t food, uint16_t grams) : m_nFood(food), m_nGrams(grams) {}
    bool operator==(const CFood& other) const = default;

    uint16_t m_nFood = 0;
    uint16_t m_nGrams = 100;
};
