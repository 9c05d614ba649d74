// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PanelLayout.h"
#include "analysis/Surface.h"
#include "core/PyramidServings.h"

#include <cstdint>

// The day's food pyramid in the Food column's four lower value rows: fats and sweets on top,
// milk and meat, vegetable and fruit, bread at the bottom, each layer as wide as its servings
// (one serving a sixteenth of the column), with a shaded rim. Every 40 g of `dayFat` adds a
// serving of fats and sweets.
void DrawPyramid(CSurface& surface, const CPanelLayout& layout, const CPyramidServings& servings,
                 int32_t dayFat);
