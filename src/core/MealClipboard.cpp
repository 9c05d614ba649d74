// SPDX-License-Identifier: MIT
#include "core/MealClipboard.h"

// Hands out one function-local static meal, created on the first call.
CMeal& MealClipboard() {
    static CMeal clipboard;
    return clipboard;
}
