// SPDX-License-Identifier: MIT
#include "CliTest.h"

#include <set>

using CPersonalCommandsTest = CCliTest;

// Runs the personal food commands on a list file and compares that file with the exact text
// expected. A food's number is 643 plus the position of its line, so the lines must keep their
// places: new foods go to the end and a removed one leaves a marker behind. Days store only that
// number and the grams, which is why later tests add foods to a day and show it again after
// changing the list. The last tests cover a long list, the detail fields after the group, and
// several processes writing at once.
TEST_F(CPersonalCommandsTest, AddEditRemoveWriteTheirLinesAndLeaveTheRestByteForByte) {
    // The list mixes the awkward cases: CR LF line ends, a line without quotes holding a byte that
    // is not UTF-8, and a last line with no line end. The three lines are foods 643, 644 and 645.
    Write("userfood.txt", "\"Old\",10,20,1,1,1,2,fiber_g=3\r\nbroken line \xff\r\n\"Tail\"");

    CCliRun run = Run("personal add 'Soup, tomato' 250 90 3 12 2 4");
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    // The new food is the fourth line, 643 + 3 = 646. It keeps that number after 645 is removed,
    // because the marker still fills the third line.
    EXPECT_EQ(run.strOut, "646\n");
    run = Run("personal edit 643 'Old new' 11 21 1 1 1 3 sugar_g=2");
    EXPECT_EQ(run.strOut, "643\n") << run.strErr;
    run = Run("personal remove 645");
    EXPECT_EQ(run.strOut, "645\n") << run.strErr;

    // The portion went from 10 g to 11 g: the detail kept per portion grows with it.
    EXPECT_EQ(Slurp("userfood.txt"), "\"Old new\",11,21,1,1,1,3,fiber_g=3.3,sugar_g=2\r\n"
                                     "broken line \xff\r\n"
                                     "\"(removed)\"\r\n"
                                     "\"Soup, tomato\",250,90,3,12,2,4\r\n");

    run = Run("personal list --json");
    // The unquoted line is still listed: it loses its first character, gets 100 g for its missing
    // weight, and its stray byte appears as U+FFFD. That is for display only, as the file above
    // kept the original bytes. The removed food 645 is left out.
    EXPECT_EQ(run.strOut,
              "{\"foods\":[{\"food\":643,\"name\":\"Old new\",\"nutrients\":[11,21,1,1,1],"
              "\"group\":3,\"details\":[\"fiber_g=3.3\",\"sugar_g=2\"]},"
              "{\"food\":644,\"name\":\"roken line \xef\xbf\xbd\",\"nutrients\":[100,0,0,0,0],"
              "\"group\":0,\"details\":[]},"
              "{\"food\":646,\"name\":\"Soup, tomato\",\"nutrients\":[250,90,3,12,2],"
              "\"group\":4,\"details\":[]}]}\n");
}

TEST_F(CPersonalCommandsTest, RemovedFoodShowsInADayAsRemovedAndCannotBeEaten) {
    Write("userfood.txt", "\"Soup\",250,90\n");
    ASSERT_EQ(Run("add day.mw4 2 643").nStatus, 0);
    ASSERT_EQ(Run("personal remove 643").nStatus, 0);

    // The day still holds 250 g of food 643. The marker line has no values, so the portion is
    // taken as 100 g, which gives 2.5 portions and no energy.
    EXPECT_NE(Run("show day.mw4").strOut.find("(removed) x 2.5: Weight 250 g, Energy 0 Cal"),
              std::string::npos);
    const CCliRun eat = Run("add day.mw4 2 643");
    EXPECT_EQ(eat.nStatus, 1);
    EXPECT_NE(eat.strErr.find("removed"), std::string::npos);
    EXPECT_EQ(Run("personal remove 643").nStatus, 1);
    EXPECT_EQ(Run("personal edit 643 New 1 1 1 1 1").nStatus, 1);
    // A search must not find the marker by its own text, so there is no match and the status is 1.
    EXPECT_EQ(Run("search removed").nStatus, 1);
}

TEST_F(CPersonalCommandsTest, RefusesWhatTheListCannotHold) {
    Write("userfood.txt", "\"A\",1\n");
    struct CCase {
        const char* pszArgs;
        int nStatus;
    };
    // Status 1 marks values the list cannot hold: a quote in the name, a number above 32767, group
    // 7, the marker used as a name, or a food number beside the list, which has only 643. Status 2
    // marks wrong usage: a nutrient left out, a detail without "=", or an unknown or absent
    // action.
    const CCase cases[] = {
        {"personal add 'a\"b' 1 1 1 1 1", 1},
        {"personal add x 1 1 1 1 32768", 1},
        {"personal add x 1 1 1 1 1 7", 1},
        {"personal add '(removed)' 1 1 1 1 1", 1},
        {"personal add x 1 1 1 1", 2},
        {"personal add x 1 1 1 1 1 2 novalue", 2},
        {"personal edit 645 x 1 1 1 1 1", 1},
        {"personal edit 642 x 1 1 1 1 1", 1},
        {"personal bogus", 2},
        {"personal", 2},
    };
    for (const CCase& c : cases) {
        const CCliRun run = Run(c.pszArgs);
        EXPECT_EQ(run.nStatus, c.nStatus) << c.pszArgs << ": " << run.strErr;
        // A successful change prints the food's number, so a refusal must leave standard output
        // empty for scripts that read it.
        EXPECT_TRUE(run.strOut.empty()) << c.pszArgs;
    }
    EXPECT_EQ(Slurp("userfood.txt"), "\"A\",1\n");
}

