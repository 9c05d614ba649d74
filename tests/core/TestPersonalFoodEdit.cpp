// SPDX-License-Identifier: MIT
#include "core/Foods.h"
#include "core/FoodSearch.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// The values run weight, energy, protein, carbohydrate, fat, and each detail is one whole
// key=value field as it stands in the line.
CPersonalFoodFields Food(std::string name, CNutrients values, int group = 0,
                         std::vector<std::string> details = {}) {
    return {std::move(name), values, group, std::move(details)};
}

// The entry number 0 is only a filler: an added food goes to the end of the list, and its real
// number comes back from ApplyPersonalFoodChange.
CPersonalFoodChange Add(const CPersonalFoodFields& fields) {
    return {CPersonalFoodChange::EKind::Add, 0, fields};
}
CPersonalFoodChange Edit(uint16_t entry, const CPersonalFoodFields& fields) {
    return {CPersonalFoodChange::EKind::Edit, entry, fields};
}
// A removal needs no fields, since the line's new text is fixed.
CPersonalFoodChange Remove(uint16_t entry) {
    return {CPersonalFoodChange::EKind::Remove, entry, {}};
}

// The bytes after the change, or the refusal's name when it was refused.
std::string Applied(const std::string& bytes, const CPersonalFoodChange& change,
                    uint16_t* entry = nullptr) {
    CPersonalFoodText text(bytes);
    uint16_t written = 0;
    const EPersonalFoodError error = ApplyPersonalFoodChange(text, change, written);
    if (error != EPersonalFoodError::None)
        return "error " + std::to_string(static_cast<int>(error));
    // The number is handed on only after success, so a refused change leaves the caller's variable
    // as it was.
    if (entry)
        *entry = written;
    return text.GetBytes();
}

// Builds the same text that Applied returns for a refusal, so results and refusals can be compared
// as plain strings.
std::string Error(EPersonalFoodError error) {
    return "error " + std::to_string(static_cast<int>(error));
}

const CPersonalFoodFields SOUP = Food("Soup", {250, 90, 3, 12, 2}, 4);

} // namespace

TEST(PersonalFoodLineFormat, WritesEveryNumberAndTheGroupSoDetailsCanFollow) {
    EXPECT_EQ(FormatPersonalFoodLine(SOUP), R"("Soup",250,90,3,12,2,4)");
    // The comma inside the quotes belongs to the name. The zeros are written out because a reader
    // finds the group by its place among the numbers.
    EXPECT_EQ(FormatPersonalFoodLine(Food("Tea, green", {0, 0, 0, 0, 0}, 0, {"fiber_g=1.5"})),
              R"("Tea, green",0,0,0,0,0,0,fiber_g=1.5)");
    // What is written reads back as it was given.
    const CPersonalFoodEntry read = ParsePersonalFoodLine(FormatPersonalFoodLine(SOUP));
    EXPECT_EQ(read.m_strName, "Soup");
    EXPECT_EQ(read.m_values, SOUP.m_values);
    EXPECT_EQ(read.m_nGroup, 4);
}

