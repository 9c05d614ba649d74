#pragma once

#include "cli/JsonWriter.h"
#include "core/Foods.h"
#include "core/Nutrients.h"

#include <string>
#include <string_view>

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients);
// "Weight 244 g, Energy 149 Cal, ..." with the program's labels and units.
std::string NutrientText(const CNutrients& nutrients);
