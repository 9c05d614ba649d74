// SPDX-License-Identifier: MIT
#include "settings/EnergyText.h"

#include "core/Energy.h"
#include "core/Nutrients.h"
#include "core/Strings.h"
#include "settings/ProgramState.h"

namespace {

constexpr uint16_t IDS_KILOJOULE_SYMBOL = 27860; // "kJ"

// Asked anew at each call, so a change of unit shows in the next text made.
bool InKilojoules() {
    return ProgramState().GetEnergyUnit() == EEnergyUnit::Kilojoules;
}

} // namespace

int64_t ShownEnergy(int64_t kcal) {
    return InKilojoules() ? KilojoulesOf(kcal) : kcal;
}

std::string_view EnergyUnitSymbol() {
    // The Calorie symbol is the energy entry in the run of nutrient unit symbols, found by adding
    // the nutrient's number to the run's first id.
    return GetString(InKilojoules()
                         ? IDS_KILOJOULE_SYMBOL
                         : static_cast<uint16_t>(IDS_NUTRIENT_UNIT_SYMBOL + NUTRIENT_ENERGY));
}

std::string_view EnergyKey() {
    return InKilojoules() ? "energy_kj" : "energy";
}
