// SPDX-License-Identifier: MIT
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

using CValues = std::array<int32_t, NUTRIENT_COUNT>;

// An array compares as a whole and prints number by number, so a failure shows all the values at
// once.
CValues ValuesOf(const CNutrients& nutrients) {
    CValues values{};
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        values[i] = nutrients[i];
    return values;
}

struct CLineCase {
    const char* pszLabel;
    // A std::string and not a char pointer, because some lines hold NUL bytes.
    std::string strLine;
    std::string strName;
    CValues values;
    int nGroup;
};

// A weight that is missing, zero or negative becomes 100, and other negative or unreadable numbers
// become 0. In NegativeAndText, -5 gives weight 100, abc gives energy 0, and 7 is still the
// protein. Empty fields do not count, so ,,250,,,90 reads as weight 250 and energy 90. Each number
// is read up to the first character that does not fit, so "1 8" gives 1. A group outside 1 to 6
// reads as 0.
const CLineCase LINE_CASES[] = {
    {"Soup", R"("Soup",250,90,3,12,2,4)", "Soup", {250, 90, 3, 12, 2}, 4},
    {"PortionAndEnergyOnly", R"("Snack",0,100)", "Snack", {100, 100, 0, 0, 0}, 0},
    {"NegativeAndText", R"("Odd",-5,abc,7)", "Odd", {100, 0, 7, 0, 0}, 0},
    {"EmptyLine", "", "", {100, 0, 0, 0, 0}, 0},
    {"FirstCharacterIsSkipped", R"(Soup",250)", "oup", {250, 0, 0, 0, 0}, 0},
    {"UnterminatedNameSwallowsNumbers", R"("Stew,250,90)", "Stew,250,90", {100, 0, 0, 0, 0}, 0},
    {"GroupZero", R"("A",10,1,1,1,1,0)", "A", {10, 1, 1, 1, 1}, 0},
    {"GroupSeven", R"("A",10,1,1,1,1,7)", "A", {10, 1, 1, 1, 1}, 0},
    {"FieldsAfterGroupIgnored", R"("A",10,1,1,1,1,6,3,9)", "A", {10, 1, 1, 1, 1}, 6},
    {"EmptyTokensSkipped", R"("A",,250,,,90)", "A", {250, 90, 0, 0, 0}, 0},
    {"ReadLikeAtoi", R"("A", 28,+120,2g,1 8,-0)", "A", {28, 120, 2, 1, 0}, 0},
    {"TextBeforeFirstCommaIsAToken", R"("A"x,250,90)", "A", {100, 250, 90, 0, 0}, 0},
    {"ClampedTo32767",
     R"("Big",99999,32768,12345678901234567890,32767,-99999)",
     "Big",
     {32767, 32767, 32767, 32767, 0},
     0},
    {"BytesKeptAsTheyAre", "\"N\0\xff\xfeL\",5,1\0,2"s, "N\0\xff\xfeL"s, {5, 1, 2, 0, 0}, 0},
};

void PrintTo(const CLineCase& c, std::ostream* os) {
    *os << c.pszLabel;
}

class PersonalFoodLine : public testing::TestWithParam<CLineCase> {};

TEST_P(PersonalFoodLine, Parses) {
    const CLineCase& c = GetParam();
    const CPersonalFoodEntry entry = ParsePersonalFoodLine(c.strLine);
    EXPECT_EQ(entry.m_strName, c.strName);
    EXPECT_EQ(ValuesOf(entry.m_values), c.values);
    EXPECT_EQ(entry.m_nGroup, c.nGroup);
}

INSTANTIATE_TEST_SUITE_P(Lines, PersonalFoodLine, testing::ValuesIn(LINE_CASES),
                         [](const auto& info) { return std::string(info.param.pszLabel); });

