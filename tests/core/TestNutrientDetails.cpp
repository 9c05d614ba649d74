// SPDX-License-Identifier: MIT
#include "core/FoodDetails.h"
#include "core/PersonalFoodEntry.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Which values a personal line gives, as (detail, value) pairs; the rest must read unknown.
struct CDetailLineCase {
    const char* pszLabel;
    const char* pszLine;
    // Details missing from this list are checked too: the test expects each of them to be unknown,
    // not zero.
    std::vector<std::pair<int, double>> known;
    // 0 stands for no group, whether the line leaves it out or writes 0.
    int nGroup;
    int32_t nFat;
};

// Plain numbers fill weight, energy, protein, carbohydrate, fat and group in that order, and
// key=value fields are taken out wherever they stand. In DetailIsNeverANumber, sodium_mg=9 sits
// second, yet 120 is still the energy, 5 the fat and 3 the group. A malformed, negative or unknown
// field is dropped without shifting the numbers around it.
const CDetailLineCase DETAIL_LINE_CASES[] = {
    {"GroupThenDetails",
     R"("Granola bar [1 bar]",28,120,2,18,5,6,fiber_g=1.5,sodium_mg=95)",
     {{DETAIL_FIBER, 1.5}, {DETAIL_SODIUM, 95}},
     6,
     5},
    {"DetailIsNeverTheGroup", R"("Bar",28,120,2,18,5,fiber_g=1.5)", {{DETAIL_FIBER, 1.5}}, 0, 5},
    {"DetailIsNeverANumber", R"("Bar",28,sodium_mg=9,120,2,18,5,3)", {{DETAIL_SODIUM, 9}}, 3, 5},
    {"NoGroupWrittenAsZero",
     R"("Bar",28,120,2,18,5,0,vitamin_c_mg=60)",
     {{DETAIL_VITAMIN_C, 60}},
     0,
     5},
    {"BlanksAroundKeyAndValue",
     R"("Bar",28,120,2,18,5,6, iron_mg = 2.25 )",
     {{DETAIL_IRON, 2.25}},
     6,
     5},
    {"MalformedFieldsIgnored",
     R"("Bar",28,120,2,18,5,6,fiber_g=abc,sodium_mg=-1,zinc_mg=1e3,copper_mg=,=4,fibre=2,)"
     R"(iron_mg=1.2.3,water_g=nan,cholesterol_mg=inf)",
     {},
     6,
     5},
    {"LastOfARepeatedKeyCounts",
     R"("Bar",28,120,2,18,5,6,fiber_g=1,fiber_g=2)",
     {{DETAIL_FIBER, 2}},
     6,
     5},
    {"OldLineKnowsNothing", R"("Soup",250,90,3,12,2,4,3,9)", {}, 4, 2},
    {"UnterminatedNameHasNoFields", R"("Stew,fiber_g=3)", {}, 0, 0},
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const CDetailLineCase& c, std::ostream* os) {
    *os << c.pszLabel;
}

class PersonalDetailLine : public testing::TestWithParam<CDetailLineCase> {};

TEST_P(PersonalDetailLine, ReadsTheKeyValueFields) {
    const CDetailLineCase& c = GetParam();
    const CPersonalFoodEntry entry = ParsePersonalFoodLine(c.pszLine);
    EXPECT_EQ(entry.m_nGroup, c.nGroup);
    EXPECT_EQ(entry.m_values[NUTRIENT_FAT], c.nFat);
    // The loop runs over every detail and not just over the listed ones, so a value stored under
    // the wrong key fails twice: once where it is missing and once where it turns up.
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        const auto it = std::find_if(c.known.begin(), c.known.end(),
                                     [d](const auto& pair) { return pair.first == d; });
        // Names the detail in failure messages, which would otherwise show only the loop's line.
        SCOPED_TRACE(GetDetailInfo(d).pszKey);
        EXPECT_EQ(entry.m_details.IsKnown(d), it != c.known.end());
        if (it != c.known.end()) {
            EXPECT_DOUBLE_EQ(entry.m_details.Get(d), it->second);
        }
    }
}

// The label becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, PersonalDetailLine, testing::ValuesIn(DETAIL_LINE_CASES),
                         [](const auto& info) { return std::string(info.param.pszLabel); });

