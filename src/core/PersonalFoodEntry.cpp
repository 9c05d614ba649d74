// SPDX-License-Identifier: MIT
#include "core/PersonalFoodEntry.h"

#include "core/PyramidServings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Portion weight, energy, protein, carbohydrate, fat (the order of the nutrient index), group.
constexpr int NUMBER_FIELD_COUNT = 6;
constexpr int GROUP_FIELD = 5;
constexpr std::string_view BLANKS = " \t\n\v\f\r";

using CNumberFields = std::array<int32_t, NUMBER_FIELD_COUNT>;

// The characters of BLANKS: a space, and tab to carriage return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A loop rather than find_first_not_of, which searches the blanks once per character.
size_t FirstNonBlank(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

// Read as atoi reads: leading blanks, an optional sign, digits up to the first other character;
// no digits give 0. Clamping while reading keeps a long digit run from overflowing.
int32_t ReadNumber(std::string_view token) {
    size_t i = FirstNonBlank(token);
    if (i == token.size())
        return 0;
    const bool negative = token[i] == '-';
    if (token[i] == '-' || token[i] == '+')
        ++i;
    int32_t value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = std::min(value * 10 + (token[i] - '0'), PERSONAL_VALUE_MAX);
    return negative ? 0 : value;
}

// Cuts the next comma-separated token off the front of `text`, skipping empty ones as strtok
// does; false when none is left.
bool NextToken(std::string_view& text, std::string_view& token) {
    const size_t start = text.find_first_not_of(',');
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    const size_t end = std::min(text.find(','), text.size());
    token = text.substr(0, end);
    text.remove_prefix(end);
    return true;
}

bool IsDetailField(std::string_view token) {
    return token.find('=') != std::string_view::npos;
}

// The numbers in order; a detail field is never one of them. Fields not given stay 0.
CNumberFields ReadNumberFields(std::string_view text) {
    CNumberFields fields{};
    std::string_view token;
    for (int n = 0; n < NUMBER_FIELD_COUNT && NextToken(text, token);) {
        if (!IsDetailField(token))
            fields[n++] = ReadNumber(token);
    }
    return fields;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(BLANKS);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(BLANKS) - start + 1);
}

// Digits with an optional point, nothing else: no sign, exponent, "inf" or "nan".
std::optional<double> ReadDetailValue(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

CNutrientDetails ReadDetailFields(std::string_view text) {
    CNutrientDetails details;
    std::string_view token;
    while (NextToken(text, token)) {
        const size_t equals = token.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::optional<int> detail = FindDetailKey(TrimBlanks(token.substr(0, equals)));
        const std::optional<double> value = ReadDetailValue(token.substr(equals + 1));
        if (detail && value)
            details.Set(*detail, *value);
    }
    return details;
}

std::string ReadUsdaField(std::string_view text) {
    std::string_view token;
    while (NextToken(text, token)) {
        token = TrimBlanks(token);
        if (token.rfind("usda=", 0) == 0)
            return std::string(TrimBlanks(token.substr(5)));
    }
    return {};
}

// The first character stands for the opening quote, whatever it is.
std::string_view PersonalFoodLineName(std::string_view line) {
    if (!line.empty())
        line.remove_prefix(1);
    return line.substr(0, line.find('"'));
}

CPersonalFoodEntry ParsePersonalFoodLine(std::string_view line) {
    CPersonalFoodEntry entry;
    const std::string_view name = PersonalFoodLineName(line);
    entry.m_strName = name;
    // What follows the closing quote; an unterminated name swallows the rest of the line,
    // numbers included.
    const size_t nameEnd = (line.empty() ? 0 : 1) + name.size();
    const std::string_view rest =
        nameEnd < line.size() ? line.substr(nameEnd + 1) : std::string_view();
    const CNumberFields fields = ReadNumberFields(rest);
    if (rest.find('=') != std::string_view::npos) {
        entry.m_details = ReadDetailFields(rest);
        entry.m_strUsda = ReadUsdaField(rest);
    }
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        entry.m_values[i] = fields[i];
    if (entry.m_values[NUTRIENT_WEIGHT] == 0)
        entry.m_values[NUTRIENT_WEIGHT] = PERSONAL_DEFAULT_PORTION;
    const int32_t group = fields[GROUP_FIELD];
    entry.m_nGroup = group >= 1 && group <= PYRAMID_GROUP_COUNT ? group : 0;
    return entry;
}