// Each test gets its own folder as working directory, with the list opened by its relative
// name as at start-up, and closes the program's list afterwards.
class PersonalFoodFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can return there; the tests use the list's relative name and need
        // their own working directory.
        m_oldDir = fs::current_path();
        // Random, so builds running the same test side by side never share a folder.
        m_dir = fs::temp_directory_path() /
                ("mealwise-personal-" + std::to_string(std::random_device()()));
        fs::create_directory(m_dir);
        fs::current_path(m_dir);
    }

    void TearDown() override {
        // The list is closed first, then the folder is left, and only then is it deleted, so
        // nothing still uses it.
        PersonalFoods().Close();
        fs::current_path(m_oldDir);
        fs::remove_all(m_dir);
    }

    static void Write(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    // Old enough that only a change of size, time or identity can reveal an edit.
    static void Backdate() {
        fs::last_write_time(LIST, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // What an editor does that saves to a new file and renames it over the old one.
    static void ReplaceKeepingTime(const std::string& content) {
        // The old time is put on the new file before the rename, so with content of equal length
        // only the file's identity gives the swap away.
        const fs::file_time_type time = fs::last_write_time(LIST);
        Write("userfood.new", content);
        fs::last_write_time("userfood.new", time);
        fs::rename("userfood.new", LIST);
    }

    static bool OpenList(const std::string& content) {
        Write(LIST, content);
        return PersonalFoods().Open(LIST);
    }

    static std::string Deleted() { return std::string(GetString(IDS_FOOD_DELETED)); }

    static constexpr const char* LIST = "userfood.txt";
    fs::path m_oldDir;
    fs::path m_dir;
};

TEST_F(PersonalFoodFileTest, NoListMakesFood643Unlisted) {
    // A folder that bears the list's name exists but cannot be read as a list, so it fails just
    // like a missing file.
    fs::create_directory(LIST);
    EXPECT_FALSE(PersonalFoods().Open(LIST));
    fs::remove(LIST);
    EXPECT_FALSE(PersonalFoods().Open(LIST));

    // A list that was open first shows that Close forgets the entries and does not merely start
    // empty.
    ASSERT_TRUE(OpenList("\"Soup\"\n"));
    PersonalFoods().Close();

    EXPECT_FALSE(PersonalFoods().IsOpen());
    EXPECT_EQ(PersonalFoods().GetCount(), 0);
    EXPECT_EQ(GetFoodName(643), Deleted());
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 0)), (CValues{1, 0, 0, 0, 0}));
    // An unlisted food has no portion to measure against, so it counts as one portion whatever the
    // grams.
    EXPECT_EQ(GetFoodPortions(CFood(643, 50)), 1.0);
}

struct CFileCase {
    const char* pszLabel;
    std::string strContent;
    // One name for each line of the file, empty lines included, since a line's position decides
    // its food number.
    std::vector<std::string> names;
};

void PrintTo(const CFileCase& c, std::ostream* os) {
    *os << c.pszLabel;
}

// A CR right before the LF belongs to the line end and is cut off before parsing, so the open name
// in CrLf reads "A" without it. Any other CR is text. In NulBytes, the line of two NULs loses its
// first character in the place of the opening quote, and the second is the name.
const CFileCase FILE_CASES[] = {
    {"Empty", "", {}},
    {"OneLine", "\"A\"\n", {"A"}},
    {"LastLineWithoutLineEnd", "\"A\"\n\"B\"", {"A", "B"}},
    {"EmptyLinesCount", "\n\n\"C\"\n", {"", "", "C"}},
    {"CrLf", "\"A\r\n\"B\"\r\n", {"A", "B"}},
    {"LoneCrIsText", "\"A\rB\"\r\r\n", {"A\rB"}},
    {"NulBytes", "\"A\0B\"\n\0\0\n\"C\"\n"s, {"A\0B"s, "\0"s, "C"}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, beside the fixture's own.
class PersonalFoodFileLines : public PersonalFoodFileTest,
                              public testing::WithParamInterface<CFileCase> {};

TEST_P(PersonalFoodFileLines, EveryLineIsOneEntry) {
    const CFileCase& c = GetParam();
    ASSERT_TRUE(OpenList(c.strContent));
    // Stops on a wrong count, so the loop does not ask for entries that are not there.
    ASSERT_EQ(PersonalFoods().GetCount(), c.names.size());
    for (uint16_t k = 0; k < c.names.size(); ++k)
        EXPECT_EQ(PersonalFoods().GetEntryName(k), c.names[k]) << "line " << k;
}

INSTANTIATE_TEST_SUITE_P(Files, PersonalFoodFileLines, testing::ValuesIn(FILE_CASES),
                         [](const auto& info) { return std::string(info.param.pszLabel); });

TEST_F(PersonalFoodFileTest, FoodOperationsScaleThePortion) {
    ASSERT_TRUE(OpenList("\"Soup\",250,90,3,12,2,4\n"));
    EXPECT_TRUE(PersonalFoods().IsOpen());

    EXPECT_EQ(GetFoodName(643), "643;Soup");
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 0)), (CValues{250, 90, 3, 12, 2}));
    // 125 g is half the 250 g portion. Odd values are cut: protein 3 / 2 gives 1.
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 125)), (CValues{125, 45, 1, 6, 1}));
    EXPECT_EQ(GetFoodEnergy(CFood(643, 125)), 45);
    EXPECT_DOUBLE_EQ(GetFoodPortions(CFood(643, 125)), 0.5);
    EXPECT_EQ(GetMenuAmount(643, 0), 0);

    const CPyramidServings servings = GetFoodServings(643, 500);
    // 500 g is two portions, and group 4 has index 3, so only that index holds 2 servings.
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        EXPECT_FLOAT_EQ(servings[g], g == 3 ? 2.0f : 0.0f) << "group " << g + 1;

    EXPECT_EQ(GetFoodName(644), Deleted());
}

