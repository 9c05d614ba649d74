#include "ui/view/IntakePreferences.h"

#include "core/ReferenceIntake.h"
#include "settings/IntakeState.h"
#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view SECTION_CALORIC_NEED = "Caloric Need";

} // namespace

bool LoadIntakePreferences(const CProfileStore& store, CIntakeState& state) {
    const CPreferredIntakes intakes = ReadPreferredIntakes(store);
    state.SetIntakeFrom(intakes.from);
    state.SetIntakeTo(intakes.to);
    return intakes.bStored;
}

CNutrients StoredReferenceIntakes(const CProfileStore& store) {
    int16_t age = store.GetProfileInt(SECTION_CALORIC_NEED, "Age", 0);
    int16_t idealWeight = store.GetProfileInt(SECTION_CALORIC_NEED, "Ideal Weight", 0);
    int16_t activity = store.GetProfileInt(SECTION_CALORIC_NEED, "Activity", 0);
    if (age == 0 || idealWeight == 0) {
        age = DEFAULT_AGE;
        idealWeight = DEFAULT_IDEAL_WEIGHT;
        activity = DEFAULT_ACTIVITY;
    }
    const int16_t condition = store.GetProfileInt("Recommended Weight", "Sex", CONDITION_MALE);
    return ComputeRecommendedIntake(age, idealWeight, activity, condition);
}
