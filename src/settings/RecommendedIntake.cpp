/*
 * Computes the reference intakes from the stored caloric need values and has them asked for while
 * they are missing. The profile store links the dialog to this code: the callback returns only
 * whether it was confirmed, so both values are read again after each call.
 */
#include "settings/RecommendedIntake.h"

#include "core/ReferenceIntake.h"
#include "settings/ProfileStore.h"

#include <string_view>

namespace {

constexpr std::string_view SECTION_CALORIC_NEED = "Caloric Need";

int16_t StoredAge(const CProfileStore& store) {
    return store.GetProfileInt(SECTION_CALORIC_NEED, "Age", 0);
}

int16_t StoredIdealWeight(const CProfileStore& store) {
    return store.GetProfileInt(SECTION_CALORIC_NEED, "Ideal Weight", 0);
}

} // namespace

CNutrients GetRecommendedIntake(const CProfileStore& store,
                                const std::function<bool()>& askCaloricNeed) {
    int16_t age = StoredAge(store);
    int16_t idealWeight = StoredIdealWeight(store);
    // One missing value is enough to ask: age 35 with ideal weight 0 still enters the loop. After
    // a cancel the loop ends too if both now read nonzero.
    while (age == 0 || idealWeight == 0) {
        const bool confirmed = askCaloricNeed();
        age = StoredAge(store);
        idealWeight = StoredIdealWeight(store);
        if (confirmed && (age == 0 || idealWeight == 0))
            return ComputeRecommendedIntake(DEFAULT_AGE, DEFAULT_IDEAL_WEIGHT, DEFAULT_ACTIVITY,
                                            CONDITION_MALE);
    }
    // A hand-edited value out of range is taken as the nearest one in range by the computation.
    const int16_t activity = store.GetProfileInt(SECTION_CALORIC_NEED, "Activity", 0);
    const int16_t condition = store.GetProfileInt("Recommended Weight", "Sex", CONDITION_MALE);
    return ComputeRecommendedIntake(age, idealWeight, activity, condition);
}