TEST_F(PersonalFoodFileTest, LargestValuesStayWithin32Bits) {
    ASSERT_TRUE(OpenList("\"Max\",1,99999,32767,40000,32767\n"));
    // 65535 * 32767 = 2147385345 stays just below the 32-bit limit of 2147483647. This works only
    // because 99999 and 40000 were clamped to 32767 when the line was read.
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 65535)),
              (CValues{65535, 2147385345, 2147385345, 2147385345, 2147385345}));
}

TEST_F(PersonalFoodFileTest, EditShowsThroughAtNextLookup) {
    ASSERT_TRUE(OpenList("\"Soup\",250\n\"Tea\",200\n"));
    // With an old time the list counts as settled, so the edit below has to be noticed by its new
    // size or time.
    Backdate();
    EXPECT_EQ(GetFoodName(644), "644;Tea");

    Write(LIST, "\"Soup\",250\n\"Cocoa\",150,120\n");
    EXPECT_EQ(GetFoodName(644), "644;Cocoa");
    EXPECT_EQ(ValuesOf(GetFoodNutrients(644, 0)), (CValues{150, 120, 0, 0, 0}));
}

// Within one clock tick a same-sized rewrite leaves size and time as they were.
TEST_F(PersonalFoodFileTest, RecentSameSizeEditShowsThrough) {
    ASSERT_TRUE(OpenList("\"Tea\",200\n"));
    EXPECT_EQ(GetFoodName(643), "643;Tea");

    const fs::file_time_type time = fs::last_write_time(LIST);
    // The new text is as long as the old one and is written in place, and the old time is put back
    // below. Only the fact that the list was written moments ago tells the program to read it
    // again.
    Write(LIST, "\"Pie\",300\n");
    fs::last_write_time(LIST, time);
    EXPECT_EQ(GetFoodName(643), "643;Pie");
}

TEST_F(PersonalFoodFileTest, ReplacedFileShowsThroughWithSameSizeAndTime) {
    ASSERT_TRUE(OpenList("\"Tea\",200\n"));
    Backdate();
    EXPECT_EQ(GetFoodName(643), "643;Tea");

    // The rename puts a different file under the same name, which shows even though the list is
    // settled and size and time are equal.
    ReplaceKeepingTime("\"Pie\",300\n");
    EXPECT_EQ(GetFoodName(643), "643;Pie");
}

TEST_F(PersonalFoodFileTest, CountStaysFixedWhenLinesAreAdded) {
    ASSERT_TRUE(OpenList("\"A\"\n\"B\"\n\"C\"\n"));
    Write(LIST, "\"A\"\n\"B\"\n\"C\"\n\"D\"\n");

    EXPECT_EQ(PersonalFoods().GetCount(), 3);
    EXPECT_EQ(GetFoodName(645), "645;C");
    // The fourth line is on file, but the count of 3 from opening still holds, so 646 stays
    // unlisted until the list is opened again.
    EXPECT_EQ(GetFoodName(646), Deleted());
}

