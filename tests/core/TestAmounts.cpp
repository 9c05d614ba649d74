// SPDX-License-Identifier: MIT
#include "core/Amounts.h"

#include "core/Foods.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

// Pins down how food amounts are printed, chosen from the quick-amount menus and read from typed
// text. A portion pairs a weight in grams with a measure such as 1 cup, and both the menus and the
// typed forms turn into whole grams through it. ReadAmount gives either grams or a refusal, and
// AmountRefusalText turns that refusal into words for the same portion. The sample portions below
// are shared by the reading and refusal tests.
TEST(Amounts, FormatPortions) {
    // Below ten, one decimal is kept, rounded half up: 0.25 gives 0.3. What would round to 10.0 or
    // more loses its fraction instead, so 9.96 gives 9 and 12.5 gives 12. Exact zero is written
    // 0.0, but a trace that rounds to zero is .0, as with 5 / 244 = 0.02.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.0"},  {5.0 / 244, ".0"}, {0.049, ".0"}, {0.05, "0.1"}, {0.098, "0.1"},
        {0.25, "0.3"}, {0.5, "0.5"},      {0.75, "0.8"}, {1.0, "1.0"},  {1.5, "1.5"},
        {2.5, "2.5"},  {9.9, "9.9"},      {9.96, "9"},   {12.5, "12"},  {65535.0, "65535"},
    };
    for (const auto& [portions, text] : cases)
        EXPECT_EQ(FormatPortions(portions), text) << portions;
}

TEST(Amounts, QuickPortionsOfAPortion) {
    // A cup of milk weighs 244 g: .1, .2, .25, .33, .5, .75, 1, 1.5, 2, 3, 4, 5 of it.
    const uint16_t expected[QUICK_PORTION_COUNT] = {24,  48,  61,  80,  122, 183,
                                                    244, 366, 488, 732, 976, 1220};
    // Menu ids run on from the first one in the order of the table. Fractions of a gram are cut:
    // .33 * 244 = 80.52 gives 80.
    for (int k = 0; k < QUICK_PORTION_COUNT; ++k)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST + k, 244), expected[k]) << k;
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST, 5), 1); // 0.5 g is raised to 1 g
}

TEST(Amounts, QuickOuncesAndGrams) {
    // The product is cut, not the single ounce: 3 * 28.35 = 85.05 gives 85, where 3 * 28 would
    // give 84.
    const uint16_t ounces[QUICK_OUNCE_COUNT] = {28, 56, 85, 113, 141, 170, 198, 226};
    for (int n = 0; n < QUICK_OUNCE_COUNT; ++n)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_OUNCE_FIRST + n, 244), ounces[n]) << n;
    const uint16_t grams[QUICK_GRAM_COUNT] = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
    for (int k = 0; k < QUICK_GRAM_COUNT; ++k)
        EXPECT_EQ(QuickAmountGrams(ID_QUICK_GRAM_FIRST + k, 244), grams[k]) << k;
    EXPECT_EQ(QuickAmountGrams(0, 244), std::nullopt);
    // One past the last portion must not be an ounce id either, so the id ranges may not touch
    // here.
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_PORTION_FIRST + QUICK_PORTION_COUNT, 244), std::nullopt);
    EXPECT_EQ(QuickAmountGrams(ID_QUICK_GRAM_FIRST + QUICK_GRAM_COUNT, 244), std::nullopt);
}

constexpr EAmountRefusal UNREADABLE = EAmountRefusal::Unreadable;
constexpr EAmountRefusal BELOW_ONE_GRAM = EAmountRefusal::BelowOneGram;
constexpr EAmountRefusal ABOVE_LIMIT = EAmountRefusal::AboveLimit;
constexpr EAmountRefusal NOT_A_VOLUME = EAmountRefusal::NotAVolume;

// The variant holds either the expected grams or the expected refusal, and the loop picks its
// check by which one is there.
struct CAmountCase {
    const char* pszText;
    CPortion portion;
    std::variant<uint16_t, EAmountRefusal> result;
};

