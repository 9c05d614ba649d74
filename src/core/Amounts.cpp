// SPDX-License-Identifier: MIT
#include "core/Amounts.h"

#include "core/Foods.h"
#include "core/Nutrients.h"
#include "core/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The menu's fractions are single-precision values, so .33 of a portion is a little over a third.
constexpr float PORTION_FRACTIONS[QUICK_PORTION_COUNT] = {0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                          1.0f, 1.5f, 2.0f,  3.0f,  4.0f, 5.0f};
constexpr double GRAMS_PER_OUNCE = 28.35;
constexpr uint16_t GRAM_ITEMS[QUICK_GRAM_COUNT] = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
constexpr uint16_t MAX_GRAMS = 10000;

constexpr uint16_t IDS_AMOUNT_REFUSED_FIRST = 27600; // in the order of EAmountRefusal
constexpr uint16_t IDS_AMOUNT_ACCEPTED = 27604;
constexpr uint16_t IDS_AMOUNT_ACCEPTED_MILLILITRES = 27605;
constexpr uint16_t IDS_AMOUNT_PORTION_UNITS = 27606;

// Products of counts, portion weights and volumes stay exact in 128 bits: each number read has at
// most MAX_DIGITS digits before and after its point.
using Wide = unsigned __int128;
constexpr size_t MAX_DIGITS = 6;
constexpr Wide SATURATED = 10000000;

// Ounces and volumes in hundredths, so that they are counted exactly.
constexpr uint64_t CENTIGRAMS_PER_OUNCE = 2835;

struct CVolumeUnit {
    std::string_view strName;
    uint64_t nCentiMillilitres;
};
constexpr std::array<CVolumeUnit, 5> VOLUME_UNITS = {
    {{"ml", 100}, {"cup", 23660}, {"tbsp", 1479}, {"tsp", 493}, {"fl oz", 2957}}};

// A number read exactly as a fraction: 1.25 is 125/100, 1 1/2 is 3/2.
struct CExactNumber {
    Wide nNumerator = 0;
    Wide nDenominator = 1;
    bool bWhole = true; // written without a point, comma or fraction bar
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower case, blanks at either end dropped and runs of blanks inside made one space.
std::string Normalised(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += Lower(c);
    }
    return out;
}

void SkipSpace(std::string_view& text) {
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// Reads a run of digits; false when it holds none. A longer run than anyone means as an amount
// reads as SATURATED, and decimals beyond the sixth are dropped, so that the arithmetic below
// stays exact.
bool ReadDigits(std::string_view& text, Wide& value) {
    value = 0;
    size_t count = 0;
    size_t significant = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++count) {
        if (value == 0 && text.front() == '0')
            continue;
        value = ++significant > MAX_DIGITS ? SATURATED
                                           : value * 10 + static_cast<unsigned>(text.front() - '0');
    }
    return count > 0;
}

// Decimals after a point or a comma: at most MAX_DIGITS of them count.
void ReadDecimals(std::string_view& text, Wide& value, Wide& scale) {
    value = 0;
    scale = 1;
    for (size_t count = 0; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++count) {
        if (count < MAX_DIGITS) {
            value = value * 10 + static_cast<unsigned>(text.front() - '0');
            scale *= 10;
        }
    }
}

// "3/4" after a whole number or on its own; the text is left as it was when there is none.
std::optional<CExactNumber> ReadFraction(std::string_view& text) {
    std::string_view rest = text;
    CExactNumber number;
    if (!ReadDigits(rest, number.nNumerator) || rest.empty() || rest.front() != '/')
        return std::nullopt;
    rest.remove_prefix(1);
    if (!ReadDigits(rest, number.nDenominator) || number.nDenominator == 0)
        return std::nullopt;
    number.bWhole = false;
    text = rest;
    return number;
}

// A whole number, a decimal with a point or a comma, a fraction, or a whole number and a
// fraction; a number must end where the text ends or before a space or a letter.
std::optional<CExactNumber> ReadExactNumber(std::string_view& text) {
    if (std::optional<CExactNumber> fraction = ReadFraction(text))
        return fraction;
    CExactNumber number;
    const bool whole = ReadDigits(text, number.nNumerator);
    if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
        text.remove_prefix(1);
        Wide decimals = 0;
        Wide scale = 1;
        const bool any = !text.empty() && IsDigit(text.front());
        ReadDecimals(text, decimals, scale);
        if (!whole && !any)
            return std::nullopt;
        number.nNumerator = number.nNumerator * (any ? scale : 1) + decimals;
        number.nDenominator = any ? scale : 1;
        number.bWhole = false;
        return number;
    }
    if (!whole)
        return std::nullopt;
    std::string_view rest = text;
    SkipSpace(rest);
    if (std::optional<CExactNumber> fraction = ReadFraction(rest)) {
        text = rest;
        fraction->nNumerator += number.nNumerator * fraction->nDenominator;
        return fraction;
    }
    return number;
}