TEST_F(PersonalFoodFileTest, RemovedLineReadsAsEmptyLine) {
    ASSERT_TRUE(OpenList("\"A\",10,1,1,1,1,6\n\"B\",20,2,2,2,2,6\n\"C\"\n"));
    // Two of the three counted lines are gone. Their numbers stay valid and read like empty lines,
    // with an empty name and the default weight of 100, and not as deleted foods.
    Write(LIST, "\"A2\",10,1,1,1,1,6\n");

    EXPECT_EQ(GetFoodName(643), "643;A2");
    EXPECT_EQ(GetFoodName(644), "644;");
    EXPECT_EQ(ValuesOf(GetFoodNutrients(644, 0)), (CValues{100, 0, 0, 0, 0}));
    EXPECT_EQ(PersonalFoods().GetEntryGroup(1), 0);
    EXPECT_EQ(GetFoodName(645), "645;");
}

TEST_F(PersonalFoodFileTest, ScopeReadsOneVersionOfTheFile) {
    ASSERT_TRUE(OpenList("\"A\"\n\"B\"\n"));
    Backdate();
    {
        CPersonalFoodScope scope;
        EXPECT_EQ(GetFoodName(643), "643;A");
        ReplaceKeepingTime("\"C\"\n\"D\"\n");
        // The fresh time makes the swap easy to notice, so the old names below come from the scope
        // and not from a missed change.
        fs::last_write_time(LIST, fs::file_time_type::clock::now());
        EXPECT_EQ(GetFoodName(643), "643;A");
        EXPECT_EQ(GetFoodName(644), "644;B");
    }
    // The scope has ended, so this lookup checks the file again and finds the new version.
    EXPECT_EQ(GetFoodName(643), "643;C");
    EXPECT_EQ(GetFoodName(644), "644;D");
}

// Opening only counts the lines; a list moved away before its first lookup is read as opened.
TEST_F(PersonalFoodFileTest, ListGoneBeforeFirstLookupReadsAsOpened) {
    ASSERT_TRUE(OpenList("\"Tea\",200\n\"Pie\",300\n"));
    fs::rename(LIST, "userfood.bak");
    // Nothing bears the list's name any more, so this first lookup cannot get the lines by opening
    // that name anew.
    EXPECT_EQ(GetFoodName(644), "644;Pie");
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 0)), (CValues{200, 0, 0, 0, 0}));
}

// The version tells keepers of sums when the entries may read differently: when the list is
// read, and again only when it changes.
TEST_F(PersonalFoodFileTest, ContentVersionChangesWhenTheListIsReadOrChanged) {
    ASSERT_TRUE(OpenList("\"Tea\",200\n"));
    Backdate();
    const uint64_t opened = PersonalFoods().GetContentVersion();
    EXPECT_EQ(GetFoodName(643), "643;Tea");
    const uint64_t read = PersonalFoods().GetContentVersion();
    // The lookup in between read the list for the first time, and that alone changes the version.
    // Asking again without a change must not, or sums kept by version would be worked out anew
    // each time.
    EXPECT_NE(read, opened);
    EXPECT_EQ(PersonalFoods().GetContentVersion(), read);

    Write(LIST, "\"Cocoa\",150\n");
    Backdate();
    const uint64_t changed = PersonalFoods().GetContentVersion();
    EXPECT_NE(changed, read);
    EXPECT_EQ(PersonalFoods().GetContentVersion(), changed);
    PersonalFoods().Close();
    // Closing takes the entries away, so sums worked out from them must go stale too.
    EXPECT_NE(PersonalFoods().GetContentVersion(), changed);
}

