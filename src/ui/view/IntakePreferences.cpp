#include "ui/view/IntakePreferences.h"

#include "core/ReferenceIntake.h"
#include "settings/ProfileStore.h"
#include "ui/view/ViewState.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::string_view SECTION_NIP = "NIP";
constexpr std::string_view SECTION_CALORIC_NEED = "Caloric Need";
constexpr int32_t DEFAULT_INTAKE_FROM = 1;
constexpr int32_t DEFAULT_INTAKE_TO = 9999;
constexpr int16_t DEFAULT_AGE = 40;
constexpr int16_t DEFAULT_IDEAL_WEIGHT = 180;
constexpr int16_t DEFAULT_ACTIVITY = 5;

// Leading blanks, an optional sign and the digits up to the first other character; a number
// beyond 32 bits is held at the nearest end instead of wrapping.
int32_t ParseDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    value = negative ? -value : std::min(value, limit - 1);
    return static_cast<int32_t>(value);
}

int32_t ReadIntake(const CProfileStore& store, char kind, int nutrient, std::string_view fallback) {
    const std::string key = std::string(1, kind) + std::to_string(nutrient);
    return ParseDecimal(store.GetProfileString(SECTION_NIP, key, fallback));
}

} // namespace

bool LoadIntakePreferences(const CProfileStore& store, CViewState& state) {
    const bool stored = !store.GetProfileString(SECTION_NIP, "F1", "").empty();
    CNutrients from;
    CNutrients to;
    for (int n = NUTRIENT_ENERGY; n <= NUTRIENT_FAT; ++n) {
        from[n] = stored ? ReadIntake(store, 'F', n, "1") : DEFAULT_INTAKE_FROM;
        to[n] = stored ? ReadIntake(store, 'T', n, "9999") : DEFAULT_INTAKE_TO;
    }
    state.SetIntakeFrom(from);
    state.SetIntakeTo(to);
    return stored;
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
