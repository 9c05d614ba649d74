// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int ACTIVITY_COUNT = 10;
constexpr int32_t NO_CURRENT_ENERGY = -1;
constexpr int16_t SETTING_ABSENT = -1;

constexpr uint16_t IDS_ACTIVITY_NAME = 500; // plus the activity 0-9
constexpr uint16_t IDS_CHOOSE_ACTIVITY = 20068;
constexpr uint16_t IDS_CALORIC_EQUIVALENCE = 20300; // "Caloric equivalence: "
constexpr uint16_t IDS_MINUTES_OF = 20301;          // " minutes of "

// Energy cost of each activity 0 to 9, so that a minute burns weight x factor / 1100 kcal; 0 for
// any other number.
int32_t ActivityFactor(int activity);

// Minutes of the activity that burn the energy, or nothing for a body weight of 0 or less.
// The product of weight and factor is taken in 32 bits: in 16 bits it turns negative from 222 lb.
std::optional<int32_t> CaloricEquivalenceMinutes(int32_t energy, int32_t bodyWeightPounds,
                                                 int activity);

// The status-bar text for the current entry's energy: empty without a current entry or a body
// weight, a request to choose an activity without a valid one, else the minutes of it.
std::string CaloricEquivalenceText(int32_t currentEnergy, int16_t currentWeight,
                                   int16_t favoriteActivity);
