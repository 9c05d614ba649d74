// SPDX-License-Identifier: MIT
#include "CliTest.h"

#include <gtest/gtest.h>

namespace {

// The diary is "data/mealwise/diary" and the list "data/mealwise/userfood.txt" of the test's
// folder.
class ExchangeCli : public CCliTest {
protected:
    // Returns the stored bytes of one date's diary file, so two calls around a command show
    // whether that command touched the day.
    std::string Day(const std::string& date) const {
        return Slurp("data/mealwise/diary/" + date + ".mw4");
    }
};

// The bare import and both dry runs must print the same preview and leave the disk alone; only
// then does the run with --add write. The order matters, because the checks before it rely on the
// day still being as first stored.
TEST_F(ExchangeCli, ImportOverADayThatDiffersAsksForAnAnswerAndWritesNothingWithout) {
    ASSERT_EQ(Run("add 2026-11-01 0 46").nStatus, 0);
    const std::string before = Day("2026-11-01");
    // The rows cover one case each: a lunch on a day already stored, a food the program does not
    // know on a new day, and a meal name it does not accept. Rows are counted with the header as
    // row 1, so the brunch line is reported as row 4.
    Write("other.csv", "Date,Meal,Food,Grams,Energy\n"
                       "2026-11-01,lunch,Milk,244,\n"
                       "2026-11-02,dinner,Stew,300,410\n"
                       "2026-11-02,brunch,Milk,244,\n");
    const std::string preview = "Days new: 1 (2026-11-02)\n"
                                "Days that would change: 1 (2026-11-01)\n"
                                "Personal foods to add: 1 (Stew)\n"
                                "Rows not imported: 1\n"
                                "  row 4: the meal is neither 0 to 5 nor a meal's name\n";
    for (const char* options : {"", "--dry-run", "--dry-run --replace"}) {
        const CCliRun run = Run(std::string("import other.csv ") + options);
        EXPECT_EQ(run.strOut, preview) << options;
        // The empty option string starts with its terminating null and so expects 1, an import
        // that still needs an answer. A dry run expects 0, even together with --replace, since
        // showing the preview is all it was asked to do.
        EXPECT_EQ(run.nStatus, *options ? 0 : 1) << options;
        EXPECT_EQ(Day("2026-11-01"), before);
        EXPECT_FALSE(std::filesystem::exists(m_dir / "data/mealwise/diary/2026-11-02.mw4"));
        EXPECT_FALSE(std::filesystem::exists(m_dir / "data/mealwise/userfood.txt"));
    }
    EXPECT_EQ(Run("import other.csv").strErr,
              "mealwise-cli import: days would change: nothing was written; give --replace, "
              "--add or --skip\n");
    // Two answers at once are a usage error, status 2, unlike the status 1 of a missing answer.
    EXPECT_EQ(Run("import other.csv --add --skip").nStatus, 2);

    const CCliRun added = Run("import other.csv --add --json");
    EXPECT_EQ(added.nStatus, 0) << added.strErr;
    EXPECT_EQ(added.strOut, "{\"days_new\":[\"2026-11-02\"],\"days_changed\":[\"2026-11-01\"],"
                            "\"foods_added\":[\"Stew\"],\"rows_skipped\":[{\"row\":4,\"why\":\"the "
                            "meal is neither 0 to 5 nor a meal's name\"}]}\n");
    EXPECT_EQ(Run("show 2026-11-01").strOut.find("LUNCH") != std::string::npos, true);
    // The CSV gave Stew only grams and energy, so the protein, carbohydrate, fat and group fields
    // are stored as 0.
    EXPECT_EQ(Slurp("data/mealwise/userfood.txt"), "\"Stew\",300,410,0,0,0,0\n");
}

TEST_F(ExchangeCli, ExportWritesEachFormatAndKilojoulesWhereAsked) {
    ASSERT_EQ(Run("add 2026-11-01 0 0").nStatus, 0);
    ASSERT_EQ(Run("add 2026-11-03 2 46 50g").nStatus, 0);
    const CCliRun days = Run("export --format days --energy kj");
    EXPECT_EQ(days.strOut, "date,weight,energy_kj,protein,carbohydrate,fat\n"
                           "2026-11-01,244,623,8,11,8\n"
                           "2026-11-03,50,322,6,0,5\n");
    // The range starts on a day without a file and ends on a stored one. The last date is included
    // and 2026-11-01 is left out, which makes two lines: the header and one entry.
    const CCliRun range = Run("export --from 2026-11-02 --to 2026-11-03 --format entries -o e.csv");
    EXPECT_EQ(range.nStatus, 0) << range.strErr;
    const std::vector<std::string> rows = SplitLines(Slurp("e.csv"));
    ASSERT_EQ(rows.size(), 2u);
    // Finding the text at position 0 makes this a prefix test, leaving the later columns open.
    // Energy is 77 here and not 322, as kilojoules come only on request.
    EXPECT_EQ(rows[1].rfind("2026-11-03,2,46,\"Egg, whole, ckd [1 large]\",50,50,77,6,0,5,", 0),
              0u);
    EXPECT_EQ(Run("export").strOut.rfind("{\"version\":1,\"days\":[{\"date\":\"2026-11-01\"", 0),
              0u);
    EXPECT_EQ(Run("export --format xml").nStatus, 2);
    EXPECT_EQ(Run("export --energy mj").nStatus, 2);

    // The unreadable day lies between two good ones. Those are still exported, so the output has
    // the header and two days, 3 lines, while status 1 and the message tell of the gap.
    Write("data/mealwise/diary/2026-11-02.mw4", "broken");
    const CCliRun broken = Run("export --format days");
    EXPECT_EQ(broken.nStatus, 1);
    EXPECT_EQ(SplitLines(broken.strOut).size(), 3u);
    EXPECT_NE(broken.strErr.find("skipped"), std::string::npos);
}

// 149 + 77 kcal are 623 + 322 kJ, but the day's 226 kcal are 946 kJ: a total is converted from
// its Calories. The profile's choice holds until --energy overrides it.
TEST_F(ExchangeCli, KilojoulesAreShownWhereChosenAndTotalsConvertFromCalories) {
    ASSERT_EQ(Run("add 2026-11-01 0 0").nStatus, 0);
    ASSERT_EQ(Run("add 2026-11-01 2 46 50g").nStatus, 0);
    const std::string text = Run("show 2026-11-01 --energy kj").strOut;
    EXPECT_NE(text.find("Milk [1 cup] x 1.0: Weight 244 g, Energy 623 kJ,"), std::string::npos);
    EXPECT_NE(text.find("TOTAL FOR DAY: Weight 294 g, Energy 946 kJ,"), std::string::npos);
    EXPECT_EQ(SplitLines(Run("show 2026-11-01 --csv --energy kj").strOut)[0],
              "meal,food,name,grams,portions,weight,energy_kj,protein,carbohydrate,fat");
    // From here the profile asks for kilojoules. JSON keeps the Calories and adds the converted
    // figure beside them: 2016 x 4.184 = 8434.9, shown as 8435.
    Write("PLN.INI", "[Options]\nKilojoules=1\n");
    EXPECT_EQ(Run("intake 30 150 3 0 --json").strOut,
              "{\"energy\":2016,\"energy_kj\":8435,\"protein\":54,\"carbohydrate\":252,"
              "\"fat\":67}\n");
    EXPECT_EQ(SplitLines(Run("intake 30 150 3 0 --energy kcal").strOut)[0], "Energy: 2016 Cal");
    EXPECT_EQ(Run("intake 30 150 3 0 --energy mj").nStatus, 2);
}

// One day is backed up, then changed, so the archive and the disk differ in exactly one file. The
// steps run from no answer through --skip to --replace, because only the last may alter the day
// and end the conflict.
TEST_F(ExchangeCli, RestoreOverAFileThatDiffersWritesNothingUnlessTold) {
    ASSERT_EQ(Run("add 2026-11-01 0 46").nStatus, 0);
    const std::string saved = Day("2026-11-01");
    ASSERT_EQ(Run("backup -o b.zip").strOut, "1 files written to b.zip\n");
    ASSERT_EQ(Run("add 2026-11-01 2 0").nStatus, 0);
    const std::string changed = Day("2026-11-01");

    const CCliRun asked = Run("restore b.zip");
    EXPECT_EQ(asked.nStatus, 1);
    EXPECT_EQ(asked.strOut, "Files new: 0\nFiles that differ: 1 (diary/2026-11-01.mw4)\n"
                            "Files the same: 0\n");
    EXPECT_EQ(Day("2026-11-01"), changed);
    EXPECT_EQ(Run("restore b.zip --skip").nStatus, 0);
    EXPECT_EQ(Day("2026-11-01"), changed);
    EXPECT_EQ(Run("restore b.zip --replace --json").strOut,
              "{\"files_new\":[],\"files_changed\":[\"diary/2026-11-01.mw4\"]}\n");
    EXPECT_EQ(Day("2026-11-01"), saved);

    // A zip archive keeps its directory at the end, so the first 40 bytes alone cannot be opened
    // as one. Only the start of the message is compared, which leaves the detail after the colon
    // free.
    Write("damaged.zip", Slurp("b.zip").substr(0, 40));
    const CCliRun damaged = Run("restore damaged.zip");
    EXPECT_EQ(damaged.nStatus, 1);
    EXPECT_EQ(damaged.strErr.rfind("mealwise-cli restore: The backup cannot be restored, it is "
                                   "damaged: ",
                                   0),
              0u);
    EXPECT_EQ(Run("backup").nStatus, 2);
}

} // namespace
