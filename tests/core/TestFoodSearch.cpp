// SPDX-License-Identifier: MIT
#include "core/FoodSearch.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Checks the text search over food lines of the form "number;name". CSearchPattern::Parse turns
// the typed text into a pattern, or into nothing when there is no text to look for, and
// SearchAllFoods returns the lines that fit it. The candidate functions show the form in which a
// line is searched, which explains why a leading blank finds the start of a word.
std::string Lowered(std::string s) {
    // Taking the character as unsigned matters, because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Compares whole lines, so number, name and portion must all agree.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FoodSearch : public testing::Test {
protected:
    // The personal list is shared by all tests. Left open, its foods could join the results and
    // upset the count against the built-in table.
    void SetUp() override { PersonalFoods().Close(); }
};

TEST_F(FoodSearch, NothingToSearch) {
    EXPECT_FALSE(CSearchPattern::Parse(""));
    // The first exclamation mark only negates and leaves no text here, while in "!!" the second
    // one is the text.
    EXPECT_FALSE(CSearchPattern::Parse("!"));
    EXPECT_TRUE(CSearchPattern::Parse("!!"));
}

TEST_F(FoodSearch, CandidatesBlankTheNumber) {
    // Digits and semicolon each become a blank, two for "8;" and four for "300;", so numbers
    // cannot be found and the first word has a blank before it.
    EXPECT_EQ(GlobalSearchCandidate("8;Cream [1 fl oz]"), "[  Cream [1 fl oz]");
    EXPECT_EQ(GlobalSearchCandidate("300;Stewed rice"), "[    Stewed rice");
    EXPECT_EQ(LocalSearchCandidate("8;Cream [1 fl oz]"), "  Cream [1 fl oz]");
}

TEST_F(FoodSearch, GlobalSearchIgnoresCase) {
    const std::vector<std::string> lower = SearchAllFoods(*CSearchPattern::Parse("cream"));
    EXPECT_TRUE(Contains(lower, "8;Cream [1 fl oz]"));
    EXPECT_EQ(SearchAllFoods(*CSearchPattern::Parse("CREAM")), lower);
}

TEST_F(FoodSearch, LeadingSpaceFindsAWordStartIncludingTheFirst) {
    const std::vector<std::string> lines = SearchAllFoods(*CSearchPattern::Parse(" milk"));
    EXPECT_TRUE(Contains(lines, "0;Milk [1 cup]"));
    EXPECT_FALSE(Contains(SearchAllFoods(*CSearchPattern::Parse(" ilk")), "0;Milk [1 cup]"));
}

TEST_F(FoodSearch, NegativeSearchListsTheOthersInNumberOrder) {
    const std::vector<std::string> others = SearchAllFoods(*CSearchPattern::Parse("!milk"));
    const std::vector<std::string> milks = SearchAllFoods(*CSearchPattern::Parse("milk"));
    // Each built-in food must land in exactly one of the two results.
    EXPECT_EQ(others.size() + milks.size(), BUILTIN_FOOD_COUNT);
    EXPECT_FALSE(Contains(others, "0;Milk [1 cup]"));
    EXPECT_TRUE(Contains(others, "8;Cream [1 fl oz]"));
    std::vector<int> numbers;
    for (const std::string& line : others) {
        EXPECT_EQ(Lowered(line).find("milk"), std::string::npos) << line;
        // Lines with NO_FOOD_NUMBER are left out of the order check. std::stoi stops at the
        // semicolon, so the whole line can be passed.
        if (std::stoi(line) != NO_FOOD_NUMBER)
            numbers.push_back(std::stoi(line));
    }
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

TEST_F(FoodSearch, TextFoundNowhereFindsNothing) {
    EXPECT_TRUE(SearchAllFoods(*CSearchPattern::Parse("zzqxj")).empty());
}

} // namespace
