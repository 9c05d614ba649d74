// SPDX-License-Identifier: MIT
#include "core/DayFile.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Cli = CCliTest;

// Runs the command line program, and in one test the desktop program, in a folder of the test's
// own and checks exit status, output and error text. Status 0 means done, 1 a refused value or
// nothing found, and 2 a command line that cannot be used. Runs within a test share the folder, so
// a later one sees the day files an earlier one wrote. Some of these files are also read with
// LoadDayFile, so that the check does not rest on the program's own show.
TEST_F(Cli, FoodAsJson) {
    const CCliRun run = Run("food 46 125 --json");
    EXPECT_EQ(run.nStatus, 0);
    // The detail values follow the older keys, which stay as they were.
    EXPECT_EQ(
        run.strOut.rfind("{\"food\":46,\"grams\":125,\"name\":\"Egg, whole, ckd [1 large]\","
                         "\"nutrients\":[125,193,15,1,13],\"portions\":2.5,"
                         "\"servings\":[0,0,1.0416666,0,0,0],\"menu_amounts\":[50,50,100,100],"
                         "\"details\":{\"water_g\":",
                         0),
        0u)
        << run.strOut;
    EXPECT_NE(Run("food 0").strOut.find("0;Milk [1 cup]\n244 g, 1.0 portions"), std::string::npos);
}

// A number that is no food is refused by food as by add.
TEST_F(Cli, FoodThatIsNoFoodIsRefused) {
    // Personal foods are numbered from 643, so without a list this is the first number that is no
    // food; 65535 is the largest that fits in 16 bits.
    for (const char* number : {"643", "65535"}) {
        const CCliRun run = Run(std::string("food ") + number);
        EXPECT_EQ(run.nStatus, 1) << number;
        EXPECT_EQ(run.strErr, std::string("mealwise-cli food: food ") + number +
                                  " is neither built in nor in the personal food list\n");
    }
}

TEST_F(Cli, IntakeAndWeight) {
    EXPECT_EQ(Run("intake 40 180 5 2 --json").strOut,
              "{\"energy\":2949,\"protein\":60,\"carbohydrate\":368,\"fat\":98}\n");
    // Metric values are cut, not rounded: 70 in are 177.8 cm and give 177, and 180 lb are 81.6 kg
    // and give 81.
    EXPECT_EQ(Run("weight 70 female over34 --json").strOut,
              "{\"low_lb\":149,\"high_lb\":180,\"low_kg\":67,\"high_kg\":81,\"height_in\":70,"
              "\"height_cm\":177,\"text\":\"149 - 180 lbs.    or    67 - 81 kg.\"}\n");
    EXPECT_EQ(Run("weight 70 female over34").strOut,
              "5'10\"   or   177 cm.\n149 - 180 lbs.    or    67 - 81 kg.\n");
}

TEST_F(Cli, GroupAndSearch) {
    const CCliRun group = Run("group 0 --json");
    EXPECT_EQ(group.nStatus, 0);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // that the output begins with this text.
    EXPECT_EQ(group.strOut.rfind("{\"group\":0,\"name\":\"Milk, Yogurt, Cream, Milk Drink\","
                                 "\"lines\":[\"0;Milk [1 cup]\",",
                                 0),
              0u);
    // The capitals in the search word must not matter.
    EXPECT_NE(Run("search CREAM").strOut.find("8;Cream [1 fl oz]\n"), std::string::npos);
    const CCliRun none = Run("search zzqxj");
    // Finding nothing counts as a failure, with the message on standard error, so a pipe receives
    // no text.
    EXPECT_EQ(none.nStatus, 1);
    EXPECT_EQ(none.strOut, "");
    EXPECT_NE(none.strErr.find("No entry found!"), std::string::npos);
}