// The list expected after the recipe is added. Four servings of 297 g, 772 kcal, 33, 58 and 41 g
// give 74, 193, 8, 14 and 10, followed by group 6. Line A has gained the line end it lacked,
// without which the recipe would have run into it.
constexpr const char* RECIPE_LIST =
    "\"A\",1\n\"Lunch "
    "[recipe]\",74,193,8,14,10,6,water_g=41.9153,fiber_g=0.1875,calcium_mg=35.115,iron_mg=0.76275,"
    "magnesium_mg=10.77,phosphorus_mg=76.6575,potassium_mg=96.2925,sodium_mg=135.847,zinc_mg=0."
    "684975,copper_mg=0.0437625,manganese_mg=0.11316,selenium_ug=11.6377,vitamin_c_mg=0.144,"
    "thiamin_mg=0.0769725,riboflavin_mg=0.0997575,niacin_mg=2.30278,pantothenic_acid_mg=0.455475,"
    "vitamin_b6_mg=0.144337,folate_dfe_ug=29.0175,vitamin_b12_ug=0.14595,vitamin_a_rae_ug=23.37,"
    "saturated_fat_g=2.81629,monounsaturated_fat_g=3.6627,polyunsaturated_fat_g=1.9533,cholesterol_"
    "mg=29.985\n";

TEST_F(CPersonalCommandsTest, RecipeOfAThreeFoodMealIsItsTotalsPerServingAndEatable) {
    Write("userfood.txt", "\"A\",1");
    // Lunch totals 297 g, 772 kcal, 33 g protein, 58 g carbohydrate, 41 g fat; most servings
    // in group 6 (1.5, of rice and the wing) before group 1 (1.0, the yogurt).
    ASSERT_EQ(Run("add day.mw4 2 5").nStatus, 0);
    ASSERT_EQ(Run("add day.mw4 2 100 150").nStatus, 0);
    ASSERT_EQ(Run("add day.mw4 2 300 75").nStatus, 0);
    // Checks the meal's totals before the recipe is made, so that a change in the food data fails
    // here and not in the long comparison below.
    ASSERT_NE(Run("show day.mw4")
                  .strOut.find("Total: Weight 297 g, Energy 772 Cal, Protein 33 g, "
                               "Carbohydrate 58 g, Total Fat 41 g"),
              std::string::npos);

    const CCliRun made = Run("personal recipe day.mw4 2 Lunch --servings 4");
    ASSERT_EQ(made.nStatus, 0) << made.strErr;
    EXPECT_EQ(made.strOut, "644\n");
    // Then the detail values all three foods know, per serving; sugars, choline and vitamins E
    // and K, which one of them lacks, stay unknown.
    EXPECT_EQ(Slurp("userfood.txt"), std::string(RECIPE_LIST));

    ASSERT_EQ(Run("add other.mw4 0 644").nStatus, 0);
    EXPECT_NE(
        Run("show other.mw4").strOut.find("Lunch [recipe] x 1.0: Weight 74 g, Energy 193 Cal"),
        std::string::npos);

    EXPECT_EQ(Run("personal recipe day.mw4 0 Empty").nStatus, 1);
    EXPECT_EQ(Run("personal recipe day.mw4 2 Lunch --servings 0").nStatus, 1);
    // The meal weighs 297 g, so 298 servings would each weigh less than one gram and are refused.
    EXPECT_NE(Run("personal recipe day.mw4 2 Lunch --servings 298").strErr.find("servings"),
              std::string::npos);
}

// The JSON is written in blocks as the list is read: a list far longer than one block comes out
// whole, each food once and in order, and the text form lists the same foods.
TEST_F(CPersonalCommandsTest, LongListIsListedWholeAcrossWriteBlocks) {
    // The last line has index 2999 and so is food 643 + 2999 = 3642, the number looked for at the
    // end.
    constexpr int LINES = 3000;
    std::string list;
    std::string json = "{\"foods\":[";
    for (int k = 0; k < LINES; ++k) {
        const std::string name = "Stew number " + std::to_string(k) + " [1 bowl]";
        list += "\"" + name + "\",250," + std::to_string(k % 500) + ",1,2,3,4,fiber_g=1\n";
        // The expected JSON is built beside the list. The comma goes before each food but the
        // first, so nothing has to be trimmed at the end.
        json += (k ? "," : "") + std::string("{\"food\":") + std::to_string(643 + k) +
                ",\"name\":\"" + name + "\",\"nutrients\":[250," + std::to_string(k % 500) +
                ",1,2,3],\"group\":4,\"details\":[\"fiber_g=1\"]}";
    }
    Write("userfood.txt", list);

    const CCliRun run = Run("personal list --json");
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strOut, json + "]}\n");
    const std::string text = Run("personal list").strOut;
    // The text form takes two lines for each food, hence 6000 line feeds for 3000 foods.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * LINES);
    EXPECT_NE(text.find("3642;Stew number 2999 [1 bowl]\n"), std::string::npos);
}