const CPortion MILK{244, "1 cup"};
// The measure's own number counts: half a cup weighs 66 g, so a cup weighs 132 g and 2 cups are
// 264 g.
const CPortion ICE_CREAM{66, "1/2 cup"};
const CPortion APPLE{138, "1 medium"};
// Ten pieces weigh 30 g, so one piece is 3 g, while a bare 2 still means 2 grams.
const CPortion CRACKERS{30, "10 pieces"};

// Every form an amount takes, through the one reading the amount field and the command line share.
TEST(Amounts, ReadAmountTakesEveryFormAndRefusesTheRest) {
    // A bare whole number is grams, but a point, comma or fraction makes it portions: 5 would be 5
    // g, while 5. is 5 * 244 = 1220 g. Results are cut to whole grams, so 1/3 of 244 gives 81. The
    // upper limit of 10000 g applies after conversion: 41 cups are 41 * 244 = 10004 g and are
    // refused. A measure such as 6-8 shrimp gives no single count, so its word cannot be used.
    const CAmountCase cases[] = {
        // Whole grams.
        {"150", MILK, uint16_t{150}},
        {"244g", MILK, uint16_t{244}},
        {" 150 G ", MILK, uint16_t{150}},
        {"+7g", MILK, uint16_t{7}},
        {"   12", MILK, uint16_t{12}},
        {"10000", MILK, uint16_t{10000}},
        {"2 grams", MILK, uint16_t{2}},
        {"0150", MILK, uint16_t{150}},
        // Portions: decimals with a point or a comma, fractions, whole numbers with a fraction.
        {"1.5", MILK, uint16_t{366}},
        {".5", MILK, uint16_t{122}},
        {"5.", MILK, uint16_t{1220}},
        {"1/2", MILK, uint16_t{122}},
        {"1/3", MILK, uint16_t{81}},
        {".33", MILK, uint16_t{80}},
        {"0.01", MILK, uint16_t{2}},
        {"1,5", MILK, uint16_t{366}},
        {",5", MILK, uint16_t{122}},
        {"1 1/2", MILK, uint16_t{366}},
        {"2u", MILK, uint16_t{488}},
        {" 2 Units ", MILK, uint16_t{488}},
        // Ounces.
        {"3oz", MILK, uint16_t{85}},
        {"3 OZ", MILK, uint16_t{85}},
        {"3 ounces", MILK, uint16_t{85}},
        {"8oz", MILK, uint16_t{226}},
        {"1/2 oz", MILK, uint16_t{14}},
        // The portion's word counts in the portion's own unit.
        {"2 cups", MILK, uint16_t{488}},
        {"1 cup", MILK, uint16_t{244}},
        {"1 1/2 Cups", MILK, uint16_t{366}},
        {"2 cups", ICE_CREAM, uint16_t{264}},
        {"1/2 cup", ICE_CREAM, uint16_t{66}},
        {"2 medium", APPLE, uint16_t{276}},
        {"3 pieces", CRACKERS, uint16_t{9}},
        {"1 piece", CRACKERS, uint16_t{3}},
        {"2", CRACKERS, uint16_t{2}},
        {"2 patties", CPortion{85, "1 patty"}, uint16_t{170}},
        {"3 halves", CPortion{40, "2 halves"}, uint16_t{60}},
        {"2 cups", CPortion{140, "1 cup, diced"}, uint16_t{280}},
        // Millilitres and other volumes of a portion that is a volume, truncated.
        {"250 ml", MILK, uint16_t{257}},
        {"250ml", ICE_CREAM, uint16_t{139}},
        {"2 tbsp", MILK, uint16_t{30}},
        {"1 ml", MILK, uint16_t{1}},
        {"100 ml", CPortion{15, "1 tbsp"}, uint16_t{101}},
        {"8 fl oz", MILK, uint16_t{243}},
        {"1 fl oz", CPortion{30, "1 fl oz"}, uint16_t{30}},
        // Refused.
        {"abc", MILK, UNREADABLE},
        {"", MILK, UNREADABLE},
        {"-5", MILK, UNREADABLE},
        {"12x", MILK, UNREADABLE},
        {".", MILK, UNREADABLE},
        {"u2", MILK, UNREADABLE},
        {"1/0", MILK, UNREADABLE},
        {"1.5g", MILK, UNREADABLE},
        {"1 2", MILK, UNREADABLE},
        {"2 slices", MILK, UNREADABLE},
        {"2 shrimp", CPortion{164, "6-8 shrimp"}, UNREADABLE},
        {"2 cups", CPortion{100, ""}, NOT_A_VOLUME},
        {"250 ml", APPLE, NOT_A_VOLUME},
        {"250 ml", CPortion{142, "5 oz can"}, NOT_A_VOLUME},
        {"0", MILK, BELOW_ONE_GRAM},
        {"0oz", MILK, BELOW_ONE_GRAM},
        {".001", MILK, BELOW_ONE_GRAM},
        {"0 cups", MILK, BELOW_ONE_GRAM},
        {"0.05", CPortion{5, ""}, BELOW_ONE_GRAM},
        {"12345", MILK, ABOVE_LIMIT},
        {"10001", MILK, ABOVE_LIMIT},
        {"45/1", MILK, ABOVE_LIMIT},
        {"41 cups", MILK, ABOVE_LIMIT},
        {"1234567.5", MILK, ABOVE_LIMIT},
        {"99999999999999999999999999 ml", MILK, ABOVE_LIMIT},
    };
    for (const CAmountCase& c : cases) {
        const CAmountReading reading = ReadAmount(c.pszText, c.portion);
        // get_if gives null when the case holds a refusal, which leads to the other branch.
        if (const auto* grams = std::get_if<uint16_t>(&c.result)) {
            EXPECT_TRUE(reading) << '"' << c.pszText << "\" of " << c.portion.strMeasure;
            EXPECT_EQ(reading.nGrams, *grams)
                << '"' << c.pszText << "\" of " << c.portion.strMeasure;
        } else {
            EXPECT_EQ(reading.refusal, std::get<EAmountRefusal>(c.result))
                << '"' << c.pszText << "\" of " << c.portion.strMeasure;
        }
    }
    // Half a gram and more is at least a gram, as the quick-amount menus count it.
    EXPECT_EQ(ReadAmount(".1", CPortion{5, ""}).nGrams, 1);
}

