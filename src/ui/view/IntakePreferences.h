// SPDX-License-Identifier: MIT
#pragma once

class CProfileStore;
class CIntakeState;

// The stored preferred intake ranges (ReadPreferredIntakes) as the program's; false when the user
// never set them and the defaults are used.
bool LoadIntakePreferences(const CProfileStore& store, CIntakeState& state);
