// SPDX-License-Identifier: MIT
#include "ui/view/IntakePreferences.h"

#include "settings/IntakeState.h"
#include "settings/PreferredIntakes.h"

// Sets both ends of the range in the state even when none was stored; only the result tells which.
bool LoadIntakePreferences(const CProfileStore& store, CIntakeState& state) {
    const CPreferredIntakes intakes = ReadPreferredIntakes(store);
    state.SetIntakeFrom(intakes.from);
    state.SetIntakeTo(intakes.to);
    return intakes.bStored;
}
