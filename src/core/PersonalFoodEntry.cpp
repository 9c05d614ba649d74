#include "core/PersonalFoodEntry.h"

#include "core/PyramidServings.h"

#include <algorithm>
#include <array>

namespace {

// Portion weight, energy, protein, carbohydrate, fat (the order of the nutrient index), group.
constexpr int NUMBER_FIELD_COUNT = 6;
constexpr int GROUP_FIELD = 5;
constexpr std::string_view BLANKS = " \t\n\v\f\r";

using CNumberFields = std::array<int32_t, NUMBER_FIELD_COUNT>;

// Read as atoi reads: leading blanks, an optional sign, digits up to the first other character;
// no digits give 0. Clamping while reading keeps a long digit run from overflowing.
int32_t ReadNumber(std::string_view token) {
    size_t i = token.find_first_not_of(BLANKS);
    if (i == std::string_view::npos)
        return 0;
    const bool negative = token[i] == '-';
    if (token[i] == '-' || token[i] == '+')
        ++i;
    int32_t value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = std::min(value * 10 + (token[i] - '0'), PERSONAL_VALUE_MAX);
    return negative ? 0 : value;
}

// Comma-separated tokens, empty ones skipped as strtok skips them; fields not given stay 0.
CNumberFields ReadNumberFields(std::string_view text) {
    CNumberFields fields{};
    for (int n = 0; n < NUMBER_FIELD_COUNT; ++n) {
        const size_t start = text.find_first_not_of(',');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const size_t end = std::min(text.find(','), text.size());
        fields[n] = ReadNumber(text.substr(0, end));
        text.remove_prefix(end);
    }
    return fields;
}

} // namespace

CPersonalFoodEntry ParsePersonalFoodLine(std::string_view line) {
    // The first character stands for the opening quote, whatever it is.
    if (!line.empty())
        line.remove_prefix(1);
    const size_t quote = line.find('"');
    CPersonalFoodEntry entry;
    entry.m_strName = line.substr(0, quote);
    // An unterminated name swallows the rest of the line, numbers included.
    const CNumberFields fields = quote == std::string_view::npos
                                     ? CNumberFields{}
                                     : ReadNumberFields(line.substr(quote + 1));
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        entry.m_values[i] = fields[i];
    if (entry.m_values[NUTRIENT_WEIGHT] == 0)
        entry.m_values[NUTRIENT_WEIGHT] = PERSONAL_DEFAULT_PORTION;
    const int32_t group = fields[GROUP_FIELD];
    entry.m_nGroup = group >= 1 && group <= PYRAMID_GROUP_COUNT ? group : 0;
    return entry;
}
