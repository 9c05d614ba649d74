// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

constexpr int PYRAMID_GROUP_COUNT = 6;
// Names of the pyramid groups 1 to 6 ("1 - Fats and Sweets" ...) are this string plus the index.
constexpr uint16_t IDS_PYRAMID_GROUP = 900;

// Servings of the six food-pyramid groups, in single precision as the day's balance is judged.
class CPyramidServings {
public:
    CPyramidServings() = default;

    void Set(int16_t value);
    // A negative addend counts as 0.
    CPyramidServings& operator+=(const CPyramidServings& other);

    float& operator[](int group) { return m_fServing[group]; }
    float operator[](int group) const { return m_fServing[group]; }

private:
    float m_fServing[PYRAMID_GROUP_COUNT] = {};
};

// The servings with every 40 g of the day's fat counted as one more serving of fats and sweets,
// taken in double precision and kept in single, as the pyramid and the menu generator judge a day.
CPyramidServings WithFatServings(CPyramidServings servings, int32_t fatGrams);