TEST_F(Cli, PersonalFoodsComeFromTheirPlace) {
    std::filesystem::create_directories(m_dir / "data/mealwise");
    Write("data/mealwise/userfood.txt", "\"Soup\",250,90,3,12,2,4\n");
    // Both lists would supply food 643. The one in its place has to win, and without the note
    // about the current folder, hence the empty standard error below.
    Write("userfood.txt", "\"Stew\",250,90,3,12,2,4\n");
    // 125 g are half of the listed 250 g: 90 Cal become 45, and 3 g of protein become 1.5, cut to
    // 1.
    const CCliRun run = Run("food 643 125 --json");
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strOut.find("\"name\":\"Soup\",\"nutrients\":[125,45,1,6,1]"), std::string::npos)
        << run.strOut;
    EXPECT_EQ(run.strErr, "");
    EXPECT_NE(Run("search soup").strOut.find("643;Soup\n"), std::string::npos);

    Write("mine.txt", "\"Broth\",250,90,3,12,2,4\n");
    // Run clears MEALWISE_FOODS first, and the word passed here sets it again. The file it names
    // comes before the list in the data folder, which still exists.
    EXPECT_NE(Run("search broth", "MEALWISE_FOODS=mine.txt").strOut.find("643;Broth\n"),
              std::string::npos);
}

// A list kept in the current folder, as before it had its place, is read and the user told.
TEST_F(Cli, PersonalFoodsInTheCurrentFolderAreReadWhileTheirPlaceHasNone) {
    Write("userfood.txt", "\"Stew\",250,90,3,12,2,4\n");
    const CCliRun run = Run("search stew");
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strOut.find("643;Stew\n"), std::string::npos);
    // The whole of standard error is compared, so any further message would fail the test. Both
    // paths are given in full.
    EXPECT_EQ(run.strErr, "mealwise-cli: The personal food list was read from " +
                              (m_dir / "userfood.txt").string() + " this time; move it to " +
                              (m_dir / "data/mealwise/userfood.txt").string() + ".\n");
}

TEST_F(Cli, AddCreatesTheDayAndShowReadsIt) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);     // one portion: 244 g
    ASSERT_EQ(Run("add day.mw4 0 46 100").nStatus, 0);
    // Without an amount, one portion is stored, here 170 g.
    ASSERT_EQ(Run("add day.mw4 2 300").nStatus, 0);
    // The same entries as the 39-byte example day, except lunch's 0 g stored as one portion.
    CPlnDoc doc;
    ASSERT_TRUE(LoadDayFile((m_dir / "day.mw4").string(), doc).bOk);
    // Entries keep the order in which they were added.
    EXPECT_EQ(doc.GetMeal(0).GetEntries(), (std::vector<CFood>{CFood(0, 244), CFood(46, 100)}));
    EXPECT_EQ(doc.GetMeal(2).GetEntries(), (std::vector<CFood>{CFood(300, 170)}));

    const CCliRun csv = Run("show day.mw4 --csv");
    // The egg's name holds a comma and is therefore quoted, while the other names stay bare.
    EXPECT_EQ(csv.strOut, "meal,food,name,grams,portions,weight,energy,protein,carbohydrate,fat\n"
                          "BREAKFAST,0,Milk [1 cup],244,1.0,244,149,8,11,8\n"
                          "BREAKFAST,46,\"Egg, whole, ckd [1 large]\",100,2.0,100,154,12,1,10\n"
                          "LUNCH,300,Stewed rice (arroz quisado) [1 cup],170,1.0,170,383,6,58,12\n");
    const CCliRun json = Run("show day.mw4 --json");
    // The totals are the sums of the three rows: 244 + 100 + 170 = 514 g and 149 + 154 + 383 = 686
    // Cal.
    EXPECT_NE(json.strOut.find("\"day\":{\"totals\":[514,686,26,70,30],\"fat_percent\":40,"
                               "\"protein_percent\":16,\"carbohydrate_percent\":44,\"details\":{"),
              std::string::npos)
        << json.strOut;
}