TEST(DetailTable, EveryKeyIsFoundAgainAndOthersAreNot) {
    // The round trip also shows that no two details share a key, since a shared key could lead
    // back to only one of them.
    for (int d = 0; d < DETAIL_COUNT; ++d)
        EXPECT_EQ(FindDetailKey(GetDetailInfo(d).pszKey), d);
    // A key counts only as a whole, with its unit: "fiber" is not taken for "fiber_g".
    EXPECT_EQ(FindDetailKey("fiber"), std::nullopt);
    EXPECT_EQ(FindDetailKey(""), std::nullopt);
}

// The text's three significant digits (at least the whole number), without its trailing zeros.
TEST(DetailTable, NumbersKeepTheTextsDigitsInShortestForm) {
    // The whole part is never shortened, so 1234.4 gives 1234, while 99.96 rounds up to 100. Small
    // amounts stop at three decimals: 0.0451 gives 0.045 and 0.0004 gives 0.
    const std::pair<double, const char*> cases[] = {
        {4.6 * 5 / 100, "0.23"}, {0.0451, "0.045"}, {12.34, "12.3"}, {5.0, "5"},
        {99.96, "100"},          {1234.4, "1234"},  {0, "0"},        {0.0004, "0"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(FormatDetailNumber(amount), text) << amount;
        // Both texts must read back as the same number, so the short form may differ from the full
        // one only in zeros that carry no value.
        EXPECT_EQ(std::stod(FormatDetailNumber(amount)), std::stod(FormatDetailAmount(amount)));
    }
}

TEST(DetailTable, DailyValuesAndTheirKinds) {
    // The percentage is the amount over the daily value: 42 g of fibre against 28 g gives 150, so
    // the result is not capped at 100. Details with no daily value give nullopt and not 0.
    EXPECT_DOUBLE_EQ(*DailyValuePercent(DETAIL_SODIUM, 2300), 100.0);
    EXPECT_DOUBLE_EQ(*DailyValuePercent(DETAIL_COPPER, 0.45), 50.0);
    EXPECT_DOUBLE_EQ(*DailyValuePercent(DETAIL_FIBER, 42), 150.0);
    EXPECT_EQ(DailyValuePercent(DETAIL_WATER, 1000), std::nullopt);
    EXPECT_EQ(DailyValuePercent(DETAIL_MONOUNSATURATED_FAT, 10), std::nullopt);
    // Counting the kinds over the whole table makes a changed or added row show up here, even if
    // none of the percentages above touches it.
    int limits = 0;
    int none = 0;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        limits += GetDetailInfo(d).kind == EDailyValueKind::Limit;
        none += GetDetailInfo(d).kind == EDailyValueKind::None;
    }
    EXPECT_EQ(limits, 3);
    EXPECT_EQ(none, 4);
}

// Food 3 is reduced-fat milk (USDA 01079): per 100 g 117 mg calcium and 41 mg sodium; food 48
// has no fibre value in the data.
TEST(FoodDetails, BuiltInFoodsScaleFromPer100Grams) {
    // Grams of 0 select the food's own portion, 244 g for this milk, hence the factor 2.44 on the
    // value per 100 g.
    const CNutrientDetails portion = GetFoodDetails(3, 0);
    EXPECT_DOUBLE_EQ(portion.Get(DETAIL_CALCIUM), 117 * 2.44);
    const CNutrientDetails fifty = GetFoodDetails(3, 50);
    EXPECT_DOUBLE_EQ(fifty.Get(DETAIL_SODIUM), 20.5);
    // A fibre value of 0 in the data is a known value. Food 48 below has none at all, and the two
    // must not be confused, because totals count unknown entries.
    EXPECT_TRUE(fifty.IsKnown(DETAIL_FIBER));
    EXPECT_DOUBLE_EQ(fifty.Get(DETAIL_FIBER), 0);
    EXPECT_FALSE(GetFoodDetails(48, 100).IsKnown(DETAIL_FIBER));
    EXPECT_TRUE(GetFoodDetails(48, 100).IsKnown(DETAIL_SODIUM));
}

TEST(FoodDetails, UnlistedFoodKnowsNothing) {
    // This number lies beyond the built-in foods, and no open personal list reaches it, so every
    // detail must read unknown.
    const CNutrientDetails details = GetFoodDetails(60000, 100);
    for (int d = 0; d < DETAIL_COUNT; ++d)
        EXPECT_FALSE(details.IsKnown(d));
}

