// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

// Contrast between two colours as the Web Content Accessibility Guidelines measure it: the
// relative luminances L1 >= L2 of the sRGB colours give (L1 + 0.05) / (L2 + 0.05), from 1 (the
// same luminance) to 21 (black on white).
double RelativeLuminance(CColor color);
double ContrastRatio(CColor a, CColor b);

// The contrast the guidelines ask of ordinary text.
constexpr double READABLE_CONTRAST = 4.5;

// `text` when it reaches `minimum` on `background`; otherwise the nearest shade of its hue that
// does: mixed the least with black or with white, whichever needs the smaller step, ending at
// black or white when no lighter or darker shade of the hue reaches it.
CColor ReadableShade(CColor text, CColor background, double minimum = READABLE_CONTRAST);
