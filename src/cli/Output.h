#pragma once

#include "cli/JsonWriter.h"
#include "core/Nutrients.h"

#include <string>
#include <string_view>

// The name a name string shows: the part after the number and its semicolon.
std::string_view DisplayName(std::string_view nameString);

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients);
// "Weight 244 g, Energy 149 Cal, ..." with the program's labels and units.
std::string NutrientText(const CNutrients& nutrients);