// The word of a measure in singular and plural: "cup", "cups"; "piece", "pieces"; "patty",
// "patties"; "half", "halves"; "sandwich", "sandwiches".
std::vector<std::string> WordForms(const std::string& word) {
    std::vector<std::string> forms = {word, word + "s", word + "es"};
    const auto endsWith = [&](std::string_view end) {
        return word.size() > end.size() &&
               word.compare(word.size() - end.size(), end.size(), end) == 0;
    };
    const auto stem = [&](size_t cut) { return word.substr(0, word.size() - cut); };
    if (endsWith("y"))
        forms.push_back(stem(1) + "ies");
    if (endsWith("f"))
        forms.push_back(stem(1) + "ves");
    if (endsWith("ies"))
        forms.push_back(stem(3) + "y");
    if (endsWith("ves"))
        forms.push_back(stem(3) + "f");
    if (endsWith("es"))
        forms.push_back(stem(2));
    if (endsWith("s"))
        forms.push_back(stem(1));
    return forms;
}

bool IsFormOf(std::string_view typed, const std::string& word) {
    if (word.empty())
        return false;
    const std::vector<std::string> forms = WordForms(word);
    return std::find(forms.begin(), forms.end(), typed) != forms.end();
}

// A portion's measure read: "1/2 cup, diced" is 1/2 of the word "cup".
struct CMeasure {
    CExactNumber count;
    std::string strWord;
    std::optional<uint64_t> volume; // hundredths of a millilitre of one word
};

std::optional<uint64_t> VolumeOf(std::string_view word) {
    for (const CVolumeUnit& unit : VOLUME_UNITS)
        if (unit.strName != "ml" && IsFormOf(word, std::string(unit.strName)))
            return unit.nCentiMillilitres;
    return std::nullopt;
}

// A measure without a number of its own counts one; one whose number is a range ("6-8 shrimp")
// has no count to divide by.
std::optional<CMeasure> ReadMeasure(std::string_view measure) {
    const std::string text = Normalised(measure.substr(0, measure.find(',')));
    std::string_view rest = text;
    CMeasure read{CExactNumber{1, 1, true}, {}, std::nullopt};
    if (!rest.empty() && IsDigit(rest.front())) {
        const std::optional<CExactNumber> count = ReadExactNumber(rest);
        if (!count || count->nNumerator == 0 || (!rest.empty() && rest.front() != ' '))
            return std::nullopt;
        read.count = *count;
        SkipSpace(rest);
    }
    read.strWord = std::string(rest);
    read.volume = VolumeOf(read.strWord);
    return read;
}

// The grams of a reading as an exact fraction, before truncation.
struct CExactGrams {
    Wide nNumerator;
    Wide nDenominator;
};

CAmountReading Refused(EAmountRefusal refusal) {
    return CAmountReading{0, refusal};
}

CAmountReading FromExactGrams(const CExactGrams& grams) {
    if (grams.nDenominator == 0 || grams.nNumerator * 2 < grams.nDenominator)
        return Refused(EAmountRefusal::BelowOneGram);
    const Wide whole = grams.nNumerator / grams.nDenominator;
    if (whole > MAX_GRAMS)
        return Refused(EAmountRefusal::AboveLimit);
    return CAmountReading{static_cast<uint16_t>(std::max<Wide>(whole, 1)), std::nullopt};
}

bool IsAnyOf(std::string_view unit, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), unit) != names.end();
}

std::optional<uint64_t> TypedVolume(std::string_view unit) {
    if (IsAnyOf(unit, {"ml", "millilitre", "millilitres", "milliliter", "milliliters"}))
        return VOLUME_UNITS[0].nCentiMillilitres;
    return VolumeOf(unit);
}

} // namespace

