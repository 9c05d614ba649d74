#pragma once

#include "cli/JsonWriter.h"
#include "core/Nutrients.h"

#include <string>
#include <string_view>

// The name a name string shows: the part after the number and its semicolon.
std::string_view DisplayName(std::string_view nameString);

// Text for a terminal or a spreadsheet: control characters (C0, DEL and C1) become U+FFFD, so
// a name from the personal list cannot move the cursor, change colours or end a CSV field.
std::string PrintableText(std::string_view text);

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients);
// "totals": [...], followed by "saturated": ["energy", ...] naming the totals that passed the
// 32-bit range and show its top instead, when any did.
void WriteTotals(CJsonWriter& json, const CNutrients& totals);
// "Weight 244 g, Energy 149 Cal, ..." with the program's labels and units.
std::string NutrientText(const CNutrients& nutrients);
