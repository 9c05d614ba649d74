/*
 * Tests the clipboard for meal entries, which is one CMeal shared by the whole program.
 * CopyToMealClipboard replaces its content with copies, and PasteMealClipboard inserts copies into
 * a meal at an index and leaves the clipboard filled. As the object outlives a test, the fixture
 * empties it before and after each one.
 */
#include "core/MealClipboard.h"

#include <gtest/gtest.h>

namespace {

CMeal MealOf(std::initializer_list<CFood> entries) {
    CMeal meal;
    for (const CFood& entry : entries)
        meal.Add(entry);
    return meal;
}

class MealClipboardTest : public testing::Test {
protected:
    void SetUp() override { MealClipboard().DeleteAll(); }
    void TearDown() override { MealClipboard().DeleteAll(); }
};

TEST_F(MealClipboardTest, IsOneMealForTheWholeProgram) {
    EXPECT_EQ(&MealClipboard(), &MealClipboard());
    EXPECT_TRUE(MealClipboard().IsEmpty());
}

TEST_F(MealClipboardTest, CopyHoldsCopiesThatOutliveChangesToTheSource) {
    CMeal breakfast = MealOf({CFood(0, 244), CFood(46, 50)});
    CopyToMealClipboard(breakfast);
    // Changing an entry and then emptying the meal would both show on the clipboard if it referred
    // to the source's entries.
    breakfast.GetAt(0).m_nGrams = 5;
    breakfast.DeleteAll();
    EXPECT_EQ(MealClipboard(), MealOf({CFood(0, 244), CFood(46, 50)}));

    // A second copy replaces the first instead of adding to it.
    CopyToMealClipboard(MealOf({CFood(8, 30)}));
    EXPECT_EQ(MealClipboard(), MealOf({CFood(8, 30)}));
    // Source and clipboard are the same object, so emptying the clipboard before reading the
    // source would lose the entry.
    CopyToMealClipboard(MealClipboard());
    EXPECT_EQ(MealClipboard(), MealOf({CFood(8, 30)}));
}

TEST_F(MealClipboardTest, PasteInsertsAtTheIndexAndKeepsTheClipboard) {
    CopyToMealClipboard(MealOf({CFood(0, 244), CFood(46, 50)}));
    CMeal lunch = MealOf({CFood(300, 170), CFood(642, 100)});
    PasteMealClipboard(lunch, 1);
    EXPECT_EQ(lunch, MealOf({CFood(300, 170), CFood(0, 244), CFood(46, 50), CFood(642, 100)}));
    // The second paste takes lunch from four entries to six, which works only if the first one
    // left the clipboard as it was.
    PasteMealClipboard(lunch, 0);
    EXPECT_EQ(lunch.GetSize(), 6);
    EXPECT_EQ(lunch.GetAt(0), CFood(0, 244));
    EXPECT_EQ(lunch.GetAt(1), CFood(46, 50));
    EXPECT_EQ(MealClipboard().GetSize(), 2);

    // Changing a pasted entry leaves the clipboard's own alone.
    lunch.GetAt(0).m_nGrams = 1;
    EXPECT_EQ(MealClipboard().GetAt(0), CFood(0, 244));
}

} // namespace