std::string FormatPortions(double portions) {
    // Written as a negation so that NaN also ends here, not in the integer conversion below.
    if (!(portions > 0))
        return "0.0";
    if (portions < 0.05)
        return ".0";
    // Working in whole tenths lets rounding carry over: 0.96 gives 10 tenths and so "1.0", not
    // "0.10".
    const long long tenths = static_cast<long long>(std::floor(portions * 10 + 0.5));
    if (tenths < 10)
        return "0." + std::to_string(tenths);
    if (tenths < 100)
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return std::to_string(static_cast<long long>(portions));
}

CPortion GetFoodPortion(uint16_t food) {
    CPortion portion;
    portion.nGrams = GetFoodNutrients(food, 0)[NUTRIENT_WEIGHT];
    const std::string name = GetFoodName(food);
    const std::string_view shown = DisplayName(name);
    const size_t close = shown.rfind(']');
    const size_t open = shown.rfind('[', close);
    if (close != std::string_view::npos && open != std::string_view::npos)
        portion.strMeasure = std::string(shown.substr(open + 1, close - open - 1));
    return portion;
}

CAmountReading ReadAmount(std::string_view text, const CPortion& portion) {
    const std::string normalised = Normalised(text);
    std::string_view rest = normalised;
    if (!rest.empty() && rest.front() == '+')
        rest.remove_prefix(1);
    const std::optional<CExactNumber> number = ReadExactNumber(rest);
    if (!number)
        return Refused(EAmountRefusal::Unreadable);
    SkipSpace(rest);
    const std::string_view unit = rest;
    const Wide n = number->nNumerator;
    const Wide d = number->nDenominator;
    const auto grams = static_cast<Wide>(std::max(portion.nGrams, int32_t{0}));

    if ((unit.empty() && number->bWhole) || IsAnyOf(unit, {"g", "gram", "grams"})) {
        // Grams are whole: "1.5 g" is no amount the day can hold.
        if (n % d != 0)
            return Refused(EAmountRefusal::Unreadable);
        return FromExactGrams({n / d, 1});
    }
    if (unit.empty() || IsAnyOf(unit, {"u", "unit", "units"}))
        return FromExactGrams({n * grams, d});
    if (IsAnyOf(unit, {"oz", "ounce", "ounces"}))
        return FromExactGrams({n * CENTIGRAMS_PER_OUNCE, d * 100});

    const std::optional<CMeasure> measure = ReadMeasure(portion.strMeasure);
    if (measure && IsFormOf(unit, measure->strWord))
        return FromExactGrams(
            {n * grams * measure->count.nDenominator, d * measure->count.nNumerator});
    const std::optional<uint64_t> typedVolume = TypedVolume(unit);
    if (!typedVolume)
        return Refused(EAmountRefusal::Unreadable);
    if (!measure || !measure->volume)
        return Refused(EAmountRefusal::NotAVolume);
    // grams = volume typed x portion grams / the portion's volume
    return FromExactGrams({n * *typedVolume * grams * measure->count.nDenominator,
                           d * measure->count.nNumerator * *measure->volume});
}

std::string AmountRefusalText(EAmountRefusal refusal, const CPortion& portion) {
    const std::optional<CMeasure> measure = ReadMeasure(portion.strMeasure);
    std::string word(GetString(IDS_AMOUNT_PORTION_UNITS));
    // The measure's own word as the name writes it ("medium", "pieces"), but cups in plural.
    if (measure && !measure->strWord.empty())
        word = measure->strWord == "cup" ? "cups" : measure->strWord;
    const std::string_view millilitres =
        measure && measure->volume ? GetString(IDS_AMOUNT_ACCEPTED_MILLILITRES) : "";
    std::string text(
        GetString(static_cast<uint16_t>(IDS_AMOUNT_REFUSED_FIRST + static_cast<int>(refusal))));
    return text + ' ' + FormatString(IDS_AMOUNT_ACCEPTED, {word, millilitres});
}

std::optional<uint16_t> QuickAmountGrams(uint16_t command, int32_t portionGrams) {
    if (command >= ID_QUICK_PORTION_FIRST &&
        command < ID_QUICK_PORTION_FIRST + QUICK_PORTION_COUNT) {
        const double grams =
            double{PORTION_FRACTIONS[command - ID_QUICK_PORTION_FIRST]} * portionGrams;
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

CAmountReading ReadMeasureAmount(std::string_view text, const CPortion& measure) {
    const bool bare = !text.empty() && text.find_first_not_of("0123456789.,/ \t") ==
                                           std::string_view::npos;
    return ReadAmount(bare ? std::string(text) + "u" : std::string(text), measure);
}