// A line holds each detail key once: add and edit refuse a repeated key, an edit replaces every
// field of a key it sets, and a change of portion scales the values it keeps.
TEST_F(CPersonalCommandsTest, DetailKeysAreHeldOnceAndFollowThePortion) {
    // The first food already holds fiber_g twice, once with blanks around the key. Blanks do not
    // make another key, which the second refused command also tests with a leading one.
    Write("userfood.txt", "\"Twice\",100,50,1,1,1,2,fiber_g=1, fiber_g =2,usda=123\n"
                          "\"Bran\",100,50,1,1,1,2,fiber_g=15,sugar_g=3,note=x\n");
    for (const char* refused : {"personal add X 100 1 1 1 1 fiber_g=1 fiber_g=2",
                                "personal edit 643 X 100 1 1 1 1 fiber_g=1 ' fiber_g=2'"}) {
        const CCliRun run = Run(refused);
        EXPECT_EQ(run.nStatus, 1) << refused;
        EXPECT_TRUE(run.strErr.ends_with("mealwise-cli personal: A detail key may appear only "
                                         "once in a food's line.\n"))
            << run.strErr;
    }
    ASSERT_EQ(Run("personal edit 643 Twice 100 50 1 1 1 2 fiber_g=7").nStatus, 0);
    // The portion shrinks from 100 g to 1 g, so the kept fiber_g becomes 15 / 100 = 0.15. The
    // sugar_g given in the command is stored as it is, and note=x, which is no number, stays
    // unchanged.
    ASSERT_EQ(Run("personal edit 644 Bran 1 50 1 1 1 2 sugar_g=2").nStatus, 0);
    EXPECT_EQ(Slurp("userfood.txt"), "\"Twice\",100,50,1,1,1,2,fiber_g=7,usda=123\n"
                                     "\"Bran\",1,50,1,1,1,2,fiber_g=0.15,sugar_g=2,note=x\n");
}

// Writers of the list take turns: every change of racing command lines is made, none refused.
TEST_F(CPersonalCommandsTest, RacingWritersAllSucceed) {
    Write("userfood.txt", "\"Shared\",100,1,1,1,1,2,fiber_g=0\n");
    const std::string cli = "'" MEALWISE_CLI "'";
    // These commands run inside one shell script, so each gets its list and profile through the
    // environment. The relative names resolve in the folder where the shell runs, making all
    // writers share one list.
    const std::string env = "env MEALWISE_FOODS=userfood.txt MEALWISE_PROFILE=PLN.INI ";
    std::string adders;
    for (int writer = 0; writer < 4; ++writer)
        adders += "(for i in $(seq 150); do " + env + cli + " personal add W" +
                  std::to_string(writer) + "-$i 100 1 1 1 1 >/dev/null 2>>fails || echo "
                  "fail >>fails; done) & ";
    // The editors all change food 643, each run adding a key of its own, such as e0_1 or e1_200.
    // If a run wrote back a list it had read before another's change, that key or an added food
    // would be missing.
    for (int writer = 0; writer < 2; ++writer)
        adders += "(for i in $(seq 200); do " + env + cli + " personal edit 643 Shared 100 1 1 "
                  "1 1 2 e" + std::to_string(writer) + "_$i=1 >/dev/null 2>>fails || echo fail "
                  ">>fails; done) & ";
    // The loops run in the background, so the shell must wait for them before the files are read.
    Shell("{ " + adders + "wait; }");
    EXPECT_EQ(Slurp("fails"), "");
    const std::vector<std::string> lines = SplitLines(Slurp("userfood.txt"));
    // Four writers adding 150 foods each make 600 lines, plus the shared one.
    ASSERT_EQ(lines.size(), 601u);
    std::set<std::string> names;
    // Starts after the shared line. The text up to the first comma is the name with its quotes,
    // and 600 different names mean that none was lost or written twice.
    for (size_t k = 1; k < lines.size(); ++k)
        names.insert(lines[k].substr(0, lines[k].find(',')));
    EXPECT_EQ(names.size(), 600u);
    EXPECT_TRUE(names.contains("\"W3-150\""));
    // Each edit kept the fields the other writer's edits had added.
    for (int writer = 0; writer < 2; ++writer)
        for (int i = 1; i <= 200; ++i)
            EXPECT_NE(lines[0].find(",e" + std::to_string(writer) + "_" + std::to_string(i) + "=1"),
                      std::string::npos)
                << writer << " " << i;
}
