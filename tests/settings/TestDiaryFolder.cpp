// SPDX-License-Identifier: MIT
#include "settings/DiaryFolder.h"

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks where diary days are kept, how a day's file name and its date map to each other, and how
// the folder is made. The first test works on environment variables alone. The others share a
// fixture that points MEALWISE_DIARY at a folder not yet made inside a temporary one, so each
// starts without a diary folder and can put its own obstacle in the way.
TEST(DiaryFolder, FollowsTheEnvironment) {
    const ScopedEnvironment diary("MEALWISE_DIARY"), data("XDG_DATA_HOME"), home("HOME");
    // Each row is tried in order of precedence: the diary variable, then XDG_DATA_HOME, then HOME,
    // then a relative name. An empty diary variable counts as unset, and a relative XDG_DATA_HOME
    // is passed over in favour of HOME.
    const struct {
        const char* diary;
        const char* data;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/d/days", "/x", "/h", "/d/days"},
        {nullptr, "/x", "/h", "/x/mealwise/diary"},
        {"", "/x", "/h", "/x/mealwise/diary"},
        {nullptr, "relative", "/h", "/h/.local/share/mealwise/diary"},
        {nullptr, nullptr, "/h", "/h/.local/share/mealwise/diary"},
        {nullptr, nullptr, nullptr, "diary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        diary.Set(c.diary);
        data.Set(c.data);
        home.Set(c.home);
        EXPECT_EQ(DefaultDiaryFolder(), c.expected);
    }
}

class DiaryFolderOnDisk : public testing::Test {
protected:
    // The path lies three levels below the temporary folder, so making it also means making its
    // parents.
    DiaryFolderOnDisk() : m_folder(m_temp.File("data/mealwise/diary")) {
        m_diary.Set(m_folder.c_str());
    }

    // Members are initialised in this order, and m_folder is built from m_temp, so m_temp must
    // stay ahead of it.
    CTempFolder m_temp;
    std::string m_folder;
    ScopedEnvironment m_diary{"MEALWISE_DIARY"};
};

TEST_F(DiaryFolderOnDisk, DaysAreNamedByTheirDate) {
    EXPECT_EQ(DiaryDayPath({2026, 12, 24}), m_folder + "/2026-12-24.mw4");
    EXPECT_EQ(DiaryDateOfPath(m_folder + "/2024-02-29.mw4"), (CDiaryDate{2024, 2, 29}));
    // The path is compared after its dots are resolved, so a detour that ends in the diary folder
    // still counts.
    EXPECT_EQ(DiaryDateOfPath(m_folder + "/../diary/2024-02-29.mw4"), (CDiaryDate{2024, 2, 29}));
    // These fail in turn for a day that 2023 lacks, an upper-case extension, a name that is no
    // date, a file outside the folder and a file in a folder below it.
    for (const std::string& other :
         {m_folder + "/2023-02-29.mw4", m_folder + "/2024-02-29.MW4", m_folder + "/lunch.mw4",
          m_temp.File("2024-02-29.mw4"), m_folder + "/sub/2024-02-29.mw4"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(DiaryDateOfPath(other));
    }
}

TEST_F(DiaryFolderOnDisk, IsMadePrivateWhenFirstNeeded) {
    std::string message;
    ASSERT_TRUE(MakeDiaryFolder(message)) << message;
    EXPECT_EQ(fs::status(m_folder).permissions(), fs::perms::owner_all);
    // The parent made on the way must be private too, not just the last folder.
    EXPECT_EQ(fs::status(m_temp.File("data/mealwise")).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(MakeDiaryFolder(message)) << "an existing folder is fine";
}

TEST_F(DiaryFolderOnDisk, ThatCannotBeMadeIsNamed) {
    // A plain file now stands where the topmost missing folder would go. It must come through
    // unchanged, and the message must give the whole diary path.
    WriteBytes(m_temp.File("data"), "a file in the way");
    std::string message;
    EXPECT_FALSE(MakeDiaryFolder(message));
    EXPECT_NE(message.find(m_folder), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(m_temp.File("data")), "a file in the way");
}

TEST_F(DiaryFolderOnDisk, BelowAReadOnlyFolderIsRefused) {
    // Permission bits do not hold root back, so the refusal could not be seen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    fs::permissions(m_temp.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string message;
    EXPECT_FALSE(MakeDiaryFolder(message));
    EXPECT_NE(message.find("cannot be made"), std::string::npos) << message;
}

} // namespace
