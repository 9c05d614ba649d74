// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An energy as the user reads it in the program's energy unit: whole Calories, or with
// kilojoules chosen those Calories times 4.184, rounded half up. Totals are converted from their
// Calorie sums, never summed from converted parts.
int64_t ShownEnergy(int64_t kcal);
// "Cal" or "kJ", from the string table.
std::string_view EnergyUnitSymbol();
// The CSV or JSON key of an energy column: "energy", or "energy_kj" with kilojoules chosen.
std::string_view EnergyKey();
