// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

class CProfileStore;

// The user's preferred daily ranges of energy, protein, carbohydrate and fat (values 1 to 4 of
// each CNutrients), from "NIP" "F1".."F4" and "T1".."T4".
struct CPreferredIntakes {
    CNutrients from;
    CNutrients to;
    bool bStored = false; // "F1" holds something: the user has set the ranges
};

// "F1" holds something.
bool ArePreferredIntakesStored(const CProfileStore& store);

// Stored ranges read leniently (default 1 and 9999 for a missing key, a number beyond 32 bits
// held at the nearest end); when "F1" is empty, every range is 1 to 9999.
CPreferredIntakes ReadPreferredIntakes(const CProfileStore& store);
