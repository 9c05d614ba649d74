// SPDX-License-Identifier: MIT
#include "core/CaloricEquivalence.h"

#include "core/NumberText.h"
#include "core/Saturate.h"
#include "core/Strings.h"

namespace {

// Energy cost of each activity, so that a minute burns weight x factor / 1100 kcal.
constexpr int32_t ACTIVITY_FACTOR[ACTIVITY_COUNT] = {67, 51, 32, 148, 48, 36, 69, 21, 19, 40};

} // namespace

int32_t ActivityFactor(int activity) {
    return activity >= 0 && activity < ACTIVITY_COUNT ? ACTIVITY_FACTOR[activity] : 0;
}

std::optional<int32_t> CaloricEquivalenceMinutes(int32_t energy, int32_t bodyWeightPounds,
                                                 int activity) {
    // The activity is checked before it indexes the table, and a zero weight would make the
    // divisor zero.
    if (bodyWeightPounds <= 0 || activity < 0 || activity >= ACTIVITY_COUNT)
        return std::nullopt;
    // Division drops the fraction: energy 100 at 150 lb with activity 0 is 110000 / 10050, so 10
    // minutes. The 64-bit product is needed because energy x 1100 can exceed 32 bits, and with a
    // small divisor so can the quotient, hence the saturation.
    const int64_t minutes =
        int64_t{energy} * 1100 / (int64_t{bodyWeightPounds} * ACTIVITY_FACTOR[activity]);
    return SaturateToInt32(minutes);
}

std::string CaloricEquivalenceText(int32_t currentEnergy, int16_t currentWeight,
                                   int16_t favoriteActivity) {
    if (currentEnergy == NO_CURRENT_ENERGY || currentWeight == SETTING_ABSENT)
        return {};
    if (favoriteActivity < 0 || favoriteActivity >= ACTIVITY_COUNT)
        return std::string(GetString(IDS_CHOOSE_ACTIVITY));
    const std::optional<int32_t> minutes =
        CaloricEquivalenceMinutes(currentEnergy, currentWeight, favoriteActivity);
    // The activity is valid by now, so this catches a weight of 0 or a negative one other than
    // SETTING_ABSENT.
    if (!minutes)
        return {};
    return std::string(GetString(IDS_CALORIC_EQUIVALENCE)) + FormatNumberOrNA(*minutes) +
           std::string(GetString(IDS_MINUTES_OF)) +
           std::string(GetString(static_cast<uint16_t>(IDS_ACTIVITY_NAME + favoriteActivity)));
}
