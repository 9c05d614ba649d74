#include "core/Amounts.h"

#include <algorithm>
#include <cctype>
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Ounces in hundredths of a gram, so that ounces are counted exactly.
constexpr uint64_t CENTIGRAMS_PER_OUNCE = 2835;
// Longer digit runs are no amount anyone means, and keep the arithmetic far from overflowing.
constexpr size_t MAX_AMOUNT_DIGITS = 6;

// A number read exactly as a fraction: 1.25 is 125/100, 1/2 is 1/2.
struct CExactNumber {
    uint64_t nNumerator = 0;
    uint64_t nDenominator = 1;
    bool bPortionsByItself = false; // it has a decimal point or a fraction bar
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads up to MAX_AMOUNT_DIGITS digits from the front of `text`; false for more.
bool ReadDigits(std::string_view& text, uint64_t& value, size_t& count) {
    value = 0;
    count = 0;
    while (!text.empty() && IsDigit(text.front())) {
        if (++count > MAX_AMOUNT_DIGITS)
            return false;
        value = value * 10 + static_cast<uint64_t>(text.front() - '0');
        text.remove_prefix(1);
    }
    return true;
}

std::optional<CExactNumber> ReadExactNumber(std::string_view& text) {
    CExactNumber number;
    size_t whole = 0;
    if (!ReadDigits(text, number.nNumerator, whole))
        return std::nullopt;
    if (!text.empty() && text.front() == '/') {
        text.remove_prefix(1);
        size_t below = 0;
        if (whole == 0 || !ReadDigits(text, number.nDenominator, below) || below == 0 ||
            number.nDenominator == 0)
            return std::nullopt;
        number.bPortionsByItself = true;
        return number;
    }
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        uint64_t fraction = 0;
        size_t decimals = 0;
        if (!ReadDigits(text, fraction, decimals) || whole + decimals == 0)
            return std::nullopt;
        for (size_t k = 0; k < decimals; ++k) {
            number.nNumerator *= 10;
            number.nDenominator *= 10;
        }
        number.nNumerator += fraction;
        number.bPortionsByItself = true;
        return number;
    }
    if (whole == 0)
        return std::nullopt;
    return number;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsPortionUnit(std::string_view unit) {
    return unit == "u" || unit == "unit" || unit == "units";
}

bool HoldsUnitSign(std::string_view lowered) {
    return lowered.find_first_of("./u") != std::string_view::npos ||
           lowered.find("oz") != std::string_view::npos;
}

// Whole grams, at least 1, unless more than 10000 g.
uint32_t AtLeastOneGram(uint64_t grams) {
    return static_cast<uint32_t>(std::clamp<uint64_t>(grams, 1, MAX_GRAMS + 1));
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

std::optional<uint32_t> ReadUnitAmount(std::string_view text, int32_t portionGrams) {
    const std::string lowered = Lowered(Trimmed(text));
    std::string_view rest = lowered;
    const std::optional<CExactNumber> number = ReadExactNumber(rest);
    if (!number)
        return std::nullopt;
    const std::string_view unit = Trimmed(rest);
    const auto portion = static_cast<uint64_t>(std::max(portionGrams, int32_t{0}));
    if (unit == "oz")
        return AtLeastOneGram(number->nNumerator * CENTIGRAMS_PER_OUNCE /
                              (number->nDenominator * 100));
    if (IsPortionUnit(unit) || (unit.empty() && number->bPortionsByItself))
        return AtLeastOneGram(number->nNumerator * portion / number->nDenominator);
    return std::nullopt;
}

uint16_t ReadAmountField(std::string_view text, int32_t portionGrams) {
    if (HoldsUnitSign(Lowered(text))) {
        if (const std::optional<uint32_t> grams = ReadUnitAmount(text, portionGrams))
            return *grams > MAX_GRAMS ? FALLBACK_GRAMS : static_cast<uint16_t>(*grams);
    }
    return ParseAmountText(text);
}

std::optional<uint16_t> ParseAmount(std::string_view text, int32_t portionGrams) {
    std::optional<uint32_t> grams = ReadUnitAmount(text, portionGrams);
    if (!grams) {
        std::string_view rest = Trimmed(text);
        uint64_t value = 0;
        size_t digits = 0;
        if (!ReadDigits(rest, value, digits) || digits == 0)
            return std::nullopt;
        rest = Trimmed(rest);
        if (!rest.empty() && rest != "g" && rest != "G")
            return std::nullopt;
        grams = static_cast<uint32_t>(value);
    }
    if (*grams < 1 || *grams > MAX_GRAMS)
        return std::nullopt;
    return static_cast<uint16_t>(*grams);
}

std::optional<uint16_t> ParseMeasureAmount(std::string_view text, int32_t measureGrams) {
    const std::string lowered = Lowered(Trimmed(text));
    const bool unit = !lowered.empty() && (lowered.back() == 'g' || lowered.ends_with("oz"));
    return ParseAmount(unit ? lowered : lowered + "u", measureGrams);
}
