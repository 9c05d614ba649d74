// SPDX-License-Identifier: MIT
#pragma once

#include "core/Foods.h"
#include "core/Nutrients.h"
#include "core/PrintableText.h"
#include "exchange/JsonWriter.h"
#include "exchange/TextCells.h"

#include <string>
#include <string_view>

// A built-in food or a line of the personal list: any other number stands for no food.
bool IsListedFood(uint16_t food);

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients);
// "totals": [...], followed by "saturated": ["energy", ...] naming the totals that passed the
// 32-bit range and show its top instead, when any did.
void WriteTotals(CJsonWriter& json, const CNutrients& totals);
// "Weight 244 g, Energy 149 Cal, ..." with the program's labels and units.
std::string NutrientText(const CNutrients& nutrients);