class PersonalFoodDetails : public testing::Test {
protected:
    void SetUp() override {
        // The random part keeps test runs that go on side by side from sharing a file.
        m_path = fs::temp_directory_path() /
                 ("mealwise-details-" + std::to_string(std::random_device()()) + ".txt");
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before Open reads them. The two lines become foods 643 and 644.
        std::ofstream(m_path, std::ios::binary)
            << "\"Granola bar [1 bar]\",28,120,2,18,5,6,fiber_g=1.5,sodium_mg=95\n"
               "\"Plain\",100,50\n";
        ASSERT_TRUE(PersonalFoods().Open(m_path.string()));
    }
    void TearDown() override {
        // The list belongs to the whole program and outlives the fixture, so it is closed before
        // its file goes away.
        PersonalFoods().Close();
        fs::remove(m_path);
    }
    fs::path m_path;
};

TEST_F(PersonalFoodDetails, ValuesScaleWithGrams) {
    // The line's values belong to its 28 g portion: 56 g doubles the fibre from 1.5 to 3.0, and 14
    // g halves the sodium from 95 to 47.5.
    EXPECT_DOUBLE_EQ(GetFoodDetails(643, 0).Get(DETAIL_FIBER), 1.5);
    EXPECT_DOUBLE_EQ(GetFoodDetails(643, 56).Get(DETAIL_FIBER), 3.0);
    EXPECT_DOUBLE_EQ(GetFoodDetails(643, 14).Get(DETAIL_SODIUM), 47.5);
    EXPECT_FALSE(GetFoodDetails(643, 56).IsKnown(DETAIL_IRON));
}

TEST_F(PersonalFoodDetails, TotalsSumKnownValuesAndCountTheUnknown) {
    CPlnDoc doc;
    doc.GetMeal(0).Add(CFood(3, 244));   // milk: fibre 0, sodium 100.04
    doc.GetMeal(0).Add(CFood(643, 56));  // granola: fibre 3, sodium 190
    doc.GetMeal(2).Add(CFood(644, 100)); // plain: nothing known
    doc.GetMeal(2).Add(CFood(48, 100));  // sodium 370, fibre unknown

    const CDetailTotals breakfast = GetMealDetails(doc.GetMeal(0));
    EXPECT_EQ(breakfast.GetEntryCount(), 2);
    EXPECT_DOUBLE_EQ(breakfast.Get(DETAIL_SODIUM), 41 * 2.44 + 190);
    EXPECT_TRUE(breakfast.IsComplete(DETAIL_SODIUM));
    // Only the granola lacks iron. One entry that knows the value is enough for the total not to
    // be unknown, though it is then incomplete.
    EXPECT_EQ(breakfast.GetUnknownCount(DETAIL_IRON), 1);
    EXPECT_FALSE(breakfast.IsUnknown(DETAIL_IRON));

    const CDetailTotals lunch = GetMealDetails(doc.GetMeal(2));
    // Neither food of this meal gives fibre, so the total itself is unknown and its 0 must not be
    // taken for a measured value.
    EXPECT_TRUE(lunch.IsUnknown(DETAIL_FIBER));
    EXPECT_EQ(lunch.GetUnknownCount(DETAIL_SODIUM), 1);

    // The day joins the entries of all meals. Fibre is 0 + 3 from breakfast, and the two lunch
    // entries are counted as unknown.
    const CDetailTotals day = GetDayDetails(doc);
    EXPECT_EQ(day.GetEntryCount(), 4);
    EXPECT_DOUBLE_EQ(day.Get(DETAIL_FIBER), 3.0);
    EXPECT_EQ(day.GetUnknownCount(DETAIL_FIBER), 2);
    EXPECT_DOUBLE_EQ(day.Get(DETAIL_SODIUM), 41 * 2.44 + 190 + 370);
    EXPECT_EQ(day.GetUnknownCount(DETAIL_SODIUM), 1);

    // With no entries there is none that lacks a value, so an empty meal is complete with a sum of
    // 0, and not unknown.
    const CDetailTotals empty = GetMealDetails(doc.GetMeal(5));
    EXPECT_TRUE(empty.IsComplete(DETAIL_FIBER));
    EXPECT_FALSE(empty.IsUnknown(DETAIL_FIBER));
    EXPECT_EQ(empty.Get(DETAIL_FIBER), 0);
}

} // namespace