TEST(Amounts, FoodPortionsComeFromTheName) {
    EXPECT_EQ(GetFoodPortion(0).nGrams, 244);
    EXPECT_EQ(GetFoodPortion(0).strMeasure, "1 cup");
    EXPECT_EQ(GetFoodPortion(19).strMeasure, "1/2 cup");
    // An index past the built-in foods gives an empty measure instead of failing.
    EXPECT_EQ(GetFoodPortion(BUILTIN_FOOD_COUNT + 1000).strMeasure, "");
}

// The refusal says why and names what the food takes: its own word, and millilitres only where
// they can be read.
TEST(Amounts, RefusalNamesWhatIsAccepted) {
    const std::string milk = AmountRefusalText(UNREADABLE, MILK);
    EXPECT_NE(milk.find("cannot be read"), std::string::npos) << milk;
    EXPECT_NE(milk.find("2 cups"), std::string::npos) << milk;
    EXPECT_NE(milk.find("250 ml"), std::string::npos) << milk;
    const std::string apple = AmountRefusalText(ABOVE_LIMIT, APPLE);
    // Only the telling words are searched for, so the sentence round them may be reworded.
    EXPECT_NE(apple.find("more than 10000 g"), std::string::npos) << apple;
    EXPECT_NE(apple.find("2 medium"), std::string::npos) << apple;
    // This searches the whole text, so no other word in the apple's refusal may contain these two
    // letters.
    EXPECT_EQ(apple.find("ml"), std::string::npos) << apple;
    // A portion without a measure has no word of its own, so the text offers units instead.
    EXPECT_NE(AmountRefusalText(BELOW_ONE_GRAM, CPortion{100, ""}).find("2 units"),
              std::string::npos);
}

} // namespace
