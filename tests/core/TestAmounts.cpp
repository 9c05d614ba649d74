/*
 * Checks the conversions between amounts of food and text: portions written for display, typed
 * text read as grams, and quick amounts chosen by id. Two readers take similar typed forms but
 * differ on bad input: ReadAmountField falls back to a number of grams, while ParseAmount returns
 * nullopt.
 */
#include "core/Amounts.h"

#include <gtest/gtest.h>

namespace {

TEST(Amounts, FormatPortions) {
    // Below ten one rounded decimal is shown and 0.05 becomes 0.1, but 0.049 loses its leading
    // zero. 9.96 would round to 10.0 and is cut to 9, as 12.5 is to 12.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.0"},   {5.0 / 244, ".0"}, {0.049, ".0"}, {0.05, "0.1"}, {0.098, "0.1"},
        {0.25, "0.3"},  {0.5, "0.5"},      {0.75, "0.8"}, {1.0, "1.0"},  {1.5, "1.5"},
        {2.5, "2.5"},   {9.9, "9.9"},      {9.96, "9"},   {12.5, "12"},  {65535.0, "65535"},
    };
    for (const auto& [portions, text] : cases)
        EXPECT_EQ(FormatPortions(portions), text) << portions;
}

TEST(Amounts, ParseAmountTextReadsFourCharacters) {
    // 12345 is cut to 1234 before it is read. Text that yields zero, a negative number or no
    // number gives 100.
    const std::pair<const char*, uint16_t> cases[] = {
        {"244g", 244}, {"122", 122},  {" 50g", 50},  {"12345", 1234}, {"9999", 9999},
        {"0", 100},    {"-5", 100},   {"abc", 100},  {"", 100},       {"+7g", 7},
        {"   12", 1}, {"    12", 100}, // only the fourth character counts
    };
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(ParseAmountText(text), grams) << '"' << text << '"';
}

TEST(Amounts, QuickPortionsOfAPortion) {
    // A cup of milk weighs 244 g: .1, .2, .25, .33, .5, .75, 1, 1.5, 2, 3, 4, 5 of it.
    const uint16_t expected[QUICK_PORTION_COUNT] = {24, 48, 61, 80, 122, 183, 244, 366, 488, 732, 976, 1220};
    for (int k = 0; k < QUICK_PORTION_COUNT; ++k)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST + k, 244), expected[k]) << k;
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST, 5), 1); // 0.5 g is raised to 1 g
}

TEST(Amounts, QuickOuncesAndGrams) {
    // An ounce counts about 28.35 g and the fraction is dropped: 5 * 28.35 = 141.75 gives 141.
    const uint16_t ounces[QUICK_OUNCE_COUNT] = {28, 56, 85, 113, 141, 170, 198, 226};
    for (int n = 0; n < QUICK_OUNCE_COUNT; ++n)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_OUNCE_FIRST + n, 244), ounces[n]) << n;
    const uint16_t grams[QUICK_GRAM_COUNT] = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
    for (int k = 0; k < QUICK_GRAM_COUNT; ++k)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_GRAM_FIRST + k, 244), grams[k]) << k;
    EXPECT_EQ(QuickAmountGrams(0, 244), std::nullopt);
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST + QUICK_PORTION_COUNT, 244), std::nullopt);
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_GRAM_FIRST + QUICK_GRAM_COUNT, 244), std::nullopt);
}

} // namespace

// A cup of milk (244 g) in every form the amount field takes; text of the old forms reads as it
// always did.
TEST(Amounts, AmountFieldReadsPortionsOuncesAndGrams) {
    // In a well-formed amount a point, slash or u means portions, while a plain whole number is
    // grams. So 5. is 5 * 244 = 1220 g but 41 is 41 g, and 1/3 gives 81 where .33 gives 80.
    const std::pair<const char*, uint16_t> cases[] = {
        {"1.5", 366},     {".5", 122},      {"1/2", 122},     {"3oz", 85},    {"3 oz", 85},
        {"3OZ", 85},      {"8oz", 226},     {"150g", 150},    {"150", 150},   {"2u", 488},
        {"2 unit", 488},  {" 2 units ", 488}, {"1/3", 81},    {".33", 80},    {"0.01", 2},
        {".001", 1},      {"0oz", 1},       {"41", 41},       {"5.", 1220},   {"45/1", 100},
        {"1.5g", 1},      {"1/0", 1},       {"abc u", 100},   {".", 100},     {"1234567.5", 1234},
        {"12345", 1234},  {"0", 100},       {"-5", 100},      {"3 ounces", 3}, {"u2", 100},
    };
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(ReadAmountField(text, 244), grams) << '"' << text << '"';
    // The portion of a food that weighs little is at least a gram.
    EXPECT_EQ(ReadAmountField(".1", 5), 1);
}

TEST(Amounts, CommandLineAmountsRefuseWhatTheFieldWouldGuess) {
    // 41/1 is refused because 41 * 244 = 10004 g exceeds the limit of 10000 that the neighbouring
    // cases mark. 1.5g, which the field reads as 1, is refused too.
    const std::pair<const char*, std::optional<uint16_t>> cases[] = {
        {"1.5", 366},         {"3oz", 85},          {"150g", 150},        {"150", 150},
        {"150 g", 150},       {"10000", 10000},     {"1/2", 122},         {"0", std::nullopt},
        {"10001", std::nullopt}, {"41/1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"-5", std::nullopt}, {"12x", std::nullopt}, {"1.5g", std::nullopt}, {"1234567", std::nullopt},
    };
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(ParseAmount(text, 244), grams) << '"' << text << '"';
}
