// SPDX-License-Identifier: MIT
#include "core/DayFile.h"
#include "core/UsdaAdoption.h"
#include "core/UsdaFoods.h"
#include "exchange/FileChanges.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportSource.h"

#include "ExchangeTest.h"

namespace {

// Follows an import from the file's bytes to its undo: ReadImportSource parses them,
// MakeImportPlan sets them against the data folder and the personal list, ApplyImport writes what
// the plan holds, and UndoChanges takes it back. This helper joins the first two steps for the
// list that is open now. A plan fits the list it was made from, so the tests set up their files
// first and plan afterwards.
CImportPlan Plan(const std::string& bytes) {
    return MakeImportPlan(ReadImportSource(bytes), PersonalFoods().GetPath());
}

using CImport = CExchangeTest;

// Another tracker's columns in its own order and case, behind a byte-order mark: foods by name
// with and without their portion, by number, meals by number, name and word, grams and amounts,
// and five foods the program does not know, one of them guarded against a spreadsheet.
TEST_F(CImport, AnotherTrackersCsvImportsAsThePreviewSays) {
    // This food takes number 643, the first after the built-in ones, so foods the import adds are
    // numbered from 644.
    WriteList("\"Granola bar [1 bar]\",28,120,2,18,5,6\n");
    const std::string csv =
        "\xEF\xBB\xBFName,GRAMS,Meal,date,Amount,Energy,Protein,Carbohydrate,Fat,Food\n"
        "Milk,244,breakfast,2026-11-01,,,,,,\n"
        "milk [1 cup],,Breakfast,2026-11-01,1/2,,,,,\n"
        ",28,LUNCH,2026-11-01,,,,,,35\n"
        "\"Bread, Italian\",60,snack,2026-11-01,,,,,,\n"
        "\"Pork chop, sirloin, lean, broiled [3 oz]\",85,dinner,2026-11-01,,,,,,\n"
        "\"Danish pastry, nut\",,5,2026-11-01,1.5,,,,,\n"
        "\"Ocean perch, baked\",85,SNACK - Morning,2026-11-02,,,,,,\n"
        "granola bar,,1,2026-11-02,2u,,,,,\n"
        ",100,2,2026-11-02,,999,999,999,999,643\n"
        "Salisbury steak w/ gravy,152,4,2026-11-02,,,,,,\n"
        ",0,0,2026-11-02,,,,,,46\n"
        "\"Cheese, feta [1 oz]\",,3,2026-11-03,3oz,,,,,\n"
        "Chicken noodle casserole,240,DINNER,2026-11-03,,,,,,\n"
        "MILK [1 CUP],122,lunch,2026-11-03,,,,,,\n"
        "\"Salad, tossed, w/ cheese and egg\",217,snack - evening,2026-11-03,,,,,,\n"
        "Grandma's stew,300,dinner,2026-11-01,,410,22,35,18,\n"
        "'=Shake,330,breakfast,2026-11-02,,200,20,10,5,\n"
        "Kombucha,250,snack,2026-11-02,,50,0,12,0,\n"
        "Oat cookie,40,lunch,2026-11-03,,180,3,25,8,\n"
        "Lentil soup,250,dinner,2026-11-03,,230,12.5,30,6.4,\n";
    const CImportPlan plan = Plan(csv);
    ASSERT_EQ(plan.strError, "");
    // New foods stand in the order of their rows, not of their dates. The row that gives number
    // 643 beside values of 999 adds none, because that number is already listed.
    EXPECT_EQ(ImportPreviewJson(plan),
              "{\"days_new\":[\"2026-11-01\",\"2026-11-02\",\"2026-11-03\"],\"days_changed\":[],"
              "\"foods_added\":[\"Grandma's stew\",\"=Shake\",\"Kombucha\",\"Oat cookie\","
              "\"Lentil soup\"],\"rows_skipped\":[]}\n");

    // Ask is enough here, as no day on disk differs.
    ASSERT_TRUE(ApplyImport(plan, EChangedDays::Ask).bOk);
    // A new food's portion is the grams of its row, and its values are those of the row, rounded
    // to whole numbers: 12.5 becomes 13 and 6.4 becomes 6. The last value has no column in the
    // table and is written as 0.
    EXPECT_EQ(ReadBytes(m_strList), "\"Granola bar [1 bar]\",28,120,2,18,5,6\n"
                                    "\"Grandma's stew\",300,410,22,35,18,0\n"
                                    "\"=Shake\",330,200,20,10,5,0\n"
                                    "\"Kombucha\",250,50,0,12,0,0\n"
                                    "\"Oat cookie\",40,180,3,25,8,0\n"
                                    "\"Lentil soup\",250,230,13,30,6,0\n");
    // Half a 244 g cup is 122 g, one and a half 65 g pastries 97 g; a number whose food is
    // listed wins over the values beside it.
    EXPECT_EQ(ReadDay("2026-11-01"), Meals({{0, {0, 244}},
                                            {0, {0, 122}},
                                            {2, {35, 28}},
                                            {3, {331, 60}},
                                            {4, {72, 85}},
                                            {4, {644, 300}},
                                            {5, {368, 97}}}));
    // Entries of one meal keep the order of their rows. Two portions of the 28 g granola bar make
    // 56 g, and the shake is 645 because the stew, met first, took 644.
    EXPECT_EQ(ReadDay("2026-11-02"), Meals({{0, {46, 0}},
                                            {0, {645, 330}},
                                            {1, {146, 85}},
                                            {1, {643, 56}},
                                            {2, {643, 100}},
                                            {3, {646, 250}},
                                            {4, {220, 152}}}));
    // Three ounces are 85.05 g, stored as 85. The name leads to the same food 35 that the first
    // day gave by number.
    EXPECT_EQ(ReadDay("2026-11-03")[3].GetEntries(), (std::vector<CFood>{{35, 85}}));
}

// A USDA food by its number becomes the personal line that adopting it writes, once however
// often the file names it.
TEST_F(CImport, UsdaFoodsBecomeOnePersonalLineEach) {
    // The prefix is read in either case and a leading zero does not count, so the first two rows
    // name one food. The third names a number that no USDA food has.
    const CImportPlan plan = Plan("date,meal,food,grams\n"
                                  "2026-11-01,0,usda:01009,100\n"
                                  "2026-11-01,2,USDA:1009,50\n"
                                  "2026-11-01,2,usda:99999,50\n");
    ASSERT_EQ(plan.addedLines.size(), 1u);
    const CUsdaFood cheddar = *FindUsdaFood(1009);
    // The expected line is built from the food's first measure with the same functions that the
    // adoption uses, so the test does not repeat its values.
    EXPECT_EQ(plan.addedLines[0],
              FormatPersonalFoodLine(UsdaPersonalFields(cheddar, cheddar.GetMeasure(0))));
    ASSERT_EQ(plan.days.size(), 1u);
    // The personal list is empty here, so the added food becomes 643, and both rows point to it.
    EXPECT_EQ(plan.days[0].imported, Meals({{0, {643, 100}}, {2, {643, 50}}}));
    ASSERT_EQ(plan.skipped.size(), 1u);
    // The header is row 1, which makes the third row of data row 4.
    EXPECT_EQ(plan.skipped[0].nRow, 4);
}

struct CRefusalCase {
    const char* pszBytes;
    const char* pszMessage;
};

// CImport already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ImportRefusals : public CImport, public testing::WithParamInterface<CRefusalCase> {};

TEST_P(ImportRefusals, RefuseTheWholeFileAndWriteNothing) {
    // A day is on disk beforehand, so the snapshots also show that existing entries are left
    // untouched.
    WriteDay("2026-11-01", Meals({{0, {46, 50}}}));
    const auto before = Snapshot();
    const CImportPlan plan = Plan(GetParam().pszBytes);
    EXPECT_EQ(plan.strError, GetParam().pszMessage);
    EXPECT_TRUE(plan.days.empty());
    EXPECT_EQ(Snapshot(), before);
}

// Each text has one thing wrong with it, and the whole message is compared. The byte \xE4 followed
// by a plain letter is not valid UTF-8. The table of day totals is recognised as such and gets a
// message of its own, not one about a missing column.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusals,
    testing::Values(
        CRefusalCase{"date,food,grams\n2026-11-01,0,100\n", "The file names no \"meal\" column."},
        CRefusalCase{"date,meal,grams\n2026-11-01,0,100\n", "The file names no \"food\" column."},
        CRefusalCase{"date,meal,food\n2026-11-01,0,0\n", "The file names no \"grams\" column."},
        CRefusalCase{"date,meal,name,grams\n2026-11-01,0,K\xE4se,100\n",
                     "The file is not UTF-8 text, so it cannot be imported."},
        CRefusalCase{"date,meal,name,grams\n2026-11-01,0,\"Milk,100\n",
                     "A quoted cell of row 2 is never closed."},
        CRefusalCase{"date,weight,energy,protein,carbohydrate,fat\n2026-11-01,1,2,3,4,5\n",
                     "The file holds the totals of days, which name no foods, so there is "
                     "nothing in it to import."},
        CRefusalCase{"{\"version\": 2, \"days\": []}",
                     "The JSON file is not a diary export: it has no \"version\": 1"},
        CRefusalCase{"{\"version\": 1, \"days\": [", "The JSON file is not a diary export: it "
                                                     "is not valid JSON"},
        CRefusalCase{"  \n", "The file is neither a diary export (JSON) nor a table of "
                             "comma-separated values with a header line."}));

