// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PanelLayout.h"
#include "analysis/Surface.h"
#include "core/Nutrients.h"

#include <cstdint>
#include <string_view>

constexpr CColor COLOR_PANEL_HEADING{216, 35, 112};

// "Nutrient", "Food", "Meal", "Day", "% RDA", "Unit" are this base plus the column.
constexpr uint16_t IDS_PANEL_HEADING = 770;

// The panel background, the etched column bodies and the raised column headings.
void DrawPanelFrame(CSurface& surface, const CPanelLayout& layout);

// Column PANEL_FOOD, PANEL_MEAL or PANEL_DAY from `totals`, with the calorie-share bars behind
// the protein, carbohydrate and fat rows. The fat bar turns white when the fat share reaches
// `fatWarningLevel`. The Food column leaves its weight row to DrawAmountLabel.
void DrawNutrientColumn(CSurface& surface, const CPanelLayout& layout, int column,
                        const CNutrients& totals, uint16_t fatWarningLevel);

// Blanks the Food column's five rows.
void ClearFoodColumn(CSurface& surface, const CPanelLayout& layout);

// Writes `text` (the entry's amount) into the Food column's weight row.
void DrawAmountLabel(CSurface& surface, const CPanelLayout& layout, std::string_view text);

// The % RDA column: energy, protein, carbohydrate and fat of `dayTotals` as a percentage of
// `referenceIntakes`, coloured by where they lie against `intakeFrom` to `intakeTo`.
void DrawIntakeBars(CSurface& surface, const CPanelLayout& layout, const CNutrients& dayTotals,
                    const CNutrients& referenceIntakes, const CNutrients& intakeFrom,
                    const CNutrients& intakeTo);

// The nutrient names of the Nutrient column, each the longest that fits its label rectangle,
// and the unit names of the Unit column.
void DrawNutrientLabels(CSurface& surface, const CPanelLayout& layout);
