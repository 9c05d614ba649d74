// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

#include <cstdint>
#include <functional>

class CProfileStore;

// The reference intakes of the stored caloric need age, ideal weight and activity and the
// desirable weight's condition. While age or ideal weight reads 0 (never confirmed),
// `askCaloricNeed` runs the dialog that stores them, returning whether the user confirmed it,
// and the store is read again; it is called again after a cancel. A confirmed dialog whose values
// still do not read back means the profile cannot be written: rather than ask for ever, the
// intake is then that of the dialog's starting values.
CNutrients GetRecommendedIntake(const CProfileStore& store,
                                const std::function<bool()>& askCaloricNeed);

// The same without asking: while age or ideal weight reads 0, the dialog's starting values with
// the stored condition.
CNutrients StoredRecommendedIntake(const CProfileStore& store);

// What the caloric need dialog starts from when nothing is stored: 40 years, 180 lb, activity 5.
constexpr int16_t DEFAULT_AGE = 40;
constexpr int16_t DEFAULT_IDEAL_WEIGHT = 180;
constexpr int16_t DEFAULT_ACTIVITY = 5;

// The caloric need dialog's values as the profile keeps them.
struct CCaloricNeed {
    int16_t nAge;
    int16_t nWeight;
    int16_t nActivity;
    int16_t nCondition;
};

// An age is stored: the caloric need dialog was confirmed once.
bool IsCaloricNeedConfirmed(const CProfileStore& store);
// Each stored value, or the dialog's starting value where none is, unchecked.
CCaloricNeed LoadCaloricNeed(const CProfileStore& store);
// Writes the values, the weight also as the ideal weight.
void SaveCaloricNeed(CProfileStore& store, const CCaloricNeed& need);
