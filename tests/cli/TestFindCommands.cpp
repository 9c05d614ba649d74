// SPDX-License-Identifier: MIT
#include "CliTest.h"

namespace fs = std::filesystem;

// Runs the food search and the adding of USDA foods through the command line, then checks both the
// output and the files left in the test's folder. Eating a USDA food first turns it into a line of
// the personal list, and the day refers to that line by its number, from 643 on. The tests
// therefore read the list and the day together: a repeat must reuse the line, and a refusal must
// leave neither file behind. Ranking is tested with dated diary days and a favourites file, both
// written before the search.
class CFindCommandsTest : public CCliTest {
protected:
    std::string List() const { return Slurp("data/mealwise/userfood.txt"); }
    bool Exists(const char* name) const { return fs::exists(m_dir / name); }
};

TEST_F(CFindCommandsTest, AUsdaFoodEatenTwiceIsOnePersonalLineAndTwoEntries) {
    const CCliRun first = Run("add day.mw4 2 usda:01009 --measure '1 cup, diced' --json");
    ASSERT_EQ(first.nStatus, 0) << first.strErr;
    EXPECT_EQ(first.strOut, "{\"meal\":2,\"food\":643,\"grams\":132,\"name\":\"Cheese, cheddar "
                            "[1 cup, diced]\",\"entries\":1}\n");
    // A count of the measure, and grams as such.
    ASSERT_EQ(Run("add day.mw4 2 usda:01009 1/2 --measure '1 cup, diced'").nStatus, 0);
    // An amount with its own unit is grams even though a measure is named. The measure weighs 132
    // g with 532 kcal, so 40 g is 0.3 of it and 161 kcal, while the 1/2 above is 66 g and 266
    // kcal.
    ASSERT_EQ(Run("add day.mw4 2 usda:01009 '40 g' --measure '1 cup, diced'").nStatus, 0);
    EXPECT_EQ(SplitLines(List()).size(), 1u);
    EXPECT_TRUE(List().starts_with("\"Cheese, cheddar [1 cup, diced]\",132,532,33,2,44,2,"
                                   "usda=01009:1,"));
    const CCliRun day = Run("show day.mw4 --csv");
    EXPECT_NE(day.strOut.find("643,\"Cheese, cheddar [1 cup, diced]\",132,1.0,132,532,"),
              std::string::npos)
        << day.strOut;
    EXPECT_NE(day.strOut.find(",66,0.5,66,266,"), std::string::npos);
    EXPECT_NE(day.strOut.find(",40,0.3,40,161,"), std::string::npos);
    // Without --measure the first measure; "find" lists the food as its personal line now.
    ASSERT_EQ(Run("add day.mw4 0 usda:01009").nStatus, 0);
    EXPECT_EQ(SplitLines(List()).size(), 1u);
    const CCliRun found = Run("find cheddar --source personal");
    EXPECT_EQ(found.strOut, "personal:643  Cheese, cheddar [1 cup, diced]; 1 cup, diced, 132 g, "
                            "532 kcal\n");
    // The high limit matters: the USDA entry must be absent because its personal line stands for
    // it, not because it fell below the cut.
    EXPECT_EQ(Run("find cheddar --top 500").strOut.find("usda:01009"), std::string::npos);
}

TEST_F(CFindCommandsTest, RefusalsWriteNothing) {
    // Status 1 goes with a request that is understood but cannot be met, such as an unknown
    // measure, food or search word. Status 2 goes with a malformed USDA number, a measure for a
    // food given by plain number, and an unknown source.
    const std::pair<const char*, int> refusals[] = {
        {"add day.mw4 0 usda:01009 --measure '1 bucket'", 1},
        {"add day.mw4 0 usda:23999", 1},
        {"add day.mw4 0 usda:99999", 1},
        {"add day.mw4 0 usda:1x9", 2},
        {"add day.mw4 0 usda:01009 2x", 1},
        {"add day.mw4 0 12 --measure '1 cup'", 2},
        {"find cheese --source fridge", 2},
        {"find zzzqqq", 1},
    };
    for (const auto& [arguments, status] : refusals) {
        const CCliRun run = Run(arguments);
        EXPECT_EQ(run.nStatus, status) << arguments << ": " << run.strErr;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
    }
    EXPECT_NE(Run("add day.mw4 0 usda:23999").strErr.find("USDA gives no values for Beef, "
                                                          "ground beef calculator"),
              std::string::npos);
    // One check after the loop is enough, since a file left by an earlier command would still be
    // there.
    EXPECT_FALSE(Exists("day.mw4"));
    EXPECT_FALSE(Exists("data/mealwise/userfood.txt"));

    // A list that cannot be written: the food is not eaten and the message says why.
    fs::create_directories(m_dir / "data/mealwise/userfood.txt");
    const CCliRun blocked = Run("add day.mw4 0 usda:01009");
    EXPECT_EQ(blocked.nStatus, 1);
    EXPECT_NE(blocked.strErr.find("could not take Cheese, cheddar"), std::string::npos)
        << blocked.strErr;
    // The day must not gain an entry whose personal line was never stored.
    EXPECT_FALSE(Exists("day.mw4"));
}

TEST_F(CFindCommandsTest, FavouritesThenRecentDiaryFoodsRankFirst) {
    fs::create_directories(m_dir / "data/mealwise/diary");
    ASSERT_EQ(Run("add 2026-03-01 0 27").nStatus, 0); // Cheese, american, processed
    ASSERT_EQ(Run("add 2026-03-02 0 26").nStatus, 0); // Cheese, cheddar
    Write("data/mealwise/favourites.txt", "usda:01168\n");
    const CCliRun found = Run("find cheese --top 3");
    ASSERT_EQ(found.nStatus, 0) << found.strErr;
    std::vector<std::string> refs;
    for (const std::string& line : SplitLines(found.strOut))
        refs.push_back(line.substr(0, line.find(' ')));
    // The favourite leads without having been eaten. The other two follow by date, newest first:
    // food 26 from 2 March, then food 27 from 1 March.
    EXPECT_EQ(refs, (std::vector<std::string>{"usda:01168", "builtin:26", "builtin:27"}));
    const CCliRun json = Run("find cheese --top 1 --json");
    // The food number is null because this USDA food has not been taken into the personal list;
    // its USDA number identifies it instead.
    EXPECT_EQ(json.strOut, "{\"query\":\"cheese\",\"foods\":[{\"source\":\"usda\",\"food\":null,"
                           "\"usda\":\"01168\",\"name\":\"Cheese, low fat, cheddar or colby\","
                           "\"measure\":\"1 cup, diced\",\"grams\":132,\"energy\":228}]}\n");
}
