#pragma once

#include "core/Nutrients.h"

#include <functional>

class CProfileStore;

// The reference intakes of the stored "Caloric Need" age, ideal weight and activity and the
// "Recommended Weight" condition. While age or ideal weight reads 0 (never confirmed),
// `askCaloricNeed` runs the dialog that stores them, returning whether the user confirmed it,
// and the store is read again; it is called again after a cancel. A confirmed dialog whose values
// still do not read back means the profile cannot be written: rather than ask for ever, the
// intake is then that of the dialog's starting values.
CNutrients GetRecommendedIntake(const CProfileStore& store,
                                const std::function<bool()>& askCaloricNeed);

// What the caloric need dialog starts from when nothing is stored: 40 years, 180 lb, activity 5.
constexpr int16_t DEFAULT_AGE = 40;
constexpr int16_t DEFAULT_IDEAL_WEIGHT = 180;
constexpr int16_t DEFAULT_ACTIVITY = 5;
