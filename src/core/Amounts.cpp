#include "core/Amounts.h"

#include <cmath>

namespace {

// The menu's fractions are single-precision values, so .33 of a portion is a little over a third.
constexpr float PORTION_FRACTIONS[QUICK_PORTION_COUNT] = {0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                          1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f};
constexpr double GRAMS_PER_OUNCE = 28.35;
constexpr uint16_t GRAM_ITEMS[QUICK_GRAM_COUNT] = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
constexpr size_t AMOUNT_CHARACTERS_READ = 4;
constexpr uint16_t FALLBACK_GRAMS = 100;
constexpr uint16_t MAX_GRAMS = 10000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string FormatPortions(double portions) {
    if (!(portions > 0))
        return "0.0";
    if (portions < 0.05)
        return ".0";
    const long long tenths = static_cast<long long>(std::floor(portions * 10 + 0.5));
    if (tenths < 10)
        return "0." + std::to_string(tenths);
    if (tenths < 100)
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return std::to_string(static_cast<long long>(portions));
}

uint16_t ParseAmountText(std::string_view text) {
    text = text.substr(0, AMOUNT_CHARACTERS_READ);
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    // A negative value read as an unsigned 16-bit number is far above the limit.
    if (negative || value == 0 || value > MAX_GRAMS)
        return FALLBACK_GRAMS;
    return static_cast<uint16_t>(value);
}

std::optional<uint16_t> QuickAmountGrams(uint16_t command, int32_t portionGrams) {
    if (command >= ID_QUICK_PORTION_FIRST && command < ID_QUICK_PORTION_FIRST + QUICK_PORTION_COUNT) {
        const double grams = double{PORTION_FRACTIONS[command - ID_QUICK_PORTION_FIRST]} * portionGrams;
        const double truncated = std::trunc(grams);
        return static_cast<uint16_t>(truncated < 1 ? 1 : truncated > 65535 ? 65535 : truncated);
    }
    if (command >= ID_QUICK_OUNCE_FIRST && command < ID_QUICK_OUNCE_FIRST + QUICK_OUNCE_COUNT) {
        const int ounces = command - ID_QUICK_OUNCE_FIRST + 1;
        return static_cast<uint16_t>(ounces * GRAMS_PER_OUNCE);
    }
    if (command >= ID_QUICK_GRAM_FIRST && command < ID_QUICK_GRAM_FIRST + QUICK_GRAM_COUNT)
        return GRAM_ITEMS[command - ID_QUICK_GRAM_FIRST];
    return std::nullopt;
}
