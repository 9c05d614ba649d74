// SPDX-License-Identifier: MIT
#include "core/Nutrients.h"

#include "core/Saturate.h"

#include <algorithm>
#include <iterator>

void CNutrients::Set(int16_t value) {
    std::fill(std::begin(m_nValue), std::end(m_nValue), value);
}

// A negative addend counts as 0, so an entry can never lower a total by being added.
CNutrients& CNutrients::operator+=(const CNutrients& other) {
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        m_nValue[i] = SaturateToInt32(int64_t{m_nValue[i]} + std::max(other.m_nValue[i], 0));
    return *this;
}

CNutrients& CNutrients::operator-=(const CNutrients& other) {
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        m_nValue[i] = SaturateToInt32(int64_t{m_nValue[i]} - std::max(other.m_nValue[i], 0));
    return *this;
}

// Products are formed in 64 bits: a day of thousands of entries holds more than 2^31 / 930 g.
uint16_t CNutrients::FatPercent() const {
    const int64_t fat = m_nValue[NUTRIENT_FAT];
    if (fat == 0)
        return 0;
    if (m_nValue[NUTRIENT_PROTEIN] == 0 && m_nValue[NUTRIENT_CARBOHYDRATE] == 0)
        return 100;
    const int64_t energy = m_nValue[NUTRIENT_ENERGY];
    if (energy == 0)
        return 99;
    const int64_t q = fat * 930 / energy;
    return q < 0 || q > 99 ? 99 : static_cast<uint16_t>(q);
}

uint16_t CNutrients::ProteinPercent() const {
    const int64_t notFat = 100 - int64_t{FatPercent()};
    const int64_t protein = m_nValue[NUTRIENT_PROTEIN];
    const int64_t carbohydrate = m_nValue[NUTRIENT_CARBOHYDRATE];
    if (protein == 0)
        return 0;
    if (carbohydrate == 0)
        return static_cast<uint16_t>(notFat);
    // Only a total driven below zero by subtraction can make the sum vanish.
    const int64_t sum = protein + carbohydrate;
    if (sum == 0)
        return 0;
    return static_cast<uint16_t>(protein * notFat / sum);
}

uint16_t CNutrients::CarbohydratePercent() const {
    if (m_nValue[NUTRIENT_CARBOHYDRATE] == 0)
        return 0;
    return static_cast<uint16_t>(100 - ProteinPercent() - FatPercent());
}
