// SPDX-License-Identifier: MIT
#include "settings/PersonalFoodPath.h"

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks which personal food list is chosen. The first test covers the default path as the
// environment sets it. The rest use a fixture that moves the process into a temporary start folder
// and sends XDG_DATA_HOME to a sibling folder, then place lists in one, both or neither and look
// at the path and flag that FindPersonalFoodList returns.
TEST(PersonalFoodLocation, FollowsTheEnvironment) {
    const ScopedEnvironment foods("MEALWISE_FOODS"), data("XDG_DATA_HOME"), home("HOME");
    // The food variable comes first, then XDG_DATA_HOME if it is absolute, then HOME, and at last
    // a bare file name. An empty food variable counts as unset.
    const struct {
        const char* foods;
        const char* data;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/f/mine.txt", "/x", "/h", "/f/mine.txt"},
        {nullptr, "/x", "/h", "/x/mealwise/userfood.txt"},
        {"", "/x", "/h", "/x/mealwise/userfood.txt"},
        {nullptr, "relative", "/h", "/h/.local/share/mealwise/userfood.txt"},
        {nullptr, nullptr, "/h", "/h/.local/share/mealwise/userfood.txt"},
        {nullptr, nullptr, nullptr, "userfood.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        foods.Set(c.foods);
        data.Set(c.data);
        home.Set(c.home);
        EXPECT_EQ(DefaultPersonalFoodPath(), c.expected);
    }
}

// A list kept in the folder the program starts from is still read, until one is in its place.
class PersonalFoodListTest : public ::testing::Test {
protected:
    // The working folder is noted before the body changes it. This relies on m_folder being
    // declared first, and on both variables being constructed before the body sets them.
    PersonalFoodListTest() : m_previous(fs::current_path()) {
        fs::create_directories(m_folder.Path() / "start");
        fs::current_path(m_folder.Path() / "start");
        m_data.Set(m_folder.File("data").c_str());
        m_foods.Set(nullptr);
    }
    // The working folder belongs to the whole process, so it is put back for later tests. The body
    // runs before the members are destroyed, so the process has left the temporary folder by then.
    ~PersonalFoodListTest() override { fs::current_path(m_previous); }

    std::string FixedPlace() const { return m_folder.File("data") + "/mealwise/userfood.txt"; }
    std::string CurrentFolderList() const { return m_folder.File("start") + "/userfood.txt"; }
    void WriteFixedPlace() const {
        fs::create_directories(fs::path(FixedPlace()).parent_path());
        WriteBytes(FixedPlace(), "1 1 1 1 1 1 Soup\n");
    }

    CTempFolder m_folder;
    fs::path m_previous;
    ScopedEnvironment m_foods{"MEALWISE_FOODS"};
    ScopedEnvironment m_data{"XDG_DATA_HOME"};
};

TEST_F(PersonalFoodListTest, FixedPlaceWhenNoListIsAnywhere) {
    // The place is given although no file is there, so a caller cannot take the path as proof that
    // a list exists.
    const CPersonalFoodPlace place = FindPersonalFoodList();
    EXPECT_EQ(place.strPath, FixedPlace());
    EXPECT_FALSE(place.bFromCurrentFolder);
}

TEST_F(PersonalFoodListTest, CurrentFolderListServesWhileTheFixedPlaceHasNone) {
    // The relative name lands in the start folder, while the place found is expected with its full
    // path.
    WriteBytes("userfood.txt", "1 1 1 1 1 1 Soup\n");
    const CPersonalFoodPlace place = FindPersonalFoodList();
    EXPECT_EQ(place.strPath, CurrentFolderList());
    EXPECT_TRUE(place.bFromCurrentFolder);

    // Both lists exist from here on. The fixed place wins and the flag drops, so the choice is
    // made afresh on each call.
    WriteFixedPlace();
    EXPECT_EQ(FindPersonalFoodList().strPath, FixedPlace());
    EXPECT_FALSE(FindPersonalFoodList().bFromCurrentFolder);
}

// A list named in the variable is the one meant, even when it is missing.
TEST_F(PersonalFoodListTest, NamedListIsNeverReplacedByTheCurrentFolders) {
    WriteBytes("userfood.txt", "1 1 1 1 1 1 Soup\n");
    // Nothing writes missing.txt, so the path comes back for a file that does not exist, although
    // the start folder has a list.
    m_foods.Set(m_folder.File("missing.txt").c_str());
    const CPersonalFoodPlace place = FindPersonalFoodList();
    EXPECT_EQ(place.strPath, m_folder.File("missing.txt"));
    EXPECT_FALSE(place.bFromCurrentFolder);
}

} // namespace
