// SPDX-License-Identifier: MIT
#include "settings/BodySettings.h"

#include "core/CaloricEquivalence.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// Keeps the body log's settings in the profile store: the weight unit, the goal with its weekly
// pace, and the current weight and favourite activity used for caloric equivalence. The goal is
// stored as two written weights, and reading accepts it only when both parse and pass their
// checks. UpdateCaloricSettings carries data from the log into the store.
constexpr const char* BODY_LOG_NAME = "body.tsv";

// The caloric equivalence keeps weights the Caloric expenditure dialog accepts.
constexpr int32_t CURRENT_WEIGHT_MIN = 50;
constexpr int32_t CURRENT_WEIGHT_MAX = 500;

// Hundredths of the unit a week.
constexpr std::array<int32_t, BODY_PACE_COUNT> KILOGRAM_PACES = {25, 50, 75, 100};
// Pairs with KILOGRAM_PACES by position: index 0 is 0.25 kg or 0.5 lb a week.
constexpr std::array<int32_t, BODY_PACE_COUNT> POUND_PACES = {50, 100, 150, 200};

std::optional<CBodyWeight> WeightValue(const CProfileStore& store, EProfileString key) {
    return ParseWrittenBodyWeight(store.Get(key));
}

} // namespace

std::string BodyLogPath() {
    return (std::filesystem::path(DefaultDiaryFolder()) / BODY_LOG_NAME).string();
}

EWeightUnit ReadWeightUnit(const CProfileStore& store) {
    // Any stored value other than 1 means pounds.
    return store.Get(EProfileInt::WeightsInKilograms) == 1 ? EWeightUnit::Kilograms
                                                           : EWeightUnit::Pounds;
}

bool WriteWeightUnit(CProfileStore& store, EWeightUnit unit) {
    return store.Set(EProfileInt::WeightsInKilograms, unit == EWeightUnit::Kilograms);
}

// The index is not checked: k must be from 0 to BODY_PACE_COUNT - 1.
CBodyWeight BodyPace(EWeightUnit unit, int k) {
    const auto& paces = unit == EWeightUnit::Kilograms ? KILOGRAM_PACES : POUND_PACES;
    return {paces[static_cast<size_t>(k)], unit};
}

// Compared within the pace's own unit, so 0.75 is a pace in kilograms but not in pounds.
bool IsBodyPace(const CBodyWeight& pace) {
    for (int k = 0; k < BODY_PACE_COUNT; ++k) {
        if (BodyPace(pace.eUnit, k) == pace)
            return true;
    }
    return false;
}

std::optional<CBodyGoal> ReadBodyGoal(const CProfileStore& store) {
    const std::optional<CBodyWeight> weight = WeightValue(store, EProfileString::BodyGoalWeight);
    const std::optional<CBodyWeight> pace = WeightValue(store, EProfileString::BodyGoalPace);
    // The weight is held to the same limits as a log entry; the default date only fills the
    // entry's place for it.
    if (!weight || !pace || !IsBodyPace(*pace) ||
        CheckBodyEntry(WeightEntry(CDiaryDate(), *weight)) != EBodyError::None)
        return std::nullopt;
    return CBodyGoal{*weight, *pace};
}

bool WriteBodyGoal(CProfileStore& store, const std::optional<CBodyGoal>& goal) {
    // Both strings go in one call, so weight and pace are set or emptied together.
    return store.Set({{EProfileString::BodyGoalWeight, goal ? FormatBodyWeight(goal->weight) : ""},
                      {EProfileString::BodyGoalPace, goal ? FormatBodyWeight(goal->pace) : ""}});
}

void UpdateCaloricSettings(CProfileStore& store, const CBodyLog& log) {
    std::optional<CBodyWeight> latest;
    std::array<int, ACTIVITY_COUNT> counts{};
    for (const CBodyEntry& entry : log.GetEntries()) {
        if (entry.eKind == EBodyKind::Weight)
            latest = entry.weight;
        else if (entry.eKind == EBodyKind::Exercise)
            ++counts[static_cast<size_t>(entry.nActivity)];
    }
    if (latest) {
        const int32_t pounds = latest->WholePounds();
        // A weight out of range leaves the stored one alone, and an equal one is not written
        // again.
        if (pounds >= CURRENT_WEIGHT_MIN && pounds <= CURRENT_WEIGHT_MAX &&
            store.Get(EProfileInt::CurrentWeight) != pounds)
            store.Set(EProfileInt::CurrentWeight, pounds);
    }
    const int favorite = store.Get(EProfileInt::FavouriteActivity);
    const auto most = std::max_element(counts.begin(), counts.end());
    // A valid stored choice is kept. Otherwise the most frequent activity is taken, the lowest
    // index on a tie: counts 0, 3, 3 give 1. Without exercise entries nothing is chosen.
    if ((favorite < 0 || favorite >= ACTIVITY_COUNT) && *most > 0)
        store.Set(EProfileInt::FavouriteActivity, static_cast<int>(most - counts.begin()));
}
