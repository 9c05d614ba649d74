// SPDX-License-Identifier: MIT
#include "core/DayArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using Meals = std::array<CMeal, MEAL_COUNT>;
using Bytes = std::vector<uint8_t>;

// Breakfast: food 0 with 244 g and food 46 with 100 g; lunch: food 300 with 0 g (one portion).
// clang-format off
const Bytes EXAMPLE_DAY = {
    0x02, 0x00,                                                  // breakfast count
    0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', // new class, schema 0
    0x00, 0x00, 0xF4, 0x00,                                      // food 0, 244 g
    0x01, 0x80, 0x2E, 0x00, 0x64, 0x00,                          // class 1: food 46, 100 g
    0x00, 0x00,                                                  // morning snack
    0x01, 0x00, 0x01, 0x80, 0x2C, 0x01, 0x00, 0x00,              // lunch: food 300, 0 g
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00};                         // the last three meals
// clang-format on
constexpr size_t SECOND_TAG_OFFSET = 17;

// The day of EXAMPLE_DAY in memory. Tests compare the two, and the fixture file as well, so an
// entry changed here must change in all three places.
Meals ExampleMeals() {
    Meals meals;
    meals[0].Add({0, 244});
    meals[0].Add({46, 100});
    meals[2].Add({300, 0});
    return meals;
}

// A file that cannot be opened gives an empty vector, so a missing fixture shows up as a failed
// comparison in the test that asked for it.
Bytes ReadFixture(const std::string& name) {
    std::ifstream in(std::string(MEALWISE_FIXTURES) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Works on its own copy, so the shared EXAMPLE_DAY stays whole. The patch overwrites bytes and
// keeps the length; at() throws if it would run past the end.
Bytes Patched(Bytes bytes, size_t offset, const Bytes& patch) {
    for (size_t i = 0; i < patch.size(); ++i)
        bytes.at(offset + i) = patch[i];
    return bytes;
}

} // namespace

TEST(DayArchive, ExampleDayIsWrittenByteForByte) {
    // The writer is held to the literal bytes and not just to what the reader accepts, since a
    // mistake made alike in both would survive a round trip.
    EXPECT_EQ(WriteDayArchive(ExampleMeals()), EXAMPLE_DAY);
    EXPECT_EQ(ReadFixture("breakfast-and-lunch.mw4"), EXAMPLE_DAY);
}

TEST(DayArchive, ExampleFileReadsBackItsThreeEntries) {
    EXPECT_EQ(ReadDayArchive(ReadFixture("breakfast-and-lunch.mw4")), ExampleMeals());
}

// Each of the six meals is a two-byte count of 0. With no entry there is no class description
// either.
TEST(DayArchive, EmptyDayIsTwelveZeroBytes) {
    const Bytes zeros(12, 0);
    EXPECT_EQ(WriteDayArchive(Meals()), zeros);
    EXPECT_EQ(ReadDayArchive(zeros), Meals());
}

// The description comes with the first entry of the file, here in the fifth meal. Later entries
// refer to it by number even from another meal: the bytes 0x01, 0x80 are the word 0x8001, the high
// bit marking a class and the rest its number 1.
TEST(DayArchive, ClassIsDescribedAtTheFirstEntryOfTheFileWhereverItStands) {
    Meals meals;
    meals[4].Add({7, 50});
    meals[4].Add({8, 60});
    meals[5].Add({9, 0});
    // clang-format off
    const Bytes expected = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // four empty meals
        0x02, 0x00,                                                  // dinner count
        0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', // new class, schema 0
        0x07, 0x00, 0x32, 0x00,                                      // food 7, 50 g
        0x01, 0x80, 0x08, 0x00, 0x3C, 0x00,                          // class 1: food 8, 60 g
        0x01, 0x00, 0x01, 0x80, 0x09, 0x00, 0x00, 0x00};             // evening snack
    // clang-format on
    EXPECT_EQ(WriteDayArchive(meals), expected);
    EXPECT_EQ(ReadDayArchive(expected), meals);
}

// Meal 0 gets one entry and meal 5 gets six, so every count differs. The two entries added
// afterwards cover the largest 16-bit values and an amount of 0.
TEST(DayArchive, DayWithEntriesInEveryMealRoundTrips) {
    Meals meals;
    for (int meal = 0; meal < MEAL_COUNT; ++meal) {
        for (int i = 0; i <= meal; ++i)
            meals[meal].Add({static_cast<uint16_t>(100 * meal + i), static_cast<uint16_t>(i * 25)});
    }
    meals[3].Add({0xFFFF, 0xFFFF});
    meals[5].Add({643, 0});
    const std::optional<Bytes> bytes = WriteDayArchive(meals);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ReadDayArchive(*bytes), meals);
}

TEST(DayArchive, FileCutShortAnywhereIsRefused) {
    for (size_t length = 0; length < EXAMPLE_DAY.size(); ++length)
        EXPECT_FALSE(ReadDayArchive(std::span(EXAMPLE_DAY).first(length))) << length << " bytes";
}

