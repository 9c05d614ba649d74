// SPDX-License-Identifier: MIT
#include "settings/IntakeState.h"

// Made at the first call; later callers share the same object.
CIntakeState& IntakeState() {
    static CIntakeState state;
    return state;
}
