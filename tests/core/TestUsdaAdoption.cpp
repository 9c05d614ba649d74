// SPDX-License-Identifier: MIT
#include "core/CatalogueData.h"
#include "core/FoodHistory.h"
#include "core/PersonalFoodEntry.h"
#include "core/UsdaAdoption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Checks how a USDA food and one of its measures become a line in the user's own food list, and
// how favourites and recently eaten foods are kept. UsdaPersonalFields turns food and measure into
// fields, FormatPersonalFoodLine writes them as text and ParsePersonalFoodLine reads them back;
// AdoptUsdaFood does the work on a list file. Tests that touch files use the UsdaFilesTest
// fixture, which gives each its own folder, while the others work in memory. Food dereferences the
// lookup without a check, so the number passed must be in the table.
CUsdaFood Food(uint32_t number) {
    return *FindUsdaFood(number);
}

// Binary mode keeps "\r\n" as it is, which the byte for byte comparisons need. A file that cannot
// be opened reads as an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class UsdaFilesTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() /
                ("mealwise-usda-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left, since several tests
        // depend on a file being absent at first.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

} // namespace

TEST(UsdaAdoptionTest, AMeasureBecomesAPersonalLineOfRoundedValues) {
    const CUsdaFood cheddar = Food(1009);
    // 132 g of 403 kcal, 24.90 g protein, 1.28 g carbohydrate and 33.14 g fat per 100 g.
    const std::string line =
        FormatPersonalFoodLine(UsdaPersonalFields(cheddar, *cheddar.FindMeasure("1 cup, diced")));
    // The measure scales the values per 100 g by 1.32: 403 kcal gives 531.96, written as 532, and
    // 24.90 g protein gives 32.87, written as 33. The 2 after the fat is the food group. The main
    // values are whole numbers, while details such as sugars keep decimals.
    EXPECT_TRUE(line.starts_with("\"Cheese, cheddar [1 cup, diced]\",132,532,33,2,44,2,"
                                 "usda=01009:1,fiber_g=0,sugars_g=0.686,sodium_mg=820,"))
        << line;
    // Goes through the text and back, so this also shows that the parser understands what the
    // formatter writes.
    const CPersonalFoodEntry ounce = ParsePersonalFoodLine(
        FormatPersonalFoodLine(UsdaPersonalFields(cheddar, *cheddar.FindMeasure("1 oz"))));
    EXPECT_EQ(ounce.m_values[NUTRIENT_WEIGHT], 28); // 28.35 g
    EXPECT_EQ(ounce.m_values[NUTRIENT_ENERGY], 114); // 114.25 kcal
    EXPECT_EQ(ounce.m_strUsda, "01009:4");
    EXPECT_NEAR(ounce.m_details.Get(DETAIL_SODIUM), 176, 0.5); // 621 mg x 0.2835
    // The 100 g measure is marked by "100g" in the source text, where the measures above have a
    // number.
    EXPECT_EQ(ParsePersonalFoodLine(FormatPersonalFoodLine(
                  UsdaPersonalFields(cheddar, *cheddar.FindMeasure("100 g"))))
                  .m_strUsda,
              "01009:100g");
    // A double quote in a measure would end the name: it is written as two single quotes.
    const CUsdaFood butter = Food(1001);
    EXPECT_EQ(UsdaPersonalFields(butter, butter.GetMeasure(2)).m_strName,
              "Butter, salted [1 pat (1'' sq, 1/3'' high)]");
    EXPECT_EQ(UsdaPersonalFields(butter, butter.GetMeasure(2)).m_nGroup, 1); // fats and sweets
}

TEST(UsdaAdoptionTest, EveryFoodAndMeasureMakesAValidLine) {
    size_t shortened = 0;
    for (size_t row = 0; row < GetUsdaFoodCount(); ++row) {
        const CUsdaFood food(row);
        // Foods without values cannot be adopted, so they have no line to validate.
        if (!food.HasValues())
            continue;
        for (size_t m = 0; m < food.GetMeasureCount(); ++m) {
            const CPersonalFoodFields fields = UsdaPersonalFields(food, food.GetMeasure(m));
            const EPersonalFoodError error = ValidatePersonalFood(fields);
            // Only a measure of more than 32767 kcal or grams can be refused.
            if (error == EPersonalFoodError::ValueRange)
                continue;
            ASSERT_EQ(error, EPersonalFoodError::None) << food.GetNumberText() << " " << m;
            // The bracket closes the measure, so shortening a long name must not cut off its end.
            ASSERT_TRUE(fields.m_strName.ends_with("]")) << fields.m_strName;
            ASSERT_EQ(fields.m_details.front(), "usda=" + UsdaSourceText(food, food.GetMeasure(m)));
            // The comparison counts as 0 or 1, so this adds up the names that were cut.
            shortened += fields.m_strName.find("...") != std::string::npos;
        }
    }
    // Guards the loop itself: with no shortened name in the table, the bracket check would prove
    // nothing about cutting.
    EXPECT_GT(shortened, 0u); // the longest descriptions do need cutting
}