// A settled list is read once; a rewrite in place that keeps size and time shows through only
// once the list is told it may have changed.
TEST_F(PersonalFoodFileTest, InvalidateRereadsAnUnchangedLookingList) {
    ASSERT_TRUE(OpenList("\"Tea\",200\n\"Pie\",300\n"));
    Backdate();
    EXPECT_EQ(GetFoodName(643), "643;Tea");

    const fs::file_time_type time = fs::last_write_time(LIST);
    // Same length, same file, and the time is put back below. As the list is also settled, nothing
    // gives this rewrite away, and the old names are expected.
    Write(LIST, "\"Ale\",200\n\"Bun\",300\n");
    fs::last_write_time(LIST, time);
    EXPECT_EQ(GetFoodName(643), "643;Tea");
    EXPECT_EQ(GetFoodName(644), "644;Pie");
    {
        CPersonalFoodScope scope;
        EXPECT_EQ(GetFoodName(643), "643;Tea");
        // Works inside an open scope as well: the next lookup reads the file anew although the
        // scope already holds a version.
        PersonalFoods().Invalidate();
        EXPECT_EQ(GetFoodName(643), "643;Ale");
    }
    EXPECT_EQ(GetFoodName(644), "644;Bun");
}

TEST_F(PersonalFoodFileTest, ListIsFoundAfterWorkingDirectoryChanges) {
    ASSERT_TRUE(OpenList("\"A\"\n"));
    EXPECT_EQ(GetFoodName(643), "643;A");
    // Written while still in the folder, because the name is relative. The lookup after the move
    // must go to the place where the list was opened, and seeing "B" proves that the file was read
    // again.
    Write(LIST, "\"B\"\n");
    fs::current_path(m_oldDir);
    EXPECT_EQ(GetFoodName(643), "643;B");
}

TEST_F(PersonalFoodFileTest, LongLineIsOneEntry) {
    // A line of more than 300 bytes must neither be cut nor split, or the food after it would get
    // the wrong number.
    const std::string name(300, 'x');
    ASSERT_TRUE(OpenList("\"" + name + "\",250,90\n\"Next\",40\n"));

    EXPECT_EQ(PersonalFoods().GetCount(), 2);
    EXPECT_EQ(GetFoodName(643), "643;" + name);
    EXPECT_EQ(ValuesOf(GetFoodNutrients(643, 0)), (CValues{250, 90, 0, 0, 0}));
    EXPECT_EQ(GetFoodName(644), "644;Next");
}

// Lines of every length up to 600 bytes, so that line ends fall on every position of the
// counting's blocks, then a run of empty lines, so that some blocks hold nothing but line ends;
// the file spans several of the counting's reads.
TEST_F(PersonalFoodFileTest, LargeListIsCountedExactly) {
    std::string content;
    for (int k = 0; k < 3000; ++k)
        content += "\"" + std::string(static_cast<size_t>(k % 600), 'y') + "\"\n";
    ASSERT_TRUE(OpenList(content + std::string(1000, '\n') + "\"Last\""));

    // 3000 names, 1000 empty lines and the last line, which has no line end, make 4001. The last
    // is entry 4000, so its food number is 4643.
    EXPECT_EQ(PersonalFoods().GetCount(), 4001);
    EXPECT_EQ(GetFoodName(643 + 4000), "4643;Last");
}

TEST_F(PersonalFoodFileTest, CountIsCappedSoFoodNumbersFit16Bits) {
    std::string content;
    // The weight is k % 500 + 1, from 1 to 500. It never is 0, which would read back as 100 and
    // hide a mix-up of lines.
    for (int k = 0; k < 100000; ++k)
        content += "\"F" + std::to_string(k) + "\"," + std::to_string(k % 500 + 1) + "\n";
    ASSERT_TRUE(OpenList(content));

    CPersonalFoodScope scope;
    EXPECT_EQ(PersonalFoods().GetCount(), PERSONAL_FOOD_MAX_COUNT);
    EXPECT_EQ(GetFoodName(643), "643;F0");
    EXPECT_EQ(GetFoodName(40000), "40000;F39357");
    // Food numbers start at 643, so entry 64891 has number 65534, the last one a list can reach.
    // 65535 stays unlisted although the file has more lines.
    EXPECT_EQ(GetFoodName(65534), "65534;F64891");
    EXPECT_EQ(ValuesOf(GetFoodNutrients(65534, 0)), (CValues{64891 % 500 + 1, 0, 0, 0, 0}));
    EXPECT_EQ(GetFoodName(65535), Deleted());
}

} // namespace
