// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

enum NutrientIndex {
    NUTRIENT_WEIGHT = 0,
    NUTRIENT_ENERGY = 1,
    NUTRIENT_PROTEIN = 2,
    NUTRIENT_CARBOHYDRATE = 3,
    NUTRIENT_FAT = 4,
    NUTRIENT_COUNT = 5
};

// Label strings of nutrient i are these bases plus i.
constexpr uint16_t IDS_NUTRIENT_LONG_NAME = 1000;
constexpr uint16_t IDS_NUTRIENT_MEDIUM_NAME = 1100;
constexpr uint16_t IDS_NUTRIENT_SHORT_NAME = 1200;
constexpr uint16_t IDS_NUTRIENT_UNIT_NAME = 1300;
constexpr uint16_t IDS_NUTRIENT_UNIT_SYMBOL = 1400;

// Weight (g), energy (kcal), protein, carbohydrate and total fat (g) of an amount, a meal, a day
// or an intake. Sums saturate instead of wrapping, so a hostile day shows large numbers.
class CNutrients {
public:
    CNutrients() = default;
    CNutrients(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat)
        : m_nValue{weight, energy, protein, carbohydrate, fat} {}

    void Set(int16_t value);
    CNutrients& operator+=(const CNutrients& other);
    CNutrients& operator-=(const CNutrients& other);

    int32_t& operator[](int index) { return m_nValue[index]; }
    int32_t operator[](int index) const { return m_nValue[index]; }
    bool operator==(const CNutrients& other) const = default;

    bool HasEnergy() const { return m_nValue[NUTRIENT_ENERGY] != 0; }
    bool HasProtein() const { return m_nValue[NUTRIENT_PROTEIN] != 0; }
    bool HasCarbohydrate() const { return m_nValue[NUTRIENT_CARBOHYDRATE] != 0; }
    bool HasFat() const { return m_nValue[NUTRIENT_FAT] != 0; }

    // Shares of the calories, 0 to 100; the three add up to 100 unless all three nutrients are 0.
    uint16_t FatPercent() const;
    uint16_t ProteinPercent() const;
    uint16_t CarbohydratePercent() const;

    // True when the fat share is strictly above the warning level in force.
    bool IsFatWarning(uint16_t warningLevel) const { return FatPercent() > warningLevel; }

private:
    int32_t m_nValue[NUTRIENT_COUNT] = {};
};
