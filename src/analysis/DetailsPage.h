// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PrintAnalysis.h"
#include "analysis/Surface.h"
#include "core/NutrientDetails.h"

#include <string>

// The page of a day's values beyond the five that follows the printed analysis on request: a
// title, the day's name after its label as the analysis has them ("File name: ", or "Date: "
// for a diary day), and the details chart of the day's totals with their Daily Value
// percentages, inside half-inch margins.
void PrintDetailsPage(CSurface& surface, const CPrintPage& page, const std::string& title,
                      uint16_t titleLabel, const CDetailTotals& day);
