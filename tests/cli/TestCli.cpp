#include "core/DayFile.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Cli = CCliTest;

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

TEST_F(Cli, IntakeAndWeight) {
    EXPECT_EQ(Run("intake 40 180 5 2 --json").strOut, "{\"nutrients\":[1,2949,60,368,98]}\n");
    EXPECT_EQ(Run("weight 70 female over34 --json").strOut,
              "{\"height_text\":\"5'10\\\"   or   177 cm.\","
              "\"weight_text\":\"149 - 180 lbs.    or    67 - 81 kg.\"}\n");
}

TEST_F(Cli, GroupAndSearch) {
    const CCliRun group = Run("group 0 --json");
    EXPECT_EQ(group.nStatus, 0);
    EXPECT_EQ(group.strOut.rfind("{\"group\":0,\"name\":\"Milk, Yogurt, Cream, Milk Drink\","
                                 "\"lines\":[\"0;Milk [1 cup]\",",
                                 0),
              0u);
    EXPECT_NE(Run("search CREAM").strOut.find("8;Cream [1 fl oz]\n"), std::string::npos);
    const CCliRun none = Run("search zzqxj");
    EXPECT_EQ(none.nStatus, 1);
    EXPECT_EQ(none.strOut, "");
    EXPECT_NE(none.strErr.find("No entry found!"), std::string::npos);
}

TEST_F(Cli, PersonalFoodsComeFromTheCurrentFolder) {
    Write("userfood.txt", "\"Soup\",250,90,3,12,2,4\n");
    const CCliRun run = Run("food 643 125 --json");
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strOut.find("\"name\":\"Soup\",\"nutrients\":[125,45,1,6,1]"), std::string::npos)
        << run.strOut;
    EXPECT_NE(Run("search soup").strOut.find("643;Soup\n"), std::string::npos);
}

TEST_F(Cli, AddCreatesTheDayAndShowReadsIt) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);     // one portion: 244 g
    ASSERT_EQ(Run("add day.mw4 0 46 100").nStatus, 0);
    ASSERT_EQ(Run("add day.mw4 2 300").nStatus, 0);
    // The same entries as the 39-byte example day, except lunch's 0 g stored as one portion.
    CPlnDoc doc;
    ASSERT_TRUE(LoadDayFile((m_dir / "day.mw4").string(), doc).bOk);
    EXPECT_EQ(doc.GetMeal(0).GetEntries(), (std::vector<CFood>{CFood(0, 244), CFood(46, 100)}));
    EXPECT_EQ(doc.GetMeal(2).GetEntries(), (std::vector<CFood>{CFood(300, 170)}));

    const CCliRun csv = Run("show day.mw4 --csv");
    EXPECT_EQ(csv.strOut, "meal,food,name,grams,portions,weight,energy,protein,carbohydrate,fat\n"
                          "BREAKFAST,0,Milk [1 cup],244,1.0,244,149,8,11,8\n"
                          "BREAKFAST,46,\"Egg, whole, ckd [1 large]\",100,2.0,100,154,12,1,10\n"
                          "LUNCH,300,Stewed rice (arroz quisado) [1 cup],170,1.0,170,383,6,58,12\n");
    const CCliRun json = Run("show day.mw4 --json");
    EXPECT_NE(json.strOut.find("\"day\":{\"totals\":[514,686,26,70,30],\"fat_percent\":40,"
                               "\"protein_percent\":16,\"carbohydrate_percent\":44,\"details\":{"),
              std::string::npos)
        << json.strOut;
}

TEST_F(Cli, BadInputWritesNothing) {
    const std::pair<const char*, int> cases[] = {
        {"add day.mw4 6 0", 1},      {"add day.mw4 0 643", 1}, {"add day.mw4 0 0 10001", 1},
        {"add day.mw4 0 0 0", 1},    {"add day.mw4 0 abc", 1}, {"add day.mw4 0", 2},
        {"add day.mw4 0 0 --x", 2},  {"intake 19 180 5 0", 1}, {"weight 81 male over34", 1},
        {"weight 70 other over34", 1}, {"group 30", 1},         {"frobnicate", 2},
        {"", 2},
    };
    for (const auto& [arguments, status] : cases) {
        const CCliRun run = Run(arguments);
        EXPECT_EQ(run.nStatus, status) << arguments;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
        EXPECT_FALSE(fs::exists(m_dir / "day.mw4")) << arguments;
    }
}

TEST_F(Cli, BrokenDayIsRefusedAndKept) {
    Write("day.mw4", std::string("\x01\x00\xFF\xFF\x01\x00", 6));
    const CCliRun show = Run("show day.mw4");
    EXPECT_EQ(show.nStatus, 1);
    EXPECT_NE(show.strErr.find("Unexpected file format."), std::string::npos);
    EXPECT_EQ(Run("add day.mw4 0 0").nStatus, 1);
    EXPECT_EQ(Slurp("day.mw4"), std::string("\x01\x00\xFF\xFF\x01\x00", 6));
}

TEST_F(Cli, EverySubcommandHasHelp) {
    for (const char* sub : {"food", "group", "search", "show", "add", "menu", "intake", "weight",
                            "print", "report", "rank"}) {
        const CCliRun run = Run(std::string(sub) + " --help");
        EXPECT_EQ(run.nStatus, 0) << sub;
        EXPECT_EQ(run.strOut.rfind(std::string("Usage: mealwise-cli ") + sub, 0), 0u) << sub;
    }
    EXPECT_EQ(Run("--help").nStatus, 0);
}

} // namespace
