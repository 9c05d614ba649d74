// SPDX-License-Identifier: MIT
#include "core/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the numbered texts that GetString returns, and how FormatString fills them. A CStringCase
// pairs a number with its exact text, and each instantiation feeds a group of such pairs through
// the single body of StringText. The plain tests below cover what pairs do not: whole ranges of
// numbers that must have some text, numbers that have none, and the replacement of %1 and %2. No
// state is shared, so the tests can run in any order.
struct CStringCase {
    uint16_t nId;
    const char* pszText;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// CStringCase. Without it a failing case would be printed as raw bytes. The quotes make leading
// and trailing spaces visible.
void PrintTo(const CStringCase& c, std::ostream* os) {
    *os << c.nId << " \"" << c.pszText << '"';
}

// The name is built from the number alone, 20052 giving "String20052", so a number may appear once
// per instantiation: GoogleTest rejects duplicate names within one.
std::string CaseName(const testing::TestParamInfo<CStringCase>& info) {
    return "String" + std::to_string(info.param.nId);
}

class StringText : public testing::TestWithParam<CStringCase> {};

TEST_P(StringText, IsExact) {
    EXPECT_EQ(GetString(GetParam().nId), GetParam().pszText);
}

// Leading and trailing spaces are part of these texts: callers append numbers to them.
INSTANTIATE_TEST_SUITE_P(SignificantSpaces, StringText,
                         testing::Values(CStringCase{20052, " units"}, CStringCase{20050, "1 unit"},
                                         CStringCase{20094, "Calories from fat:   "},
                                         CStringCase{20300, "Caloric equivalence: "},
                                         CStringCase{20301, " minutes of "},
                                         CStringCase{20093, "Mealwise  NUTRITIONAL  ANALYSIS"}),
                         CaseName);

// Texts are compared as stored: the semicolon in 20045 and the ampersand in 20204 belong to the
// expected result.
INSTANTIATE_TEST_SUITE_P(Names, StringText,
                         testing::Values(CStringCase{2, "Mealwise Calorie Counter"},
                                         CStringCase{57344, "Mealwise Nutrition Series"},
                                         CStringCase{20045, "9999;Name missing from database!"},
                                         CStringCase{20204, "I &Eat"}, CStringCase{59139, "SCRL"}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Prompts, StringText,
    testing::Values(CStringCase{57600, "Create a new document"},
                    CStringCase{57668,
                                "Context sensitive help: Display help for clicked on buttons, "
                                "menus and windows"},
                    CStringCase{32950, "Let the Mealwise suggest a menu to you."}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(ShortNutrientNames, StringText,
                         testing::Values(CStringCase{1200, "Wgt"}, CStringCase{1201, "Cal"},
                                         CStringCase{1202, "Pro"}, CStringCase{1203, "Car"},
                                         CStringCase{1204, "Fat"}),
                         CaseName);

// The digit in the text is the number minus 899, so 903 must read "4 - ...". A shifted table would
// still pass the test for non-empty labels but fails here.
INSTANTIATE_TEST_SUITE_P(PyramidGroups, StringText,
                         testing::Values(CStringCase{900, "1 - Fats and Sweets"},
                                         CStringCase{901, "2 - Milk, Yogurt and Cheese"},
                                         CStringCase{902, "3 - Meat, Poultry, Fish, Eggs"},
                                         CStringCase{903, "4 - Vegetable"},
                                         CStringCase{904, "5 - Fruit, Juice"},
                                         CStringCase{905, "6 - Bread, Cereal and Pasta"}),
                         CaseName);

// Returns one field more than there are line feeds: an empty text gives one empty field, and
// "a\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        fields.emplace_back(text.substr(start, end - start));
    // The rest after the last line feed is a field too. If the text ends in a line feed, start
    // equals its size, for which substr returns an empty view instead of throwing.
    fields.emplace_back(text.substr(start));
    return fields;
}

TEST(Strings, DocumentStringHoldsSevenLineFeedSeparatedFields) {
    // The first field is empty, so the text of string 4 has to begin with a line feed.
    const std::vector<std::string> expected = {
        "", "MW", "MW Document", "Mealwise (*.mw4)", ".mw4", "MWCC", "Mealwise Calorie Counter"};
    EXPECT_EQ(SplitLines(GetString(4)), expected);
}

void ExpectPresent(uint16_t first, uint16_t last) {
    // Both ends are included. The counter is wider than uint16_t so that it can pass a last of
    // 65535 and end the loop.
    for (unsigned id = first; id <= last; ++id)
        EXPECT_FALSE(GetString(static_cast<uint16_t>(id)).empty()) << "string " << id;
}

TEST(Strings, EveryLabelFamilyIsComplete) {
    // Each base starts a run of five numbers, such as 1000 to 1004; 1005 is expected to be missing
    // further down.
    for (uint16_t base : {1000, 1100, 1200, 1300, 1400})
        ExpectPresent(base, static_cast<uint16_t>(base + 4));
    ExpectPresent(700, 705); // meals
    ExpectPresent(706, 735); // food groups
    ExpectPresent(770, 775); // analysis panel headings
    ExpectPresent(900, 905); // pyramid groups
    ExpectPresent(500, 509); // activities of the caloric equivalence message
}

TEST(Strings, EveryMenuAndToolBarCommandHasAPrompt) {
    // This list is kept by hand, so a new command needs its number added here. Just the presence
    // of a text is checked.
    for (uint16_t command : {57600, 57601, 57602, 57603, 57604, 57606, 57607, 57616, 57617, 57618,
                             57619, 57665, 57635, 57634, 57637, 57633, 32768, 32769, 32952, 32950,
                             32942, 32772, 32773, 32777, 32941, 32778, 32793, 32782, 32794, 32947,
                             32936, 32937, 57650, 57651, 57649, 57666, 57667, 57669, 57668, 57664})
        EXPECT_FALSE(GetString(command).empty()) << "command " << command;
}

// 2000 + n would be the name of food n, which only the food table holds.
TEST(Strings, MissingNumberReadsEmpty) {
    // 0 and 65535 are the ends of the uint16_t range, and 1005 lies just past a label family.
    for (uint16_t id : {0, 1, 1005, 2000, 65535}) {
        EXPECT_FALSE(HasString(id)) << "string " << id;
        EXPECT_TRUE(GetString(id).empty()) << "string " << id;
        // The argument must not leak into the result when there is no text to put it in.
        EXPECT_EQ(FormatString(id, {"x"}), "") << "string " << id;
    }
}

TEST(Strings, FormatReplacesPlaceholdersInOrder) {
    EXPECT_EQ(FormatString(61710, {"0", "9999"}), "Please enter an integer between 0 and 9999.");
    EXPECT_EQ(FormatString(22, {"512"}), "512 KB Free");
}

TEST(Strings, FormatDoesNotExpandPlaceholdersInsideArguments) {
    // Replacing in repeated passes would find the inserted "%2" again and give "between 9 and 9."
    EXPECT_EQ(FormatString(61710, {"%2", "9"}), "Please enter an integer between %2 and 9.");
}

TEST(Strings, FormatLeavesPlaceholdersWithoutArgument) {
    // Too few arguments are no error: the placeholder stays readable in the result, even with an
    // empty list.
    EXPECT_EQ(FormatString(61710, {"0"}), "Please enter an integer between 0 and %2.");
    EXPECT_EQ(FormatString(61703, {}), "%1 was not found.");
}

} // namespace
