// SPDX-License-Identifier: MIT
#include "CliTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using DetailCli = CCliTest;

// Checks the detailed nutrient values, such as fibre, sodium and calcium, through the commands
// food, show, rank, print and report. The tests share one idea: a value that a food does not give
// is unknown, not zero, so a total that includes such a food is a lower bound. Most tests write
// personal foods with gaps, add them to days next to built-in foods, and look for the marks of
// that bound in text, CSV, JSON and PDF. Output is compared by substring, so the expected pieces
// include neighbouring keys or punctuation to pin down the place.
bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(DetailCli, PersonalFieldsScaleAndTotalsMarkTheUnknown) {
    // The bar gives its values for 28 g, so 56 g doubles them: fibre 1.5 to 3 and sodium 95 to
    // 190. Water and sugars are not given and must come out as null.
    Write("userfood.txt", "\"Granola bar [1 bar]\",28,120,2,18,5,6,fiber_g=1.5,sodium_mg=95\n"
                          "\"Plain\",100,50\n");
    const CCliRun food = Run("food 643 56 --json");
    EXPECT_TRUE(Holds(food.strOut, "\"details\":{\"water_g\":null,\"fiber_g\":3,\"sugars_g\":null"))
        << food.strOut;
    EXPECT_TRUE(Holds(food.strOut, "\"sodium_mg\":190,")) << food.strOut;
    // The digits the text shows: the egg's 74.62 g water is 74.6 g.
    const CCliRun egg = Run("food 46 100 --details --json");
    EXPECT_TRUE(Holds(egg.strOut, "\"water_g\":74.6,\"fiber_g\":0,\"sugars_g\":1.12,")) << egg.strOut;

    ASSERT_EQ(Run("add day.mw4 0 643 56").nStatus, 0);
    // Without a weight the entry takes the food's own portion, here 100 g, as the CSV row below
    // shows.
    ASSERT_EQ(Run("add day.mw4 0 644").nStatus, 0);
    ASSERT_EQ(Run("add day.mw4 2 3 100").nStatus, 0); // milk: 41 mg sodium, 0 g fibre per 100 g
    const CCliRun json = Run("show day.mw4 --json");
    ASSERT_EQ(json.nStatus, 0);
    // Breakfast: fibre and sodium known from one entry of two; iron from none.
    EXPECT_TRUE(Holds(json.strOut, "\"fiber_g\":3,\"sugars_g\":null")) << json.strOut;
    EXPECT_TRUE(
        Holds(json.strOut, "\"fat_percent\":32,\"details\":{\"water_g\":null,\"fiber_g\":3,"))
        << json.strOut;
    // The day: sodium 190 + 41 is a lower bound, since "Plain" gives none.
    EXPECT_TRUE(Holds(json.strOut, "\"sodium_mg\":231,")) << json.strOut;
    const size_t day = json.strOut.find("\"day\":");
    // Stops here if the key is absent, since substr() throws when it is given npos.
    ASSERT_NE(day, std::string::npos);
    // Searching from the day's part onwards keeps a list belonging to a meal from satisfying the
    // check.
    EXPECT_TRUE(Holds(json.strOut.substr(day), "\"details_unknown\":[\"water_g\",\"fiber_g\","))
        << json.strOut;

    const CCliRun text = Run("show day.mw4 --details");
    // Fibre is 3 g from the bar plus 0 from the milk. Sugars come from the milk alone. Both are
    // bounds because "Plain" gives neither.
    EXPECT_TRUE(Holds(text.strOut, "Fibre at least 3.00 g, Sugars at least 5.06 g")) << text.strOut;
    // Where no entry knows a value there is not even a bound to print.
    EXPECT_TRUE(Holds(text.strOut, "Iron unknown")) << text.strOut;
    EXPECT_FALSE(Holds(Run("show day.mw4").strOut, "Fibre"));

    const CCliRun csv = Run("show day.mw4 --csv --details");
    EXPECT_TRUE(Holds(csv.strOut, "carbohydrate,fat,water_g,fiber_g,")) << csv.strOut;
    // Protein, carbohydrate and fat left out of userfood.txt count as 0, while details left out
    // stay empty cells.
    EXPECT_TRUE(Holds(csv.strOut, "BREAKFAST,644,Plain,100,1.0,100,50,0,0,0,,,,")) << csv.strOut;
}

TEST_F(DetailCli, RankListsFoodsHighestFirst) {
    const CCliRun json = Run("rank fiber_g --top 2 --json");
    // rfind() with position 0 can match just at the start, so this tests how the output begins.
    EXPECT_EQ(json.nStatus, 0);
    EXPECT_EQ(json.strOut.rfind("{\"key\":\"fiber_g\",\"per\":\"100g\",\"foods\":[{\"food\":428,"
                                "\"name\":\"Bran cereal, high fiber [1/2 cup]\",\"value\":",
                                0),
              0u)
        << json.strOut;
    // One brace opens the whole object and one opens each of the two foods.
    EXPECT_EQ(std::count(json.strOut.begin(), json.strOut.end(), '{'), 3);

    const CCliRun text = Run("rank vitamin_c_mg --per portion --top 3");
    EXPECT_EQ(text.nStatus, 0);
    EXPECT_EQ(std::count(text.strOut.begin(), text.strOut.end(), '\n'), 3) << text.strOut;
    const std::string defaults = Run("rank fiber_g").strOut;
    EXPECT_EQ(std::count(defaults.begin(), defaults.end(), '\n'), 20) << "the top 20 by default";
}