// The amount field's forms: portions, ounces, the portion's word and millilitres of a cup of
// milk, and grams as before; a refusal says why and what the food takes.
TEST_F(Cli, AddReadsAmountsInAnyUnit) {
    // The inner quotes are for the shell, so that "2 cups" and "1 1/2" arrive as one argument
    // each.
    for (const char* amount :
         {"1.5", "3oz", "1/2", "150g", "2u", "'2 cups'", "1,5", "'1 1/2'", "250ml"})
        ASSERT_EQ(Run("add day.mw4 1 0 " + std::string(amount)).nStatus, 0) << amount;
    CPlnDoc doc;
    ASSERT_TRUE(LoadDayFile((m_dir / "day.mw4").string(), doc).bOk);
    // One cup is 244 g, so 1.5 gives 366 and 1/2 gives 122; a comma works as the decimal point. 3
    // oz are 85 g, and 250 ml, a little more than a cup, are 257 g. Adding the same food again
    // makes a new entry instead of raising the old one.
    EXPECT_EQ(doc.GetMeal(1).GetEntries(),
              (std::vector<CFood>{CFood(0, 366), CFood(0, 85), CFood(0, 122), CFood(0, 150),
                                  CFood(0, 488), CFood(0, 488), CFood(0, 366), CFood(0, 366),
                                  CFood(0, 257)}));
    EXPECT_NE(Run("add day.mw4 1 0 .5 --json").strOut.find("\"grams\":122,"), std::string::npos);
    // The egg's portion is "1 large", which is no volume, so millilitres cannot be turned into
    // grams.
    const CCliRun refused = Run("add day.mw4 1 46 '250 ml'");
    EXPECT_EQ(refused.nStatus, 1);
    EXPECT_NE(refused.strErr.find("Millilitres need a food whose portion is a volume"),
              std::string::npos)
        << refused.strErr;
    EXPECT_NE(refused.strErr.find("2 large"), std::string::npos) << refused.strErr;
}

TEST_F(Cli, BadInputWritesNothing) {
    // The number beside each command is its expected status. 1.5 passes as portions in the test
    // above, but 1.5g is refused.
    const std::pair<const char*, int> cases[] = {
        {"add day.mw4 6 0", 1},      {"add day.mw4 0 643", 1}, {"add day.mw4 0 0 10001", 1},
        {"add day.mw4 0 0 0", 1},    {"add day.mw4 0 abc", 1}, {"add day.mw4 0", 2},
        {"add day.mw4 0 0 abc", 1},  {"add day.mw4 0 0 45.5", 1}, {"add day.mw4 0 0 1.5g", 1},
        {"add day.mw4 0 0 --x", 2},  {"intake 19 180 5 0", 1}, {"weight 81 male over34", 1},
        {"weight 70 other over34", 1}, {"group 30", 1},         {"frobnicate", 2},
        {"", 2},
    };
    for (const auto& [arguments, status] : cases) {
        const CCliRun run = Run(arguments);
        EXPECT_EQ(run.nStatus, status) << arguments;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
        // The folder is shared by all cases, so a day file left by one would also fail those after
        // it.
        EXPECT_FALSE(fs::exists(m_dir / "day.mw4")) << arguments;
    }
}

TEST_F(Cli, BrokenDayIsRefusedAndKept) {
    // The length has to be given, because the bytes include zeros and a plain literal would end at
    // the first of them.
    Write("day.mw4", std::string("\x01\x00\xFF\xFF\x01\x00", 6));
    const CCliRun show = Run("show day.mw4");
    EXPECT_EQ(show.nStatus, 1);
    EXPECT_NE(show.strErr.find("Unexpected file format."), std::string::npos);
    // Adding to a day that cannot be read must fail instead of starting a new one, which would
    // overwrite the user's file.
    EXPECT_EQ(Run("add day.mw4 0 0").nStatus, 1);
    EXPECT_EQ(Slurp("day.mw4"), std::string("\x01\x00\xFF\xFF\x01\x00", 6));
}

TEST_F(Cli, EverySubcommandHasHelp) {
    for (const char* sub : {"food", "group", "search", "show", "add", "menu", "intake", "weight",
                            "print", "report", "rank"}) {
        const CCliRun run = Run(std::string(sub) + " --help");
        EXPECT_EQ(run.nStatus, 0) << sub;
        // Help that was asked for goes to standard output with status 0; usage errors go to
        // standard error.
        EXPECT_EQ(run.strOut.rfind(std::string("Usage: mealwise-cli ") + sub, 0), 0u) << sub;
    }
    for (const char* help : {"--help", "-h", "help"}) {
        const CCliRun run = Run(help);
        EXPECT_EQ(run.nStatus, 0) << help;
        EXPECT_NE(run.strOut.find("  report [DAY ...]"), std::string::npos) << help;
    }
}

