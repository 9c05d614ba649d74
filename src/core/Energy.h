// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Energies are held and summed in whole Calories; kilojoules are only a way of showing them.
enum class EEnergyUnit { Calories, Kilojoules };

// 1 kcal = 4.184 kJ: the whole-Calorie value times 4.184, rounded half up, in 64 bits so that
// a saturated total converts without overflow.
constexpr int64_t KilojoulesOf(int64_t kcal) {
    const int64_t millis = kcal * 4184 + 500;
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

// The nearest whole Calories of a kilojoule figure, halves up, for energies read from outside.
constexpr int64_t CaloriesOfKilojoules(int64_t kj) {
    const int64_t scaled = kj * 1000 * 2 + 4184;
    const int64_t denominator = 4184 * 2;
    return scaled >= 0 ? scaled / denominator : -((-scaled + denominator - 1) / denominator);
}
