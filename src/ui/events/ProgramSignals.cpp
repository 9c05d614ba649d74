// SPDX-License-Identifier: MIT
#include "ui/events/ProgramSignals.h"

// Creates the shared object at the first call, so emitters and subscribers meet at one instance.
CProgramSignals& ProgramSignals() {
    static CProgramSignals program;
    return program;
}
