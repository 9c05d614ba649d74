// SPDX-License-Identifier: MIT
#include "core/ReferenceIntake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the recommended intake three ways: against fixed results, against a floating-point form
// of the energy formula over the whole input range, and by comparing out-of-range inputs with the
// in-range inputs they must act like. The two input structs share field names, so one template can
// describe either when a check fails.
struct CIntakeInputs {
    int16_t age, weight, activity, condition;
};

// The expected figures hang together: carbohydrate is energy / 8 and fat is energy / 30, both
// rounded down, so 2649 gives 331 and 88.
struct CIntakeCase {
    int16_t age, weight, activity, condition;
    int32_t energy, protein, carbohydrate, fat;
};

// Works for any struct with these four fields; the text tells which row failed.
template <typename T> std::string Describe(const T& c) {
    return std::to_string(c.age) + " y, " + std::to_string(c.weight) + " lb, activity " +
           std::to_string(c.activity) + ", condition " + std::to_string(c.condition);
}

TEST(ReferenceIntake, KnownResults) {
    const CIntakeCase cases[] = {
        {40, 180, 5, CONDITION_MALE, 2649, 65, 331, 88}, // not 2650: activity above 1 rounds down
        {40, 180, 5, CONDITION_PREGNANT, 2949, 60, 368, 98},
        {40, 180, 5, CONDITION_LACTATING_SECOND, 2649, 62, 331, 88},
        {40, 150, 5, CONDITION_MALE, 2183, 54, 272, 72},
        {20, 150, 5, CONDITION_MALE, 2383, 54, 297, 79},
        {24, 180, 5, CONDITION_MALE, 2809, 65, 351, 93},
        {25, 180, 5, CONDITION_MALE, 2799, 65, 349, 93},
        {30, 120, 1, CONDITION_FEMALE, 1390, 43, 173, 46},
        {30, 120, 1, CONDITION_PREGNANT, 1690, 60, 211, 56},
        {20, 100, 1, CONDITION_FEMALE, 1250, 36, 156, 41}, // activity 1 keeps the exact value
        {65, 100, 1, CONDITION_LACTATING_FIRST, 800, 65, 100, 26},
        {65, 300, 10, CONDITION_MALE, 5599, 108, 699, 186},
        {20, 300, 10, CONDITION_PREGNANT, 6349, 60, 793, 211},
    };
    for (const CIntakeCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        const CNutrients intake =
            ComputeRecommendedIntake(c.age, c.weight, c.activity, c.condition);
        // This entry stays 1 for each row, whatever the body weight.
        EXPECT_EQ(intake[NUTRIENT_WEIGHT], 1);
        EXPECT_EQ(intake[NUTRIENT_ENERGY], c.energy);
        EXPECT_EQ(intake[NUTRIENT_PROTEIN], c.protein);
        EXPECT_EQ(intake[NUTRIENT_CARBOHYDRATE], c.carbohydrate);
        EXPECT_EQ(intake[NUTRIENT_FAT], c.fat);
    }
}

// The integer form must agree with the extended-precision evaluation, and its 1/9 constant, that
// the stored figures come from, across every input the caloric need dialog can produce.
TEST(ReferenceIntake, EnergyMatchesTheExtendedPrecisionFormula) {
    for (int16_t v = INTAKE_ACTIVITY_MIN; v <= INTAKE_ACTIVITY_MAX; ++v) {
        for (int16_t w = INTAKE_WEIGHT_MIN; w <= INTAKE_WEIGHT_MAX; ++w) {
            for (int16_t y = INTAKE_AGE_MIN; y <= INTAKE_AGE_MAX; ++y) {
                const long double perPound =
                    static_cast<long double>(v - 1) * 8.0 * 0.1111111111111111 + 12.0;
                // Below age 25 the last term turns negative and adds energy: at 20 it is -50. For
                // 40 years, 180 lb and activity 5 the sum falls just short of 2650, because the
                // constant is slightly under 1/9, and the cast cuts it to 2649.
                const auto expected = static_cast<int32_t>(perPound * w - (10 * y - 250));
                // ASSERT stops at the first mismatch instead of reporting thousands.
                ASSERT_EQ(ComputeRecommendedIntake(y, w, v, CONDITION_MALE)[NUTRIENT_ENERGY],
                          expected)
                    << y << " y, " << w << " lb, activity " << v;
            }
        }
    }
}

TEST(ReferenceIntake, InputsOutsideTheDialogRangesTakeTheNearestValue) {
    // Each pair changes one input. Age is held to 20..65, weight to 100..300 and activity to
    // 1..10, while condition 5 must act as 0 and -1 as 1.
    const struct {
        CIntakeInputs given, inRange;
    } cases[] = {
        {{70, 180, 5, 0}, {65, 180, 5, 0}},   {{-5, 180, 5, 0}, {20, 180, 5, 0}},
        {{40, 32767, 5, 0}, {40, 300, 5, 0}}, {{40, -1, 5, 0}, {40, 100, 5, 0}},
        {{40, 180, 0, 0}, {40, 180, 1, 0}},   {{40, 180, 99, 0}, {40, 180, 10, 0}},
        {{40, 180, 5, 5}, {40, 180, 5, 0}},   {{40, 180, 5, -1}, {40, 180, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.given));
        EXPECT_EQ(ComputeRecommendedIntake(c.given.age, c.given.weight, c.given.activity,
                                           c.given.condition),
                  ComputeRecommendedIntake(c.inRange.age, c.inRange.weight, c.inRange.activity,
                                           c.inRange.condition));
    }
}

} // namespace