// The added bytes begin like another class description, which a reader going past the sixth count
// would stumble over.
TEST(DayArchive, BytesAfterTheSixthMealAreIgnored) {
    Bytes bytes = EXAMPLE_DAY;
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0x12});
    EXPECT_EQ(ReadDayArchive(bytes), ExampleMeals());
}

// Classes and entries share one running number: description 1, entry 2, description 3, entry 4,
// entry 5. The last entry therefore names its class with 0x8003.
TEST(DayArchive, RepeatedClassDescriptionTakesANumberOfItsOwn) {
    // clang-format off
    const Bytes day = {
        0x03, 0x00,                                                  // breakfast count
        0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', // description 1
        0x01, 0x00, 0x01, 0x00,                                      // entry 2
        0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', // description 3
        0x02, 0x00, 0x02, 0x00,                                      // entry 4
        0x03, 0x80, 0x03, 0x00, 0x03, 0x00,                          // entry 5 of class 3
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}; // five empty meals
    // clang-format on
    const std::optional<Meals> meals = ReadDayArchive(day);
    ASSERT_TRUE(meals);
    EXPECT_EQ((*meals)[0].GetSize(), 3);
    EXPECT_EQ((*meals)[0].GetAt(2), CFood(3, 3));
    // Offset 32 is the tag of the third entry: 2 bytes of count, then twice 11 of description and
    // 4 of entry. The patch turns 0x8003 into 0x8002, the number of an entry.
    EXPECT_FALSE(ReadDayArchive(Patched(day, 32, {0x02, 0x80}))) << "entry 2 is no class";
}

TEST(DayArchive, LargestDayRoundTripsAndOneEntryMoreIsRefused) {
    Meals meals;
    // Entries are dealt to the meals in turn. From i = 9363 on, i * 7 exceeds 65535 and the cast
    // keeps the low 16 bits, so 65541 becomes 5 grams.
    for (int i = 0; i < MAX_DAY_ENTRIES; ++i)
        meals[i % MEAL_COUNT].Add({static_cast<uint16_t>(i), static_cast<uint16_t>(i * 7)});
    const std::optional<Bytes> bytes = WriteDayArchive(meals);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ReadDayArchive(*bytes), meals);

    meals[0].Add(CFood());
    EXPECT_FALSE(WriteDayArchive(meals));
}

TEST(DayArchive, FileNumberingPastTheArchiveLimitIsRefused) {
    Meals meals;
    for (int i = 0; i < MAX_DAY_ENTRIES; ++i)
        meals[5].Add(CFood());
    Bytes bytes = WriteDayArchive(meals).value();
    // One more entry in the evening snack, whose count is the last word before its entries.
    bytes = Patched(bytes, 10, {0xFD, 0x7F});
    // The entry counted by the new word is really there, so the refusal cannot come from a file
    // cut short. The description holds number 1 and the entries 2 to 32765, which would leave
    // 32766 for this one.
    bytes.insert(bytes.end(), {0x01, 0x80, 0x00, 0x00, 0x64, 0x00});
    EXPECT_FALSE(ReadDayArchive(bytes));
}

// One way to spoil EXAMPLE_DAY: the patch replaces as many bytes as it holds, starting at nOffset.
struct CBrokenDay {
    const char* pszName;
    size_t nOffset;
    Bytes patch;
};

// GoogleTest finds this by argument-dependent lookup and shows the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const CBrokenDay& broken, std::ostream* out) {
    *out << broken.pszName;
}

class DayArchiveRefuses : public testing::TestWithParam<CBrokenDay> {};

TEST_P(DayArchiveRefuses, BrokenExample) {
    const CBrokenDay& broken = GetParam();
    EXPECT_FALSE(ReadDayArchive(Patched(EXAMPLE_DAY, broken.nOffset, broken.patch)));
}

// Offsets count from the start of EXAMPLE_DAY: 2 is the first tag, 4 the schema, 6 the name length
// and 8 the name. The names become part of the test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayArchiveRefuses,
    testing::Values(CBrokenDay{"OtherClassName", 8, {'C', 'M', 'e', 'a', 'l'}},
                    CBrokenDay{"ClassNameInOtherCase", 8, {'c', 'f', 'o', 'o', 'd'}},
                    CBrokenDay{"Schema1", 4, {0x01, 0x00}},
                    CBrokenDay{"NameLength64", 6, {0x40, 0x00}},
                    CBrokenDay{"ClassReferenceBeforeDescription", 2, {0x01, 0x80}},
                    CBrokenDay{"NullObjectTag", SECOND_TAG_OFFSET, {0x00, 0x00}},
                    CBrokenDay{"ObjectReferenceTag", SECOND_TAG_OFFSET, {0x02, 0x00}},
                    CBrokenDay{"BigObjectTag", SECOND_TAG_OFFSET, {0xFF, 0x7F}},
                    CBrokenDay{"ReferenceToAnEntry", SECOND_TAG_OFFSET, {0x02, 0x80}},
                    CBrokenDay{"ReferenceToNumberZero", SECOND_TAG_OFFSET, {0x00, 0x80}},
                    CBrokenDay{"ReferenceToHighestNumber", SECOND_TAG_OFFSET, {0xFE, 0xFF}}),
    [](const testing::TestParamInfo<CBrokenDay>& info) { return info.param.pszName; });
