// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

#include <cstdint>

// Conditions in the order of the caloric need dialog's list.
enum IntakeCondition {
    CONDITION_MALE = 0,
    CONDITION_FEMALE = 1,
    CONDITION_PREGNANT = 2,
    CONDITION_LACTATING_FIRST = 3,
    CONDITION_LACTATING_SECOND = 4
};

// The ranges the caloric need dialog keeps: years, pounds, 1 sedentary to 10 strenuous.
constexpr int16_t INTAKE_AGE_MIN = 20;
constexpr int16_t INTAKE_AGE_MAX = 65;
constexpr int16_t INTAKE_WEIGHT_MIN = 100;
constexpr int16_t INTAKE_WEIGHT_MAX = 300;
constexpr int16_t INTAKE_ACTIVITY_MIN = 1;
constexpr int16_t INTAKE_ACTIVITY_MAX = 10;

// Daily energy (kcal) and protein need, minimum carbohydrate and maximum total fat (g), with
// weight 1. Age, ideal weight (lb) and activity are taken as the nearest value in range, so the
// 16-bit energy cannot wrap; a condition outside the list counts like male and female.
CNutrients ComputeRecommendedIntake(int16_t age, int16_t idealWeight, int16_t activity,
                                    int16_t condition);
