#pragma once

#include "analysis/Surface.h"

class CProfileStore;

// The day view's background: a 32-bit colour value (red in the lowest byte, then green, then
// blue) kept as "Color" "View LW" (low 16 bits, default 65535) and "View HW" (high 16 bits,
// default 0), so yellow when never chosen.
CColor ReadViewBackground(const CProfileStore& store);
bool WriteViewBackground(CProfileStore& store, CColor color);
