// SPDX-License-Identifier: MIT
#include "settings/RecommendedIntake.h"

#include "core/ReferenceIntake.h"
#include "settings/ProfileStore.h"

namespace {

bool IsCaloricNeedStored(const CProfileStore& store) {
    // Both values must be nonzero. An age without an ideal weight still counts as not stored,
    // which is stricter than IsCaloricNeedConfirmed.
    return store.Get(EProfileInt::CaloricNeedAge) != 0 &&
           store.Get(EProfileInt::CaloricNeedIdealWeight) != 0;
}

// A hand-edited value out of range is taken as the nearest one in range by the computation.
CNutrients IntakeOf(const CProfileStore& store, int16_t age, int16_t idealWeight,
                    int16_t activity) {
    // The condition comes from the desirable weight's key, not from CaloricNeedCondition, and is
    // read from the store on every call.
    return ComputeRecommendedIntake(age, idealWeight, activity,
                                    store.Get(EProfileInt::DesirableWeightSex));
}

} // namespace

CNutrients GetRecommendedIntake(const CProfileStore& store,
                                const std::function<bool()>& askCaloricNeed) {
    // Each pass reads the store again, so values the dialog has just written end the loop. A
    // cancel makes the callback return false and leads to another question.
    while (!IsCaloricNeedStored(store)) {
        // The callback has to run before the second check, which looks at what the dialog stored.
        // This fallback uses CONDITION_MALE and takes nothing from the profile.
        if (askCaloricNeed() && !IsCaloricNeedStored(store))
            return ComputeRecommendedIntake(DEFAULT_AGE, DEFAULT_IDEAL_WEIGHT, DEFAULT_ACTIVITY,
                                            CONDITION_MALE);
    }
    return StoredRecommendedIntake(store);
}

CNutrients StoredRecommendedIntake(const CProfileStore& store) {
    if (!IsCaloricNeedStored(store))
        return IntakeOf(store, DEFAULT_AGE, DEFAULT_IDEAL_WEIGHT, DEFAULT_ACTIVITY);
    // Activity is not part of the stored check, so a 0 there is passed on as it is.
    return IntakeOf(store, store.Get(EProfileInt::CaloricNeedAge),
                    store.Get(EProfileInt::CaloricNeedIdealWeight),
                    store.Get(EProfileInt::CaloricNeedActivity));
}

bool IsCaloricNeedConfirmed(const CProfileStore& store) {
    // Age alone decides: with an age of 40 and an ideal weight of 0 this is true, yet
    // GetRecommendedIntake still asks.
    return store.Get(EProfileInt::CaloricNeedAge) != 0;
}

CCaloricNeed LoadCaloricNeed(const CProfileStore& store) {
    // Find tells an absent value from a stored one: an absent age becomes 40, but a stored 0 stays
    // 0. Weight and condition fall back to the schema's defaults instead.
    return {store.Find(EProfileInt::CaloricNeedAge).value_or(DEFAULT_AGE),
            store.Get(EProfileInt::CaloricNeedWeight),
            store.Find(EProfileInt::CaloricNeedActivity).value_or(DEFAULT_ACTIVITY),
            store.Get(EProfileInt::CaloricNeedCondition)};
}

// The dialog's weight is also the ideal weight the reference intakes are computed from.
void SaveCaloricNeed(CProfileStore& store, const CCaloricNeed& need) {
    store.Set(EProfileInt::CaloricNeedAge, need.nAge);
    store.Set(EProfileInt::CaloricNeedWeight, need.nWeight);
    store.Set(EProfileInt::CaloricNeedActivity, need.nActivity);
    store.Set(EProfileInt::CaloricNeedCondition, need.nCondition);
    // A weight of 0 also makes the ideal weight 0, and the need then still counts as not stored.
    store.Set(EProfileInt::CaloricNeedIdealWeight, need.nWeight);
}