TEST_F(UsdaFilesTest, EatingAgainReusesTheLineUntilTheUserChangesIt) {
    const std::string list = Path("userfood.txt");
    const CUsdaFood cheddar = Food(1009);
    const CUsdaMeasure cup = cheddar.GetMeasure(0);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // AdoptUsdaFood opens the list.
    std::ofstream(list, std::ios::binary) << "\"Soup\",250,90,3,12,2,4\n";
    const CUsdaAdoption first = AdoptUsdaFood(list, cheddar, cup);
    ASSERT_TRUE(first.Ok());
    // Numbers follow the order of lines: 644 comes after the seeded soup, and the later additions
    // get 645 and 646.
    EXPECT_EQ(first.nFood, 644);
    EXPECT_FALSE(first.bReused);
    const CUsdaAdoption again = AdoptUsdaFood(list, cheddar, cup);
    EXPECT_TRUE(again.bReused);
    EXPECT_EQ(again.nFood, 644);
    EXPECT_EQ(AdoptUsdaFood(list, cheddar, cheddar.GetMeasure(3)).nFood, 645); // another measure

    // The user edits the line's energy: it is the user's food now, and a new line is written.
    std::string bytes = Slurp(list);
    // Finds the energy of the cup line, the first place with ",532,". If it were absent, replace
    // would throw and fail the test. The source mark "usda=01009:1" stays, so a matching mark
    // alone must not be enough for reuse.
    bytes.replace(bytes.find(",532,"), 5, ",500,");
    std::ofstream(list, std::ios::binary) << bytes;
    EXPECT_EQ(AdoptUsdaFood(list, cheddar, cup).nFood, 646);
    EXPECT_TRUE(Slurp(list).starts_with(bytes)); // the other lines stay byte for byte
}

TEST_F(UsdaFilesTest, NothingIsWrittenForAFoodWithoutValuesOrAListThatCannotBeWritten) {
    const CUsdaFood calculator = Food(23999);
    EXPECT_FALSE(calculator.HasValues());
    const CUsdaAdoption none = AdoptUsdaFood(Path("userfood.txt"), calculator,
                                             calculator.GetMeasure(0));
    EXPECT_TRUE(none.bNoValues);
    EXPECT_EQ(UsdaAdoptionMessage(none, calculator, Path("userfood.txt")),
              "USDA gives no values for Beef, ground beef calculator - user selects lean/fat "
              "percentage.");
    // The refusal has to come before the list is opened for writing, or an empty file would be
    // left behind.
    EXPECT_FALSE(fs::exists(Path("userfood.txt")));

    // A folder in place of the list makes writing fail whatever rights the user running the test
    // has.
    fs::create_directory(Path("folder"));
    const CUsdaFood cheddar = Food(1009);
    const CUsdaAdoption failed = AdoptUsdaFood(Path("folder"), cheddar, cheddar.GetMeasure(0));
    EXPECT_FALSE(failed.Ok());
    EXPECT_NE(UsdaAdoptionMessage(failed, cheddar, Path("folder")).find("Cheese, cheddar"),
              std::string::npos);
}

TEST_F(UsdaFilesTest, FavouritesToggleTheirLineAndKeepEveryOther) {
    const std::string path = Path("favourites.txt");
    // Mixes a "\r\n" ending, a comment line and a last line without an ending, to show that
    // reading accepts them all.
    std::ofstream(path, std::ios::binary) << "builtin:26\r\n# mine\nusda:01009";
    EXPECT_EQ(ReadFavourites(path).foods,
              (std::vector<CFoodRef>{{EFoodSource::Builtin, 26}, {EFoodSource::Usda, 1009}}));
    const CFavouriteToggle added = ToggleFavourite(path, {EFoodSource::Personal, 700});
    EXPECT_TRUE(added.bFavourite);
    // The unfinished last line gets its line feed first; otherwise the new entry would run on as
    // "usda:01009personal:700".
    EXPECT_EQ(Slurp(path), "builtin:26\r\n# mine\nusda:01009\npersonal:700\n");
    EXPECT_FALSE(ToggleFavourite(path, {EFoodSource::Builtin, 26}).bFavourite);
    // The removed line takes its "\r\n" with it, and the comment stays.
    EXPECT_EQ(Slurp(path), "# mine\nusda:01009\npersonal:700\n");
    EXPECT_TRUE(ReadFavourites(Path("none.txt")).bOk); // no file, no favourites
    EXPECT_EQ(FavouritesPath("/a/b/userfood.txt"), "/a/b/favourites.txt");
}

TEST(FoodHistoryTest, RecentFoodsAreNewestDayLaterMealLaterEntryFirst) {
    CPlnDoc older, newer;
    older.GetMeal(0).Add(CFood(1, 10));
    older.GetMeal(4).Add(CFood(2, 10));
    newer.GetMeal(0).Add(CFood(3, 10));
    newer.GetMeal(0).Add(CFood(4, 10));
    // Food 1 is also in the older day. It must appear once, at its newest place.
    newer.GetMeal(2).Add(CFood(1, 10));
    newer.GetMeal(2).Add(CFood(60000, 10)); // unlisted: never offered
    const std::vector<const CPlnDoc*> days = {&newer, &older};
    // Hands out the days by index, newest first, and null past the last one.
    auto day = [&](size_t d) { return d < days.size() ? days[d] : nullptr; };
    auto builtin = [](uint32_t n) { return CFoodRef{EFoodSource::Builtin, n}; };
    // Read backwards, the newer day gives 1 from meal 2, then 4 and 3 from meal 0. The older day
    // adds 2 from meal 4, and its food 1 is already listed.
    EXPECT_EQ(RecentFoods(day),
              (std::vector<CFoodRef>{builtin(1), builtin(4), builtin(3), builtin(2)}));
    // The limit cuts the same order after two foods.
    EXPECT_EQ(RecentFoods(day, 2), (std::vector<CFoodRef>{builtin(1), builtin(4)}));
}
