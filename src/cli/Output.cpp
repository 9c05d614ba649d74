#include "cli/Output.h"

#include "core/NumberText.h"
#include "core/Strings.h"

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients) {
    json.BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        json.Value(int64_t{nutrients[i]});
    json.EndArray();
}

std::string NutrientText(const CNutrients& nutrients) {
    std::string text;
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (i > 0)
            text += ", ";
        text += std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + i))) + " " +
                FormatNumberOrNA(nutrients[i]) + " " +
                std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_UNIT_SYMBOL + i)));
    }
    return text;
}
