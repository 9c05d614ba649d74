// SPDX-License-Identifier: MIT
#pragma once

#include "core/BodyLog.h"

#include <optional>
#include <string>

class CProfileStore;

// body.tsv in the diary folder, the one place of the body log.
std::string BodyLogPath();

// Weights are shown in the unit the user chose: "Options" "Weights in Kilograms", 1 for
// kilograms, pounds when absent.
EWeightUnit ReadWeightUnit(const CProfileStore& store);
bool WriteWeightUnit(CProfileStore& store, EWeightUnit unit);

// A goal weight and the pace to reach it, a weight a week: 0.25, 0.5, 0.75 or 1 kg, or 0.5, 1,
// 1.5 or 2 lb.
struct CBodyGoal {
    CBodyWeight weight;
    CBodyWeight pace;
    bool operator==(const CBodyGoal&) const = default;
};

constexpr int BODY_PACE_COUNT = 4;
// Pace `k` of 0 to 3 in `unit`.
CBodyWeight BodyPace(EWeightUnit unit, int k);
bool IsBodyPace(const CBodyWeight& pace);

// "Body Log" "Goal Weight" and "Pace", as the log writes weights ("165.00lb", "0.50lb"); none
// when either is missing or not a goal.
std::optional<CBodyGoal> ReadBodyGoal(const CProfileStore& store);
// Stores the goal, or removes it with none.
bool WriteBodyGoal(CProfileStore& store, const std::optional<CBodyGoal>& goal);

// The caloric-equivalence settings follow the log: its latest weight within 50 to 500 lb becomes
// "Current Weight", and the activity logged most (the lowest of a tie) becomes "Favorite
// Activity" while the profile has none.
void UpdateCaloricSettings(CProfileStore& store, const CBodyLog& log);
