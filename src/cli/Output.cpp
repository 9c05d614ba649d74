/*
 * Shared formatting for the commands: names made fit for display, and nutrient values as JSON or
 * as labelled text. Nutrients are handled in index order throughout, and their labels and units
 * are looked up by adding the index to a base string id.
 */
#include "cli/Output.h"

#include "core/NumberText.h"
#include "core/Strings.h"

std::string_view DisplayName(std::string_view nameString) {
    const size_t semicolon = nameString.find(';');
    // Only the first semicolon separates: "12;Milk; whole" gives "Milk; whole". A name without one
    // is returned whole. The result views the caller's text and must not outlive it.
    return semicolon == std::string_view::npos ? nameString : nameString.substr(semicolon + 1);
}

std::string PrintableText(std::string_view text) {
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 the C1 controls are C2 followed by 80 to 9F. Thus C2 9B is replaced, while C2
        // A0, a no-break space, is kept.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            out += REPLACEMENT;
            // Skips the second byte of a C1 pair, so the pair yields one replacement character.
            i += c1 ? 1 : 0;
        } else {
            out += text[i];
        }
    }
    return out;
}

void WriteNutrientArray(CJsonWriter& json, const CNutrients& nutrients) {
    json.BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        json.Value(int64_t{nutrients[i]});
    json.EndArray();
}

void WriteTotals(CJsonWriter& json, const CNutrients& totals) {
    // The order must match the nutrient indexes, because the loop below names totals by position.
    static constexpr std::string_view NAMES[NUTRIENT_COUNT] = {"weight", "energy", "protein",
                                                               "carbohydrate", "fat"};
    json.Key("totals");
    WriteNutrientArray(json, totals);
    bool any = false;
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        any = any || IsSaturated(totals[i]);
    // Without a saturated total the key is left out altogether, not written as an empty array.
    if (!any)
        return;
    json.Key("saturated").BeginArray();
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (IsSaturated(totals[i]))
            json.Value(NAMES[i]);
    }
    json.EndArray();
}

std::string NutrientText(const CNutrients& nutrients) {
    std::string text;
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (i > 0)
            text += ", ";
        text += std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + i))) + " " +
                FormatTotalOrNA(nutrients[i]) + " " +
                std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_UNIT_SYMBOL + i)));
    }
    return text;
}
