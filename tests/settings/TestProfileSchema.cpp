// SPDX-License-Identifier: MIT
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace {

// Pins the schema that ties each typed key to its section, name and default in the profile file.
// One test looks for clashes within the schema itself; the others go through a CProfileStore on a
// temporary PLN.INI. The two tables compare the file's exact bytes, so changing a section or a key
// name breaks them on purpose. The last tests cover the difference between Find and Get, and
// writes of several keys at once.
class ProfileSchemaTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The store matches names without regard to case, so two rows differing only in case would be
// one key of the file.
TEST(ProfileSchema, NoTwoKeysShareASectionAndName) {
    // Section and name are kept as a pair and not joined, so that different splits of the same
    // letters do not look alike.
    std::set<std::pair<std::string, std::string>> seen;
    // The parameter is generic because the integer and string tables have different row types. The
    // set is captured by reference, so although for_each copies the lambda, both passes fill one
    // set and a clash between the two tables is caught as well.
    const auto add = [&seen](const auto& row) {
        EXPECT_TRUE(seen.emplace(Lower(row.section), Lower(row.name)).second)
            << row.section << " " << row.name;
    };
    std::for_each(ProfileIntKeys().begin(), ProfileIntKeys().end(), add);
    std::for_each(ProfileStringKeys().begin(), ProfileStringKeys().end(), add);
}

// The lines each key writes into an empty profile: the file's bytes that other runs and older
// profiles rely on.
TEST_F(ProfileSchemaTest, IntegerKeysReadTheirDefaultAndWriteTheirLine) {
    // Here absent is what Get returns without a stored value, and line is the entire file after 7
    // is written. Some file names differ from the key's name, such as Wiz calories for
    // MenuCalories or Sex for CaloricNeedCondition; the file's spelling is the one to keep.
    const struct {
        EProfileInt key;
        int16_t absent;
        const char* line;
    } cases[] = {
        {EProfileInt::PreviewPages, 0, "[Settings]\nPreviewPages=7\n"},
        {EProfileInt::FatWarningPercent, 30, "[Options]\nFat Warning Percent=7\n"},
        {EProfileInt::MenuCalories, 0, "[Options]\nWiz calories=7\n"},
        {EProfileInt::HighContrastText, 0, "[Options]\nHigh contrast text=7\n"},
        {EProfileInt::StartWithToday, 0, "[Options]\nStart with Today=7\n"},
        {EProfileInt::SaveDiaryDaysAutomatically, 1,
         "[Options]\nSave Diary Days Automatically=7\n"},
        {EProfileInt::WeightsInKilograms, 0, "[Options]\nWeights in Kilograms=7\n"},
        {EProfileInt::MouseLeftMode, 1, "[Mouse Option]\nLeft=7\n"},
        {EProfileInt::MouseRightMode, 2, "[Mouse Option]\nRight=7\n"},
        {EProfileInt::ViewColourLow, -1, "[Color]\nView LW=7\n"},
        {EProfileInt::ViewColourHigh, 0, "[Color]\nView HW=7\n"},
        {EProfileInt::PrinterFontHeight, 0, "[Printer Font]\nHeight=7\n"},
        {EProfileInt::PrinterFontWeight, 0, "[Printer Font]\nWeight=7\n"},
        {EProfileInt::PrinterFontPitchAndFamily, 32, "[Printer Font]\nPitchAndFamily=7\n"},
        {EProfileInt::DesirableWeightHeight, 68, "[Recommended Weight]\nHeight=7\n"},
        {EProfileInt::DesirableWeightAgeClass, 0, "[Recommended Weight]\nAge=7\n"},
        {EProfileInt::DesirableWeightSex, 0, "[Recommended Weight]\nSex=7\n"},
        {EProfileInt::CaloricNeedAge, 0, "[Caloric Need]\nAge=7\n"},
        {EProfileInt::CaloricNeedWeight, 180, "[Caloric Need]\nWeight=7\n"},
        {EProfileInt::CaloricNeedIdealWeight, 0, "[Caloric Need]\nIdeal Weight=7\n"},
        {EProfileInt::CaloricNeedActivity, 0, "[Caloric Need]\nActivity=7\n"},
        {EProfileInt::CaloricNeedCondition, 0, "[Caloric Need]\nSex=7\n"},
        {EProfileInt::FavouriteActivity, -1, "[CalExp]\nFavorite Activity=7\n"},
        {EProfileInt::CurrentWeight, -1, "[CalExp]\nCurrent Weight=7\n"},
        {EProfileInt::Kilojoules, 0, "[Options]\nKilojoules=7\n"},
    };
    // A key added to the schema without a row here fails at this point.
    ASSERT_EQ(std::size(cases), ProfileIntKeys().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each row needs an empty start, because the file is compared whole. Removing a file that
        // is not there is no error, which the first round relies on.
        std::filesystem::remove(m_strPath);
        EXPECT_EQ(m_store.Get(c.key), c.absent);
        // Find does not fall back on the default, so a caller can tell that nothing is stored.
        EXPECT_EQ(m_store.Find(c.key), std::nullopt);
        ASSERT_TRUE(m_store.Set(c.key, 7));
        EXPECT_EQ(ReadBytes(m_strPath), c.line);
        EXPECT_EQ(m_store.Find(c.key), 7);
    }
}

TEST_F(ProfileSchemaTest, StringKeysReadTheirDefaultAndWriteTheirLine) {
    // The key functions count from 0 while the names in the file count from 1: RecentFileKey(0) is
    // File1 and IntakeToKey(3) is T4.
    const struct {
        EProfileString key;
        const char* absent;
        const char* line;
    } cases[] = {
        {RecentFileKey(0), "", "[Recent File List]\nFile1=x\n"},
        {RecentFileKey(1), "", "[Recent File List]\nFile2=x\n"},
        {RecentFileKey(2), "", "[Recent File List]\nFile3=x\n"},
        {RecentFileKey(3), "", "[Recent File List]\nFile4=x\n"},
        {EProfileString::PrintNutrients, "", "[Options]\nPrint nutrients=x\n"},
        {EProfileString::PrinterFontFaceName, "Arial", "[Printer Font]\nFaceName=x\n"},
        {IntakeFromKey(0), "1", "[NIP]\nF1=x\n"},
        {IntakeFromKey(1), "1", "[NIP]\nF2=x\n"},
        {IntakeFromKey(2), "1", "[NIP]\nF3=x\n"},
        {IntakeFromKey(3), "1", "[NIP]\nF4=x\n"},
        {IntakeToKey(0), "9999", "[NIP]\nT1=x\n"},
        {IntakeToKey(1), "9999", "[NIP]\nT2=x\n"},
        {IntakeToKey(2), "9999", "[NIP]\nT3=x\n"},
        {IntakeToKey(3), "9999", "[NIP]\nT4=x\n"},
        {EProfileString::BodyGoalWeight, "", "[Body Log]\nGoal Weight=x\n"},
        {EProfileString::BodyGoalPace, "", "[Body Log]\nPace=x\n"},
    };
    // As with the integers, the table has to grow along with the schema.
    ASSERT_EQ(std::size(cases), ProfileStringKeys().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::filesystem::remove(m_strPath);
        EXPECT_EQ(m_store.Get(c.key), c.absent);
        EXPECT_EQ(m_store.Find(c.key), std::nullopt);
        ASSERT_TRUE(m_store.Set(c.key, "x"));
        EXPECT_EQ(ReadBytes(m_strPath), c.line);
    }
}

// An empty integer reads as its default, as GetProfileInt has it; an empty string is a value.
TEST_F(ProfileSchemaTest, FindTellsAStoredValueFromAnAbsentOne) {
    WriteBytes(m_strPath, "[Caloric Need]\nAge=\nActivity=0\n[NIP]\nF1=\n");
    EXPECT_EQ(m_store.Find(EProfileInt::CaloricNeedAge), std::nullopt);
    // The stored 0 equals the default, so Get could not tell it from an absent key; Find can.
    EXPECT_EQ(m_store.Find(EProfileInt::CaloricNeedActivity), 0);
    EXPECT_EQ(m_store.Find(IntakeFromKey(0)), "");
    // The empty text is returned as it stands, and only F2, which is not in the file, gets the
    // default of 1.
    EXPECT_EQ(m_store.Get(IntakeFromKey(0)), "");
    EXPECT_EQ(m_store.Get(IntakeFromKey(1)), "1");
}

TEST_F(ProfileSchemaTest, SeveralKeysAreWrittenAllOrNone) {
    WriteBytes(m_strPath, "[Recent File List]\nFile1=old\n");
    // The line break in the second value would split its line in two, so it is refused, and the
    // good value for File1 is held back with it.
    EXPECT_FALSE(m_store.Set({{RecentFileKey(0), "a"}, {EProfileString::PrintNutrients, "1\n0"}}));
    EXPECT_EQ(ReadBytes(m_strPath), "[Recent File List]\nFile1=old\n");
    // One call may span sections: File1 is replaced in its own, and the missing [Options] is added
    // at the end.
    EXPECT_TRUE(m_store.Set({{RecentFileKey(0), "a"}, {EProfileString::PrintNutrients, "10"}}));
    EXPECT_EQ(ReadBytes(m_strPath), "[Recent File List]\nFile1=a\n[Options]\nPrint nutrients=10\n");
}

} // namespace
