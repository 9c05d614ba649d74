// SPDX-License-Identifier: MIT
#include "settings/ProgramState.h"

#include "settings/ProfileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks what a CProgramState holds at the start, after loading from a profile and after being set
// directly, including indexes out of range. A test that needs stored values writes the profile
// text first and then passes the shared store to the loaders, so the store, built earlier on the
// same path, has to see text written later. Members are initialised in the order they are
// declared: the path needs the folder, and the store needs the path.
class ProgramStateTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};
    CProgramState m_state;

    // Reads the flags back through the public getter, so a test can compare the whole set as one
    // vector.
    std::vector<bool> PrintFlags() const {
        std::vector<bool> flags;
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            flags.push_back(m_state.GetPrintNutrient(i));
        return flags;
    }
};

TEST_F(ProgramStateTest, StartsAtZero) {
    EXPECT_EQ(m_state.GetFatWarningLevel(), 0);
    EXPECT_EQ(m_state.GetMenuCalorieOption(), 0);
    EXPECT_EQ(m_state.GetCurrentEnergy(), 0);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_LEFT), 0);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 0);
    EXPECT_EQ(PrintFlags(), std::vector<bool>(NUTRIENT_COUNT, false));
}

TEST_F(ProgramStateTest, WithoutAProfileTheLoadersUseTheDefaults) {
    m_state.LoadFatWarningLevel(m_store);
    m_state.LoadMenuCalorieOption(m_store);
    m_state.LoadMouseOptions(m_store);
    EXPECT_EQ(m_state.GetFatWarningLevel(), 30);
    EXPECT_EQ(m_state.GetMenuCalorieOption(), 0);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_LEFT), 1);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 2);
    // Counting also loads the flags, which start out false, so it has to run before PrintFlags.
    EXPECT_EQ(m_state.CountPrintNutrients(m_store), 5);
    EXPECT_EQ(PrintFlags(), std::vector<bool>(NUTRIENT_COUNT, true));
}

TEST_F(ProgramStateTest, LoadersReplaceValuesWithTheStoredOnes) {
    WriteBytes(m_strPath, "[Options]\nFat Warning Percent=45\nWiz calories=1800\n"
                          "[Mouse Option]\nLeft=3\nRight=0\n");
    // The mode starts at 0, so without this 2 the stored 0 checked below could not be told from a
    // value that was never loaded.
    m_state.SetMouseButtonMode(MOUSE_BUTTON_RIGHT, 2);
    m_state.LoadFatWarningLevel(m_store);
    m_state.LoadMenuCalorieOption(m_store);
    m_state.LoadMouseOptions(m_store);
    EXPECT_EQ(m_state.GetFatWarningLevel(), 45);
    EXPECT_EQ(m_state.GetMenuCalorieOption(), 1800);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_LEFT), 3);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 0);
}

TEST_F(ProgramStateTest, PrintNutrientsFollowTheStoredDigits) {
    // A position holding '1' is true, one holding another character is false, and one past the end
    // of the text stays true. So "10" clears only the second flag, "0x1y1" clears the first,
    // second and fourth, and digits after the fifth change nothing.
    const struct {
        const char* stored;
        std::vector<bool> flags;
    } cases[] = {
        {"10", {true, false, true, true, true}},
        {"00000", {false, false, false, false, false}},
        {"10101", {true, false, true, false, true}},
        {"1", {true, true, true, true, true}},
        {"0x1y1", {false, false, true, false, true}},
        {"1111100000", {true, true, true, true, true}},
        {"", {true, true, true, true, true}}, // present but empty: as if absent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteBytes(m_strPath, std::string("[Options]\nPrint nutrients=") + c.stored + "\n");
        // One state runs through all the cases, so each load has to set every flag anew: "1" must
        // bring back those that "10101" cleared.
        const int count = m_state.CountPrintNutrients(m_store);
        EXPECT_EQ(PrintFlags(), c.flags);
        EXPECT_EQ(count, std::count(c.flags.begin(), c.flags.end(), true));
    }
    // The last case left all the valid flags true, so false can only come from the index being out
    // of range.
    EXPECT_FALSE(m_state.GetPrintNutrient(NUTRIENT_COUNT));
    EXPECT_FALSE(m_state.GetPrintNutrient(-1));
}

TEST_F(ProgramStateTest, OnlyTheTwoMouseButtonsAreStored) {
    m_state.SetMouseButtonMode(MOUSE_BUTTON_LEFT, 3);
    // Modes set for an index outside the two buttons are dropped; the unchanged left and right
    // values show that no neighbour was overwritten.
    m_state.SetMouseButtonMode(MOUSE_BUTTON_COUNT, 1);
    m_state.SetMouseButtonMode(-1, 1);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_LEFT), 3);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 0);
    EXPECT_EQ(m_state.GetMouseButtonMode(MOUSE_BUTTON_COUNT), 0);
}

} // namespace