// Each row that cannot be imported is named with its reason; the others still are.
TEST_F(CImport, RowsThatCannotBeImportedAreListedWithTheirReasons) {
    std::filesystem::create_directories(m_strDiary);
    // The file exists but is no day archive, so a row for that date cannot be merged with what the
    // day holds. The folder has to be made by hand because WriteDay is not used here.
    WriteBytes(DayPath("2026-11-09"), "broken");
    // A removed food still occupies 643, so the row that asks for 643 must be told that no such
    // food exists.
    WriteList("\"(removed)\"\n");
    // Rows 2 to 11 each fail for one reason and row 12 is good. The values are checked against
    // their range too: 40000 is above 32767.
    const CImportPlan plan = Plan("date,meal,food,grams,amount,energy\n"
                                  "2026-13-01,0,0,100,,\n"
                                  "yesterday,0,0,100,,\n"
                                  "2026-11-01,brunch,0,100,,\n"
                                  "2026-11-01,0,Dragon fruit jam,100,,\n"
                                  "2026-11-01,0,0,-5,,\n"
                                  "2026-11-01,0,0,,lots,\n"
                                  "2026-11-01,0,Moon cake,10,,40000\n"
                                  "2026-11-01,0,643,100,,\n"
                                  "2026-11-01,0\n"
                                  "2026-11-09,0,0,100,,\n"
                                  "2026-11-01,0,0,100,,\n");
    ASSERT_EQ(plan.strError, "");
    std::vector<std::pair<int, std::string>> skipped;
    for (const CSkippedRow& row : plan.skipped)
        skipped.emplace_back(row.nRow, row.strWhy);
    const std::string noFood = "no food has that number or name, and the row gives no energy, "
                               "protein, carbohydrate and fat to make one";
    EXPECT_EQ(skipped,
              (std::vector<std::pair<int, std::string>>{
                  {2, "the date is not a date of the form YYYY-MM-DD"},
                  {3, "the date is not a date of the form YYYY-MM-DD"},
                  {4, "the meal is neither 0 to 5 nor a meal's name"},
                  {5, noFood},
                  {6, "the grams are not a whole number from 0 to 65535"},
                  {7, "The amount cannot be read. Type grams (150, 150 g), portions (1.5, 1,5, "
                      "1 1/2, 1/2, 2 cups), ounces (3 oz), millilitres (250 ml), from "
                      "1 to 10000 g."},
                  {8, "the row's values are not numbers from 0 to 32767"},
                  {9, noFood},
                  {10, "the row has fewer cells than the header"},
                  {11, "the day file of 2026-11-09 cannot be read: Unexpected file "
                       "format."}}));
    // Only the good row leads to a day; the unreadable 2026-11-09 is not planned at all.
    EXPECT_EQ(plan.DaysOf(EDayChange::New), (std::vector<CDiaryDate>{{2026, 11, 1}}));
}

