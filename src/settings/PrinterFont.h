// SPDX-License-Identifier: MIT
#pragma once

#include "settings/FontDescription.h"

class CProfileStore;

// Fills height (0 when absent), weight (kept when absent), pitch and family (32 when absent) and
// face name ("Arial" when absent, cut to FONT_FACE_NAME_MAX) from "Printer Font"; the other
// fields stay as they are.
void LoadPrinterFont(const CProfileStore& store, CFontDescription& font);
// Writes the same four fields back; false when the profile could not take all of them.
bool SavePrinterFont(CProfileStore& store, const CFontDescription& font);
