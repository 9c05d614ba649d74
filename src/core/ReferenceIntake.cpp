// SPDX-License-Identifier: MIT
#include "core/ReferenceIntake.h"

#include <algorithm>

namespace {

constexpr uint16_t PREGNANCY_EXTRA_ENERGY = 300;

// Grams of protein for the conditions that do not take it from the weight.
int32_t FixedProtein(int16_t condition) {
    switch (condition) {
    case CONDITION_PREGNANT:
        return 60;
    case CONDITION_LACTATING_FIRST:
        return 65;
    case CONDITION_LACTATING_SECOND:
        return 62;
    default:
        return -1;
    }
}

} // namespace

// 12 kcal per pound at activity 1 rising by 8/9 a step, less 10 kcal a year of age above 25.
// The integer form reproduces the original extended-precision evaluation, whose 1/9 constant is a
// little small: above activity 1 a whole result comes out one lower.
CNutrients ComputeRecommendedIntake(int16_t age, int16_t idealWeight, int16_t activity,
                                    int16_t condition) {
    const int32_t y = std::clamp(age, INTAKE_AGE_MIN, INTAKE_AGE_MAX);
    const int32_t w = std::clamp(idealWeight, INTAKE_WEIGHT_MIN, INTAKE_WEIGHT_MAX);
    const int32_t v = std::clamp(activity, INTAKE_ACTIVITY_MIN, INTAKE_ACTIVITY_MAX);
    const int32_t n = 8 * (v - 1) * w + 108 * w - 90 * y + 2250;
    uint16_t energy = static_cast<uint16_t>(v == 1 ? n / 9 : (n - 1) / 9);
    if (condition == CONDITION_PREGNANT)
        energy = static_cast<uint16_t>(energy + PREGNANCY_EXTRA_ENERGY);
    const int32_t fixedProtein = FixedProtein(condition);

    CNutrients intake;
    intake[NUTRIENT_WEIGHT] = 1;
    intake[NUTRIENT_ENERGY] = energy;
    // 0.453592 kg a pound times 0.8 g a kilogram, truncated.
    intake[NUTRIENT_PROTEIN] = fixedProtein >= 0 ? fixedProtein : w * 3628736 / 10000000;
    intake[NUTRIENT_CARBOHYDRATE] = energy / 8;
    intake[NUTRIENT_FAT] = energy / 30;
    return intake;
}
