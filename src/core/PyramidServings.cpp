// SPDX-License-Identifier: MIT
#include "core/PyramidServings.h"

#include <algorithm>
#include <iterator>

// Fills, adds up and corrects the servings of the groups; Set gives each group the same value.
void CPyramidServings::Set(int16_t value) {
    std::fill(std::begin(m_fServing), std::end(m_fServing), static_cast<float>(value));
}

CPyramidServings& CPyramidServings::operator+=(const CPyramidServings& other) {
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        m_fServing[i] += std::max(other.m_fServing[i], 0.0f);
    return *this;
}

CPyramidServings WithFatServings(CPyramidServings servings, int32_t fatGrams) {
    // 100 g of fat adds 2.5 servings; the caller's object stays unchanged, as servings is a copy.
    servings[0] = static_cast<float>(static_cast<double>(servings[0]) + fatGrams * 0.025);
    return servings;
}