TEST_F(DetailCli, RankRefusesUnknownKeysAndBases) {
    // The key is spelled "fiber_g", so this is misuse with status 2, and the message lists the
    // valid keys.
    const CCliRun key = Run("rank fibre");
    EXPECT_EQ(key.nStatus, 2);
    EXPECT_TRUE(Holds(key.strErr, "water_g, fiber_g, sugars_g")) << key.strErr;
    EXPECT_TRUE(Holds(key.strErr, "cholesterol_mg")) << key.strErr;
    EXPECT_EQ(key.strOut, "");
    EXPECT_EQ(Run("rank fiber_g --per 100ml").nStatus, 2);
    // A well-formed option with a count out of range gives status 1, unlike the misuse around it.
    EXPECT_EQ(Run("rank fiber_g --top 0").nStatus, 1);
    EXPECT_EQ(Run("rank").nStatus, 2);
}

TEST_F(DetailCli, PrintDetailsAddsAPageOfTheDaysValues) {
    ASSERT_EQ(Run("add day.mw4 0 3 100").nStatus, 0);
    EXPECT_TRUE(Holds(Run("print day.mw4 -o plain.pdf --json").strOut, "\"pages\":1,"));
    const CCliRun run = Run("print day.mw4 -o day.pdf --details --json");
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_TRUE(Holds(run.strOut, "\"pages\":2,")) << run.strOut;
    // Extracts page 2 alone, so text on the first page cannot satisfy the checks.
    const CCliRun page = Shell("pdftotext -f 2 -l 2 -layout day.pdf -");
    EXPECT_TRUE(Holds(page.strOut, "NUTRIENT DETAILS")) << page.strOut;
    EXPECT_TRUE(Holds(page.strOut, "File name: day.mw4")) << page.strOut;
    // Milk, 100 g: 117 mg calcium, 9 % of 1300 mg.
    EXPECT_TRUE(Holds(page.strOut, "117 mg")) << page.strOut;
    EXPECT_TRUE(Holds(page.strOut, "9 %")) << page.strOut;
}

TEST_F(DetailCli, ReportDetailsAddValuesInEveryForm) {
    Write("userfood.txt", "\"Plain\",100,50\n");
    ASSERT_EQ(Run("add a.mw4 0 3 100").nStatus, 0); // milk: 117 mg calcium
    ASSERT_EQ(Run("add b.mw4 0 3 200").nStatus, 0); // 234 mg
    // This entry turns the totals of day b into lower bounds, while day a stays fully known.
    ASSERT_EQ(Run("add b.mw4 1 643").nStatus, 0);   // knows nothing
    const CCliRun json = Run("report a.mw4 b.mw4 --details --json");
    ASSERT_EQ(json.nStatus, 0) << json.strErr;
    EXPECT_TRUE(Holds(json.strOut, "\"calcium_mg\":117,")) << json.strOut;
    EXPECT_TRUE(Holds(json.strOut, "\"calcium_mg\":234,")) << json.strOut;
    EXPECT_TRUE(Holds(json.strOut, "\"details_unknown\":[]}")) << "day a knows every value";
    EXPECT_TRUE(Holds(json.strOut, "\"details_average\":{\"water_g\":")) << json.strOut;
    // The average of 117 and 234 is 175.5, shown as 176.
    EXPECT_TRUE(Holds(json.strOut, "\"calcium_mg\":176,")) << json.strOut;
    EXPECT_FALSE(Holds(Run("report a.mw4 --json").strOut, "details"));

    const CCliRun csv = Run("report a.mw4 b.mw4 --details --csv");
    EXPECT_TRUE(Holds(csv.strOut, ",servings_bread,water_g,fiber_g,")) << csv.strOut;
    EXPECT_TRUE(
        Holds(csv.strOut, ",cholesterol_mg,details_unknown,body_weight,body_trend,burned\n"))
        << csv.strOut;
    // The unknown keys share one cell, joined by spaces because commas would split it into
    // columns.
    EXPECT_TRUE(Holds(csv.strOut, ",water_g fiber_g sugars_g calcium_mg ")) << csv.strOut;

    const CCliRun text = Run("report a.mw4 b.mw4 --details");
    EXPECT_TRUE(Holds(text.strOut, " calcium_mg=117 ")) << text.strOut;
    // The first "=" ends the key; ">=" marks the bound. Day a, with nothing unknown, shows a bare
    // number.
    EXPECT_TRUE(Holds(text.strOut, " calcium_mg=>=234 ")) << text.strOut;

    ASSERT_EQ(Run("report a.mw4 b.mw4 --details -o report.pdf").nStatus, 0);
    const CCliRun pdf = Shell("pdftotext -layout report.pdf -");
    EXPECT_TRUE(Holds(pdf.strOut, "NUTRIENT DETAILS OF THE DAYS")) << pdf.strOut;
    EXPECT_TRUE(Holds(pdf.strOut, "≥ 234 mg (1)")) << pdf.strOut;
}

} // namespace