TEST(PersonalFoodValidation, RefusesWhatTheLineCannotHold) {
    struct CCase {
        CPersonalFoodFields fields;
        EPersonalFoodError eError;
    };
    // The fixed part of a line with all numbers 0 is 14 bytes: two quotes, six commas and six
    // digits. This name fills the line exactly to the limit, so one more x must be refused.
    const std::string longest(PERSONAL_LINE_MAX_LENGTH - R"("",0,0,0,0,0,0)"s.size(), 'x');
    // 32767 is the largest number the line reader keeps without clamping, so a larger one would
    // read back changed. A detail with a comma in it would split into two fields, and an empty one
    // would leave nothing between its commas.
    const CCase cases[] = {
        {SOUP, EPersonalFoodError::None},
        {Food("Z", {32767, 32767, 32767, 32767, 32767}, 6), EPersonalFoodError::None},
        {Food(longest, {}), EPersonalFoodError::None},
        {Food(longest + "x", {}), EPersonalFoodError::LineTooLong},
        {Food("", {}), EPersonalFoodError::NameEmpty},
        {Food("5\" pie", {}), EPersonalFoodError::NameQuote},
        {Food("a\nb", {}), EPersonalFoodError::NameControl},
        {Food("tab\there", {}), EPersonalFoodError::NameControl},
        {Food("(removed)", {}), EPersonalFoodError::NameReserved},
        {Food("A", {32768, 0, 0, 0, 0}), EPersonalFoodError::ValueRange},
        {Food("A", {1, 0, 0, 0, -1}), EPersonalFoodError::ValueRange},
        {Food("A", {}, 7), EPersonalFoodError::GroupRange},
        {Food("A", {}, 0, {"a=1,b=2"}), EPersonalFoodError::DetailFormat},
        {Food("A", {}, 0, {""}), EPersonalFoodError::DetailFormat},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(ValidatePersonalFood(c.fields), c.eError) << c.fields.m_strName;
}

TEST(PersonalFoodText, AppendEndsAnOpenLastLineInTheFilesOwnLineEnd) {
    struct CCase {
        std::string strBefore;
        std::string strAfter;
        uint16_t nEntry;
    };
    const std::string soup = FormatPersonalFoodLine(SOUP);
    // An open last line is ended before the new one is added, or both would run together. The line
    // end follows the file: CRLF in the fourth row, LF elsewhere. Empty lines are entries too, so
    // after two of them the new food is entry 2.
    const CCase cases[] = {
        {"", soup + "\n", 0},
        {"\"A\",1\n", "\"A\",1\n" + soup + "\n", 1},
        {"\"A\",1", "\"A\",1\n" + soup + "\n", 1},
        {"\"A\",1\r\n\"B\"", "\"A\",1\r\n\"B\"\r\n" + soup + "\r\n", 2},
        {"\n\n", "\n\n" + soup + "\n", 2},
    };
    for (const CCase& c : cases) {
        // 99 is none of the expected numbers, so an entry that was never set shows up in the
        // comparison.
        uint16_t entry = 99;
        EXPECT_EQ(Applied(c.strBefore, Add(SOUP), &entry), c.strAfter) << c.strBefore;
        EXPECT_EQ(entry, c.nEntry);
    }
}

TEST(PersonalFoodText, EditAndRemoveTouchOnlyTheirLine) {
    // Unparsable and odd lines, a NUL, bytes of no encoding and mixed line ends stay as they are.
    const std::string before = "garbage without quotes\r\n\"Old\",10,20\n\"N\0\xff\",5\r\n\"Last\""s;
    // Entry 1 keeps its own LF although its neighbours end in CRLF.
    EXPECT_EQ(Applied(before, Edit(1, SOUP)),
              "garbage without quotes\r\n\"Soup\",250,90,3,12,2,4\n\"N\0\xff\",5\r\n\"Last\""s);
    // The last line had no line end and gets none from an edit; only an added line brings one.
    EXPECT_EQ(Applied(before, Edit(3, SOUP)),
              "garbage without quotes\r\n\"Old\",10,20\n\"N\0\xff\",5\r\n\"Soup\",250,90,3,12,2,4"s);
    // A removed line is overwritten and not cut out, so the foods after it keep their numbers:
    // "Last" is still entry 3.
    EXPECT_EQ(Applied(before, Remove(2)),
              "garbage without quotes\r\n\"Old\",10,20\n\"(removed)\"\r\n\"Last\""s);
    // An unparsable line can be mended.
    EXPECT_EQ(Applied(before, Edit(0, SOUP)).substr(0, 26), "\"Soup\",250,90,3,12,2,4\r\n\"O");

    // The entries count from 0, so 4 is the first number past the end.
    EXPECT_EQ(Applied(before, Edit(4, SOUP)), Error(EPersonalFoodError::NoSuchFood));
    EXPECT_EQ(Applied(before, Remove(4)), Error(EPersonalFoodError::NoSuchFood));
    // The inner call's bytes, with entry 1 already removed, are the input of the outer one. A
    // removed entry can be neither removed again nor edited back to life.
    EXPECT_EQ(Applied(Applied(before, Remove(1)), Remove(1)),
              Error(EPersonalFoodError::AlreadyRemoved));
    EXPECT_EQ(Applied(Applied(before, Remove(1)), Edit(1, SOUP)),
              Error(EPersonalFoodError::AlreadyRemoved));
    // Edits and additions go through the same checks of the fields, so the reserved name cannot be
    // entered by hand and pass for a removed food.
    EXPECT_EQ(Applied(before, Edit(1, Food("", {}))), Error(EPersonalFoodError::NameEmpty));
    EXPECT_EQ(Applied(before, Add(Food("(removed)", {}))),
              Error(EPersonalFoodError::NameReserved));
}

TEST(PersonalFoodText, RemovedLineReadsAsRemovedWithNoValues) {
    // The old numbers 1 and 500 go with the name, so diary entries that still point at this food
    // add no energy.
    const CPersonalFoodEntry removed = ParsePersonalFoodLine(Applied("\"A\",1,500", Remove(0)));
    EXPECT_TRUE(IsRemovedPersonalFood(removed));
    EXPECT_EQ(removed.m_values[NUTRIENT_ENERGY], 0);
    EXPECT_EQ(removed.m_nGroup, 0);
}

TEST(PersonalFoodText, FullListTakesNoFurtherLine) {
    // Each line end makes one entry, so this text is a full list of empty lines. Taking one byte
    // off leaves room for exactly one more food.
    const std::string full(PERSONAL_FOOD_MAX_COUNT, '\n');
    EXPECT_EQ(Applied(full, Add(SOUP)), Error(EPersonalFoodError::ListFull));
    EXPECT_NE(Applied(full.substr(1), Add(SOUP)), Error(EPersonalFoodError::ListFull));
}

TEST(PersonalFoodDetailFields, KeptFromTheLineAndMergedByKey) {
    // The empty field between the commas is dropped, but the unknown key x is kept, so editing a
    // food does not lose fields the program does not understand.
    EXPECT_EQ(PersonalFoodDetails(R"("A",10,1,1,1,1,6,fiber_g=1.5,,x=2)"),
              (std::vector<std::string>{"fiber_g=1.5", "x=2"}));
    // The comma inside the quotes does not end the name, and plain numbers are never taken for
    // details.
    EXPECT_EQ(PersonalFoodDetails(R"("A,b",10,1,1,1,1)"), std::vector<std::string>{});
    EXPECT_EQ(PersonalFoodDetails("garbage"), std::vector<std::string>{});

    const std::vector<std::string> old{"fiber_g=1.5", "odd", "sugar_g=3"};
    // A known key is replaced where it stands, a new one goes to the end, and "odd", which has no
    // key, stays untouched.
    EXPECT_EQ(MergePersonalFoodDetails(old, {"sugar_g=4", "iron_mg=2"}),
              (std::vector<std::string>{"fiber_g=1.5", "odd", "sugar_g=4", "iron_mg=2"}));
    // A key with nothing after the equals sign takes that detail out.
    EXPECT_EQ(MergePersonalFoodDetails(old, {"fiber_g="}),
              (std::vector<std::string>{"odd", "sugar_g=3"}));
}

TEST(Recipe, GroupHoldsMostServingsLowestOnTie) {
    CPyramidServings servings;
    // Groups are numbered from 1 while servings are indexed from 0, so 0 is free to mean that no
    // group has any servings.
    EXPECT_EQ(RecipeGroup(servings), 0);
    servings[3] = 1.5f;
    servings[1] = 1.5f;
    servings[5] = 1.0f;
    // Indexes 1 and 3 tie at 1.5 and the lower one wins, giving group 2. Raising index 5 to 1.75
    // then moves the result to group 6.
    EXPECT_EQ(RecipeGroup(servings), 2);
    servings[5] = 1.75f;
    EXPECT_EQ(RecipeGroup(servings), 6);
}

TEST(Recipe, TotalsDividedByServingsTruncated) {
    CPyramidServings servings;
    servings[2] = 2.0f;
    // Each value is divided by 4 and cut, not rounded: 899 / 4 = 224.75 gives 224, and 7 / 4 gives
    // 1. Servings at index 2 make it group 3.
    const CRecipe recipe = MakeRecipe("Stew", {1001, 899, 35, 100, 7}, servings, 4);
    ASSERT_EQ(recipe.eError, EPersonalFoodError::None);
    EXPECT_EQ(recipe.fields.m_strName, "Stew [recipe]");
    EXPECT_EQ(recipe.fields.m_values, (CNutrients{250, 224, 8, 25, 1}));
    EXPECT_EQ(recipe.fields.m_nGroup, 3);

    // The limit applies to one serving and not to the whole meal: 40000 kcal is above 32767, but
    // split in two it is 20000 and fits.
    EXPECT_EQ(MakeRecipe("Stew", {500, 40000, 1, 1, 1}, servings, 1).eError,
              EPersonalFoodError::RecipeTooLarge);
    EXPECT_EQ(MakeRecipe("Stew", {500, 40000, 1, 1, 1}, servings, 2).eError,
              EPersonalFoodError::None);
    EXPECT_EQ(MakeRecipe("Stew", {}, servings, 1).eError, EPersonalFoodError::EmptyMeal);
    // 3 g over 4 servings would come to a weight of 0, which the line reader takes as 100 g, so
    // such a recipe is refused.
    EXPECT_EQ(MakeRecipe("Stew", {3, 1, 1, 1, 1}, servings, 4).eError,
              EPersonalFoodError::ServingsRange);
    // Refused before any division, which 0 servings would make impossible.
    EXPECT_EQ(MakeRecipe("Stew", {3, 1, 1, 1, 1}, servings, 0).eError,
              EPersonalFoodError::ServingsRange);
    EXPECT_EQ(MakeRecipe("", {3, 1, 1, 1, 1}, servings, 1).eError, EPersonalFoodError::None);
    EXPECT_EQ(MakeRecipe("A\"", {3, 1, 1, 1, 1}, servings, 1).eError,
              EPersonalFoodError::NameQuote);
}

// Fibre known for both entries is shared out; sodium, known for one only, stays unknown.
TEST(Recipe, DetailsEveryEntryKnewAreDividedByServings) {
    CNutrientDetails soup;
    soup.Set(DETAIL_FIBER, 3.0);
    soup.Set(DETAIL_SODIUM, 800.0);
    CNutrientDetails bread;
    bread.Set(DETAIL_FIBER, 2.5);
    CDetailTotals meal;
    meal.Add(soup);
    meal.Add(bread);
    // Fibre is (3.0 + 2.5) / 2 = 2.75. The empty servings leave the recipe without a group.
    const CRecipe recipe = MakeRecipe("Lunch", {400, 300, 10, 40, 8}, {}, 2, &meal);
    ASSERT_EQ(recipe.eError, EPersonalFoodError::None);
    EXPECT_EQ(recipe.fields.m_details, std::vector<std::string>{"fiber_g=2.75"});
    // The detail totals are optional, and without them the recipe carries no detail fields.
    EXPECT_TRUE(MakeRecipe("Lunch", {400, 300, 10, 40, 8}, {}, 2).fields.m_details.empty());
}

// The list on disk: written through the safe write path and read again by the program's list.
class PersonalFoodWriteTest : public testing::Test {
protected:
    // Only the path is made up here. Neither the folder nor the file exists yet, so a test can
    // check that the write creates both.
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("mealwise-personal-write-" + std::to_string(std::random_device()()));
        m_strList = (m_dir / "data" / "mealwise" / "userfood.txt").string();
    }
    void TearDown() override {
        PersonalFoods().Close();
        fs::remove_all(m_dir);
    }

    // Read in binary, so that line ends and NUL bytes are compared exactly as they are on disk.
    std::string Bytes() const {
        std::ifstream in(m_strList, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void Write(const std::string& bytes) const {
        fs::create_directories(fs::path(m_strList).parent_path());
        std::ofstream(m_strList, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path m_dir;
    std::string m_strList;
};

TEST_F(PersonalFoodWriteTest, CreatesListAndFolderAndNewLinesAreEatableAtOnce) {
    // The result is ignored on purpose: a missing file cannot be opened, but the list must
    // remember its path for the reload below.
    PersonalFoods().Open(m_strList);
    EXPECT_EQ(PersonalFoods().GetCount(), 0);

    // The empty last argument stands for no earlier reading of the file, so there is nothing to
    // compare it with before writing.
    const CPersonalFoodWriteResult added = WritePersonalFoodChange(m_strList, Add(SOUP), {});
    ASSERT_TRUE(added.Ok()) << PersonalFoodWriteMessage(added, m_strList);
    EXPECT_EQ(added.nEntry, 0);
    EXPECT_EQ(Bytes(), FormatPersonalFoodLine(SOUP) + "\n");

    // The number of entries is fixed when the list is opened, so a new line becomes a food only
    // after a reload. Entry 0 is then food 643.
    ReloadPersonalFoods();
    EXPECT_EQ(PersonalFoods().GetCount(), 1);
    EXPECT_EQ(GetFoodName(643), "643;Soup");
    EXPECT_EQ(GetFoodNutrients(643, 0)[NUTRIENT_ENERGY], 90);
}

TEST_F(PersonalFoodWriteTest, RemovedFoodIsHiddenAndShowsAsRemovedWithNoEnergy) {
    Write("\"Soup\",250,90\n\"Soup too\",100,50\n");
    PersonalFoods().Open(m_strList);
    ASSERT_TRUE(WritePersonalFoodChange(m_strList, Remove(0), {}).Ok());
    ReloadPersonalFoods();

    EXPECT_TRUE(IsRemovedFood(643));
    EXPECT_FALSE(IsRemovedFood(644));
    EXPECT_FALSE(IsRemovedFood(0));
    EXPECT_EQ(GetFoodName(643), "643;(removed)");
    EXPECT_EQ(GetFoodNutrients(643, 250)[NUTRIENT_ENERGY], 0);
    EXPECT_EQ(GetFoodName(644), "644;Soup too");
    const std::optional<CSearchPattern> pattern = CSearchPattern::Parse("soup");
    EXPECT_EQ(SearchAllFoods(*pattern).back(), "644;Soup too");
    const std::optional<CSearchPattern> removed = CSearchPattern::Parse("removed");
    // The placeholder "(removed)" would match this pattern, so an empty result shows that the
    // search leaves removed foods out.
    EXPECT_TRUE(SearchAllFoods(*removed).empty());
}

TEST_F(PersonalFoodWriteTest, ChangedFileIsNotOverwrittenAndModeIsKept) {
    Write("\"A\",1\n");
    ::chmod(m_strList.c_str(), 0640);
    // The stamp describes the file as it is now. Passing it to the write lets a change made in
    // between be noticed.
    const CPersonalFoodRead read = ReadPersonalFoodBytes(m_strList);
    ASSERT_TRUE(read.bOk);
    Write("\"A\",1\n\"B from elsewhere\",2\n");

    const CPersonalFoodWriteResult refused =
        WritePersonalFoodChange(m_strList, Add(SOUP), read.stamp);
    // Trouble with the file is reported in write.eError, apart from eError, which tells that the
    // change itself was refused.
    EXPECT_EQ(refused.write.eError, EWriteError::Changed);
    EXPECT_NE(PersonalFoodWriteMessage(refused, m_strList).find(m_strList), std::string::npos);
    EXPECT_EQ(Bytes(), "\"A\",1\n\"B from elsewhere\",2\n");

    // On the user's word the change is made to the file as it is now, losing nothing.
    const CPersonalFoodWriteResult added = WritePersonalFoodChange(m_strList, Add(SOUP), {});
    ASSERT_TRUE(added.Ok());
    EXPECT_EQ(added.nEntry, 2);
    EXPECT_EQ(Bytes(), "\"A\",1\n\"B from elsewhere\",2\n" + FormatPersonalFoodLine(SOUP) + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(m_strList.c_str(), &st), 0);
    // The mask leaves only the permission bits, since st_mode also holds the file type.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PersonalFoodWriteTest, RefusalsLeaveTheFileAndSayWhy) {
    Write("\"A\",1\n");
    const CPersonalFoodWriteResult refused =
        WritePersonalFoodChange(m_strList, Add(Food("5\" pie", {})), {});
    // The fields are checked before anything is written, so the file's bytes are the same
    // afterwards.
    EXPECT_EQ(refused.eError, EPersonalFoodError::NameQuote);
    EXPECT_EQ(PersonalFoodWriteMessage(refused, m_strList),
              "A food's name cannot hold a double quote (\").");
    EXPECT_EQ(Bytes(), "\"A\",1\n");

    fs::remove(m_strList);
    // A folder under the list's name must be refused by its type and not replaced.
    fs::create_directory(m_strList);
    const CPersonalFoodWriteResult folder = WritePersonalFoodChange(m_strList, Add(SOUP), {});
    EXPECT_EQ(folder.write.eError, EWriteError::NotRegular);
    EXPECT_EQ(PersonalFoodWriteMessage(folder, m_strList),
              m_strList + " is not a regular file; nothing was written to it.");

    fs::remove(m_strList);
    // Opening a FIFO normally blocks until the other end is opened, so a write path that failed to
    // check the type first could hang here instead of failing.
    ASSERT_EQ(::mkfifo(m_strList.c_str(), 0600), 0);
    EXPECT_EQ(WritePersonalFoodChange(m_strList, Add(SOUP), {}).write.eError,
              EWriteError::NotRegular);
}