// A day that holds other entries is asked about; each answer gives its day, and undo puts back
// every file's bytes, removing what the import created.
TEST_F(CImport, DaysThatDifferAreAddedToReplacedOrSkippedAndUndoRestoresEveryByte) {
    // The list ends without a line break. The import has to put one in before the food it adds,
    // and the undo has to bring back the file without it.
    WriteList("\"Soup\",250,90,3,12,2,4");
    WriteDay("2026-11-01", Meals({{0, {46, 50}}}));
    // This is exactly what the import would write for the day, so it counts as the same and raises
    // no question.
    WriteDay("2026-11-02", Meals({{2, {0, 244}}}));
    const auto before = Snapshot();
    // Energy is the only value column, and it is enough to make the unknown stew a food; its other
    // values become 0.
    const std::string csv = "date,meal,name,grams,energy\n"
                            "2026-11-01,lunch,Milk,244,\n"
                            "2026-11-02,lunch,Milk,244,\n"
                            "2026-11-03,0,Stew,300,410\n";
    const CImportPlan plan = Plan(csv);
    EXPECT_EQ(plan.DaysOf(EDayChange::Changed), (std::vector<CDiaryDate>{{2026, 11, 1}}));
    EXPECT_EQ(plan.DaysOf(EDayChange::Same), (std::vector<CDiaryDate>{{2026, 11, 2}}));
    EXPECT_EQ(plan.DaysOf(EDayChange::New), (std::vector<CDiaryDate>{{2026, 11, 3}}));

    // Ask leaves a day that differs as it is, just as Skip does. Add puts the imported entries
    // beside the old ones, and Replace keeps the imported ones alone.
    const std::pair<EChangedDays, std::array<CMeal, MEAL_COUNT>> answers[] = {
        {EChangedDays::Ask, Meals({{0, {46, 50}}})},
        {EChangedDays::Skip, Meals({{0, {46, 50}}})},
        {EChangedDays::Add, Meals({{0, {46, 50}}, {2, {0, 244}}})},
        {EChangedDays::Replace, Meals({{2, {0, 244}}})},
    };
    for (const auto& [answer, day] : answers) {
        // The plan is made anew in each round, from the files that the undo of the round before
        // has put back.
        const CImportOutcome outcome = ApplyImport(Plan(csv), answer);
        ASSERT_TRUE(outcome.bOk) << outcome.strMessage;
        EXPECT_EQ(ReadDay("2026-11-01"), day);
        // The new day and the new food are written whatever the answer, since the question
        // concerns only days that differ. Soup holds 643, so Stew is 644.
        EXPECT_EQ(ReadDay("2026-11-03"), Meals({{0, {644, 300}}}));
        EXPECT_EQ(ReadBytes(m_strList), "\"Soup\",250,90,3,12,2,4\n\"Stew\",300,410,0,0,0,0\n");
        EXPECT_EQ(PersonalFoods().GetCount(), 2);
        // An empty string means that the undo succeeded.
        EXPECT_EQ(UndoChanges(outcome.undo), "");
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(PersonalFoods().GetCount(), 1) << "the list is read again after the undo";
    }
}