TEST_F(Cli, VersionComesFromTheBuild) {
    const CCliRun run = Run("--version");
    EXPECT_EQ(run.nStatus, 0);
    // MEALWISE_VERSION is a string literal joined to its neighbours at compile time, so the tests
    // and the program must be built with the same value.
    EXPECT_EQ(run.strOut, "mealwise-cli (Mealwise Calorie Counter) " MEALWISE_VERSION "\n");
}

// The desktop program answers these before it needs a display.
TEST_F(Cli, DesktopProgramTakesHelpAndVersionWithoutADisplay) {
    // Run would start the command line program, so the display variables are cleared here by hand.
    const std::string gui = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" MEALWISE_GUI "' ";
    const CCliRun version = Shell(gui + "--version");
    EXPECT_EQ(version.nStatus, 0);
    EXPECT_EQ(version.strOut, "mealwise (Mealwise Calorie Counter) " MEALWISE_VERSION "\n");
    for (const char* help : {"--help", "-h"}) {
        const CCliRun run = Shell(gui + help);
        EXPECT_EQ(run.nStatus, 0) << help;
        EXPECT_EQ(run.strOut.rfind("Usage: mealwise [OPTIONS] [FILE.mw4 ...]\n", 0), 0u) << run.strOut;
    }
    // The offscreen platform lets Qt start without a display, so the failure can only come from
    // the unknown option.
    const CCliRun unknown = Shell(gui + "-platform offscreen --frob");
    EXPECT_EQ(unknown.nStatus, 2);
    EXPECT_NE(unknown.strErr.find("mealwise: Unknown option 'frob'."), std::string::npos) << unknown.strErr;
}

TEST_F(Cli, OptionsTakeTheirValueEitherWayAndDoubleDashEndsThem) {
    ASSERT_EQ(Run("menu --calories=1800 --seed=12345 a.mw4").nStatus, 0);
    ASSERT_EQ(Run("menu --calories 1800 --seed 12345 -- b.mw4").nStatus, 0);
    // Equal seeds and calories have to give the same menu, so the bytes can be compared; without a
    // fixed seed this would prove nothing about the options.
    EXPECT_EQ(Slurp("a.mw4"), Slurp("b.mw4"));
    // Without the "--" the leading dash would make the file name look like an option.
    ASSERT_EQ(Run("add -- -x.mw4 0 0").nStatus, 0);
    EXPECT_TRUE(fs::exists(m_dir / "-x.mw4"));
    const CCliRun unknown = Run("show a.mw4 --frob");
    EXPECT_EQ(unknown.nStatus, 2);
    // Only the start of the text is checked, so more may follow the message.
    EXPECT_EQ(unknown.strErr.rfind("mealwise-cli show: Unknown option 'frob'.\n", 0), 0u) << unknown.strErr;
}

TEST_F(Cli, DashReadsTheDayFromStandardInput) {
    ASSERT_EQ(Run("add day.mw4 0 46 100").nStatus, 0);
    const CCliRun piped = Shell("'" MEALWISE_CLI "' show - --json < day.mw4");
    EXPECT_EQ(piped.nStatus, 0) << piped.strErr;
    // Read from a pipe or from its file, the day has to give the same JSON to the byte.
    EXPECT_EQ(piped.strOut, Run("show day.mw4 --json").strOut);
    // The shell reports the status of the last command in a pipe, so the 1 below is the program's
    // and not that of echo.
    const CCliRun broken = Shell("echo nonsense | '" MEALWISE_CLI "' show -");
    EXPECT_EQ(broken.nStatus, 1);
    EXPECT_NE(broken.strErr.find("Unexpected file format."), std::string::npos) << broken.strErr;
}

} // namespace
