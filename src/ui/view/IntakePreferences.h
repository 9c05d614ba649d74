#pragma once

#include "core/Nutrients.h"

class CProfileStore;
class CIntakeState;

// The preferred intake ranges from "NIP" "F1".."F4" (default 1) and "T1".."T4" (default 9999).
// An empty "F1" means the user never set them: the defaults are used and the result is false.
bool LoadIntakePreferences(const CProfileStore& store, CIntakeState& state);

// The reference intakes of the stored caloric need; when the age or the ideal weight was never
// stored, those of the caloric need dialog's defaults (age 40, 180 lb, activity 5).
CNutrients StoredReferenceIntakes(const CProfileStore& store);
