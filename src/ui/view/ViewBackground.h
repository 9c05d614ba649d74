// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

class CProfileStore;

// The day view's background: a 32-bit colour value (red in the lowest byte, then green, then
// blue) kept in the profile as its low and high 16 bits (EProfileInt::ViewColourLow, default
// 65535, and ViewColourHigh, default 0), so yellow when never chosen.
CColor ReadViewBackground(const CProfileStore& store);
bool WriteViewBackground(CProfileStore& store, CColor color);