// Covers the two ways an import can end without a result: the progress callback stops it, or the
// list no longer matches the plan.
TEST_F(CImport, ACancelOrAListChangedSinceThePlanWritesNothing) {
    WriteDay("2026-11-01", Meals({{0, {46, 50}}}));
    const std::string csv = "date,meal,name,grams,energy\n"
                            "2026-11-02,0,Stew,300,410\n"
                            "2026-11-03,0,Milk,244,\n";
    const auto before = Snapshot();
    // The callback is given the count of finished steps and lets the import go on while it returns
    // true; here it says stop once the count reaches 2. The snapshot then has to match in full,
    // including the list that Stew would have joined.
    const CImportOutcome cancelled =
        ApplyImport(Plan(csv), EChangedDays::Ask, [](int done, int) { return done < 2; });
    EXPECT_TRUE(cancelled.bCancelled);
    EXPECT_EQ(cancelled.strMessage, "The import was cancelled. Every file is as it was before.");
    EXPECT_EQ(Snapshot(), before);

    const CImportPlan plan = Plan(csv);
    // In the plan Stew is to be 643, the first personal number. The list written here gives that
    // number to Soup, so applying the plan would enter the wrong food.
    WriteList("\"Soup\",250,90,3,12,2,4\n");
    const CImportOutcome refused = ApplyImport(plan, EChangedDays::Ask);
    EXPECT_FALSE(refused.bOk);
    EXPECT_EQ(refused.strMessage, "The import stopped: The personal food list changed while the "
                                  "import was prepared. Nothing was written. Every file is as "
                                  "it was before.");
    // This day holds only a built-in food and does not depend on the list, yet it is not written
    // either: the refusal covers the whole import.
    EXPECT_FALSE(std::filesystem::exists(DayPath("2026-11-03")));
}

} // namespace
