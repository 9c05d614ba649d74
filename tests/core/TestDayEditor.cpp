// SPDX-License-Identifier: MIT
#include "core/DayEditor.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written out as numbers, so that the sums are checked against something other than the food
// table; EGG is looked up in that table.
const CNutrients MILK(244, 149, 8, 11, 8);
const CNutrients EGG = GetFoodNutrients(46, 50);

// Keeps the order of the list, which matters because meals are compared entry by entry.
CMeal MealOf(std::initializer_list<CFood> entries) {
    CMeal meal;
    for (const CFood& entry : entries)
        meal.Add(entry);
    return meal;
}

// Breakfast: a cup of milk and an egg; lunch: a cup of stewed rice.
CPlnDoc BreakfastAndLunch() {
    CPlnDoc day;
    day.GetMeal(0) = MealOf({CFood(0, 244), CFood(46, 50)});
    day.GetMeal(2) = MealOf({CFood(300, 170)});
    return day;
}

// m_editor is built on m_doc and edits that same document, so m_doc must be declared first:
// members are initialized in the order of their declaration. Each test gets a fresh pair with
// breakfast as the current meal and no entry selected.
class DayEditorTest : public testing::Test {
protected:
    CPlnDoc m_doc = BreakfastAndLunch();
    CDayEditor m_editor{m_doc};
};

TEST_F(DayEditorTest, TotalsAreTheSumsOfTheEntries) {
    CNutrients breakfast = MILK;
    breakfast += EGG;
    EXPECT_EQ(m_editor.GetMealTotals(0), breakfast);
    EXPECT_EQ(m_editor.GetCurrentMealTotals(), breakfast);
    EXPECT_EQ(m_editor.GetMealTotals(1), CNutrients());
    EXPECT_EQ(m_editor.GetDayTotals(), m_doc.GetDayNutrients());
    EXPECT_EQ(m_editor.GetDayServings()[1], m_doc.GetDayServings()[1]);
    // Without a selection the entry totals are all zero and no error.
    EXPECT_EQ(m_editor.GetSelectedEntryTotals(), CNutrients());
    m_editor.SelectEntry(1);
    EXPECT_EQ(m_editor.GetSelectedEntryTotals(), EGG);
    EXPECT_EQ(*m_editor.GetSelectedFood(), CFood(46, 50));
}

// Sums are kept between questions, yet a day changed past the editor, even an entry's amount
// changed in place, is summed afresh.
TEST_F(DayEditorTest, TotalsFollowADayChangedPastTheEditor) {
    // These two questions come first on purpose: they make the editor work out its sums, so that
    // the change below could meet stale ones.
    const CNutrients before = m_editor.GetDayTotals();
    const CPyramidServings servingsBefore = m_editor.GetDayServings();
    // Twice the 244 grams, written straight into the entry. The number of entries stays the same,
    // so a check of meal sizes alone would miss this change.
    m_doc.GetMeal(0).GetAt(0).m_nGrams = 488;
    CNutrients twoCups = GetFoodNutrients(0, 488);
    twoCups += EGG;
    EXPECT_EQ(m_editor.GetMealTotals(0), twoCups);
    EXPECT_EQ(m_editor.GetDayTotals(), m_doc.GetDayNutrients());
    EXPECT_NE(m_editor.GetDayTotals(), before);

    m_doc.GetMeal(5).Add(CFood(300, 170));
    EXPECT_EQ(m_editor.GetDayTotals(), m_doc.GetDayNutrients());
    const CPyramidServings servings = m_editor.GetDayServings();
    // The loop compares every group with the document's own sum, and the flag proves that at least
    // one group moved. Without it the test would pass even if the added rice counted for nothing.
    bool servingsChanged = false;
    for (int group = 0; group < PYRAMID_GROUP_COUNT; ++group) {
        EXPECT_EQ(servings[group], m_doc.GetDayServings()[group]) << group;
        servingsChanged |= servings[group] != servingsBefore[group];
    }
    EXPECT_TRUE(servingsChanged);
}

// What enables the finds and the pyramid: the same answer as the day's weight total.
TEST(DayEditorWeight, TheDayWeighsSomethingExactlyWhenItsWeightTotalIsAboveZero) {
    const struct {
        const char* what;
        CPlnDoc day;
        bool weighs;
    } cases[] = {
        {"empty", CPlnDoc(), false},
        {"grams", BreakfastAndLunch(), true},
        {"a portion, kept as 0 grams",
         [] {
             CPlnDoc day;
             day.GetMeal(5) = MealOf({CFood(7, 0)});
             return day;
         }(),
         true},
        {"a food no longer listed",
         [] {
             CPlnDoc day;
             day.GetMeal(3) = MealOf({CFood(BUILTIN_FOOD_COUNT + 4000, 0)});
             return day;
         }(),
         true},
    };
    for (const auto& test : cases) {
        // The editor needs a document it may change, and the table is const, so each case works on
        // a copy.
        CPlnDoc day = test.day;
        const CDayEditor editor(day);
        EXPECT_EQ(editor.HasDayWeight(), test.weighs) << test.what;
        EXPECT_EQ(editor.HasDayWeight(), editor.GetDayTotals()[NUTRIENT_WEIGHT] > 0) << test.what;
    }
}

TEST_F(DayEditorTest, ChoosingAMealOrAnEntryIsNoEdit) {
    m_editor.SelectEntry(1);
    m_editor.SelectMeal(2);
    EXPECT_EQ(m_editor.GetCurrentMeal(), 2);
    // Changing the meal drops the selection, since an entry number means something only within its
    // own meal.
    EXPECT_EQ(m_editor.GetSelectedEntry(), CDayEditor::NO_ENTRY);
    m_editor.SelectEntry(1); // lunch has one entry
    EXPECT_EQ(m_editor.GetSelectedFood(), nullptr);
    // MEAL_COUNT is one past the last meal. The call is ignored and lunch stays current.
    m_editor.SelectMeal(MEAL_COUNT);
    EXPECT_EQ(m_editor.GetCurrentMeal(), 2);
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DayEditorTest, EatingAppendsOnePortionAndSelectsIt) {
    m_editor.SelectMeal(1);
    // An amount of 0 asks for one portion, and the document receives that portion's weight: 244
    // grams for food 0, not the 0 itself.
    m_editor.AddEntry(0, 0);
    m_editor.AddEntry(46, 125);
    EXPECT_EQ(m_doc.GetMeal(1), MealOf({CFood(0, 244), CFood(46, 125)}));
    // The meal was empty, so the second entry added has index 1 and takes the selection over from
    // the first.
    EXPECT_EQ(m_editor.GetSelectedEntry(), 1);
    EXPECT_EQ(m_editor.GetSelectedEntryTotals(), CNutrients(125, 193, 15, 1, 13));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_editor.GetUndoName(), "Eat Egg, whole, ckd [1 large]");
}

// Every edit here lacks what it needs: a selected entry, a meal with entries, or a filled
// clipboard. Each one returns false and leaves no undo step behind, so callers need not check
// beforehand.
TEST_F(DayEditorTest, EditsWithoutTheirSelectionChangeNothing) {
    EXPECT_FALSE(m_editor.DeleteSelectedEntry());
    EXPECT_FALSE(m_editor.SetSelectedAmount(10));
    m_editor.SelectMeal(1);
    CMeal clipboard;
    EXPECT_FALSE(m_editor.CopyMeal(clipboard));
    EXPECT_FALSE(m_editor.CutMeal(clipboard));
    EXPECT_FALSE(m_editor.ClearMeal());
    EXPECT_FALSE(m_editor.PasteMeal(clipboard));
    EXPECT_EQ(m_doc.GetMeals(), BreakfastAndLunch().GetMeals());
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DayEditorTest, DeleteAndAmountWorkOnTheSelectedEntry) {
    m_editor.SelectEntry(0);
    EXPECT_TRUE(m_editor.SetSelectedAmount(122));
    EXPECT_EQ(m_doc.GetMeal(0).GetAt(0), CFood(0, 122));
    // A new amount keeps the selection, which lets the deletion below work on the same entry
    // without selecting it again. The deletion then clears it.
    EXPECT_EQ(m_editor.GetSelectedEntry(), 0);
    EXPECT_EQ(m_editor.GetUndoName(), "Amount of Milk [1 cup]");
    EXPECT_TRUE(m_editor.DeleteSelectedEntry());
    EXPECT_EQ(m_doc.GetMeal(0), MealOf({CFood(46, 50)}));
    EXPECT_EQ(m_editor.GetSelectedEntry(), CDayEditor::NO_ENTRY);
    EXPECT_EQ(m_editor.GetUndoName(), "Delete Milk [1 cup]");
    EXPECT_EQ(m_editor.GetMealTotals(0), EGG);
}

TEST_F(DayEditorTest, PasteInsertsCopiesAfterTheSelectedEntryOrAtTheTop) {
    CMeal clipboard = MealOf({CFood(8, 30)});
    EXPECT_TRUE(m_editor.CopyMeal(clipboard));
    EXPECT_EQ(clipboard, BreakfastAndLunch().GetMeal(0)); // replaced, not added to
    m_editor.SelectMeal(2);
    // Choosing lunch left nothing selected, so the two copies go in front of the rice, which moves
    // to index 2.
    EXPECT_TRUE(m_editor.PasteMeal(clipboard));
    EXPECT_EQ(m_doc.GetMeal(2), MealOf({CFood(0, 244), CFood(46, 50), CFood(300, 170)}));
    m_editor.SelectEntry(2);
    EXPECT_TRUE(m_editor.PasteMeal(clipboard));
    EXPECT_EQ(m_doc.GetMeal(2).GetSize(), 5);
    // With the rice at index 2 selected, the copies take indexes 3 and 4, and the meal grows from
    // three entries to five.
    EXPECT_EQ(m_doc.GetMeal(2).GetAt(3), CFood(0, 244));
    EXPECT_EQ(m_editor.GetSelectedEntry(), CDayEditor::NO_ENTRY);
    EXPECT_EQ(m_editor.GetUndoName(), "Paste Meal");

    // The clipboard keeps entries of its own, and a meal pasted into itself is doubled.
    m_doc.GetMeal(2).GetAt(0).m_nGrams = 1;
    EXPECT_EQ(clipboard.GetAt(0), CFood(0, 244));
    m_editor.SelectMeal(0);
    // Source and target are the same list here, so the paste has to cope with the list growing
    // while its entries are being copied.
    EXPECT_TRUE(m_editor.PasteMeal(m_doc.GetMeal(0)));
    EXPECT_EQ(m_doc.GetMeal(0),
              MealOf({CFood(0, 244), CFood(46, 50), CFood(0, 244), CFood(46, 50)}));
}

TEST_F(DayEditorTest, CutAndClearEmptyTheCurrentMealOnly) {
    CMeal clipboard;
    EXPECT_TRUE(m_editor.CutMeal(clipboard));
    EXPECT_EQ(clipboard, BreakfastAndLunch().GetMeal(0));
    EXPECT_TRUE(m_doc.GetMeal(0).IsEmpty());
    // Just the rice of lunch is left, which shows that the cut did not reach beyond the current
    // meal.
    EXPECT_EQ(m_editor.GetDayTotals(), GetFoodNutrients(300, 170));
    EXPECT_EQ(m_editor.GetUndoName(), "Cut Meal");
    m_editor.SelectMeal(2);
    EXPECT_TRUE(m_editor.ClearMeal());
    EXPECT_EQ(m_editor.GetDayTotals(), CNutrients());
    EXPECT_EQ(m_editor.GetUndoName(), "Clear Meal");

    // Undoing the cut leaves the clipboard as it was.
    m_editor.Undo();
    // The first undo brings back the cleared lunch, the second the cut breakfast.
    m_editor.Undo();
    EXPECT_EQ(m_doc.GetMeals(), BreakfastAndLunch().GetMeals());
    EXPECT_EQ(clipboard, BreakfastAndLunch().GetMeal(0));
}

// Every kind of step, undone one by one back to the start and redone to the same day.
TEST_F(DayEditorTest, UndoAndRedoWalkThroughEveryKindOfStep) {
    CMeal clipboard;
    // Holds the day as it was at the start and after each step, so days[k] is the day after k
    // steps: eight snapshots for the seven steps below. A new kind of step needs its own call of
    // record().
    std::vector<std::array<CMeal, MEAL_COUNT>> days{m_doc.GetMeals()};
    const auto record = [&] { days.push_back(m_doc.GetMeals()); };
    m_editor.AddEntry(8, 0);
    record();
    // Selecting an entry or a meal between the edits adds no step, so steps and snapshots stay in
    // line.
    m_editor.SelectEntry(0);
    m_editor.SetSelectedAmount(61);
    record();
    m_editor.SelectEntry(1);
    m_editor.DeleteSelectedEntry();
    record();
    m_editor.CutMeal(clipboard);
    record();
    m_editor.SelectMeal(2);
    m_editor.PasteMeal(clipboard);
    record();
    m_editor.ClearMeal();
    record();
    // The calls inside the function become a single step with this name, hence one record() after
    // them.
    m_editor.EditAsOneStep("Prepare Menu", [this] {
        m_editor.ClearDay();
        m_editor.SelectMeal(4);
        m_editor.AddFood(46, 0);
    });
    record();

    // Each round compares before it undoes, from the last day down to days[1]. The starting day is
    // compared after the loop, when nothing is left to undo.
    for (size_t k = days.size() - 1; k > 0; --k) {
        EXPECT_EQ(m_doc.GetMeals(), days[k]) << k;
        ASSERT_TRUE(m_editor.Undo());
    }
    EXPECT_EQ(m_doc.GetMeals(), days[0]);
    EXPECT_FALSE(m_editor.Undo());
    // Back at the starting day the document counts as unmodified, although nothing was ever saved
    // here.
    EXPECT_FALSE(m_doc.IsModified());
    for (size_t k = 1; k < days.size(); ++k) {
        ASSERT_TRUE(m_editor.Redo());
        EXPECT_EQ(m_doc.GetMeals(), days[k]) << k;
    }
    EXPECT_FALSE(m_editor.Redo());
    EXPECT_EQ(m_editor.GetUndoName(), "Prepare Menu");
}

TEST_F(DayEditorTest, UndoRestoresTheMealAndTheSelection) {
    m_editor.SelectEntry(1);
    m_editor.DeleteSelectedEntry();
    // Moves away from breakfast, so that the undo has to bring back both the meal and the selected
    // entry.
    m_editor.SelectMeal(5);
    // Nothing has been undone yet, so there is no step to name.
    EXPECT_EQ(m_editor.GetRedoName(), "");
    m_editor.Undo();
    EXPECT_EQ(m_editor.GetCurrentMeal(), 0);
    EXPECT_EQ(m_editor.GetSelectedEntry(), 1);
    EXPECT_EQ(m_editor.GetRedoName(), "Delete Egg, whole, ckd [1 large]");
    m_editor.Redo();
    EXPECT_EQ(m_editor.GetCurrentMeal(), 0);
    // Redo restores the selection that the deletion left, which is none, and not the one from
    // before it.
    EXPECT_EQ(m_editor.GetSelectedEntry(), CDayEditor::NO_ENTRY);
}

TEST_F(DayEditorTest, ANewEditDropsWhatCouldBeRedone) {
    m_editor.AddEntry(8, 0);
    m_editor.AddEntry(9, 0);
    m_editor.Undo();
    // Takes the place of the undone entry of food 9. Two undos then lead back to the start: one
    // for food 10 and one for food 8.
    m_editor.AddEntry(10, 0);
    EXPECT_FALSE(m_editor.CanRedo());
    m_editor.Undo();
    m_editor.Undo();
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_EQ(m_doc.GetMeals(), BreakfastAndLunch().GetMeals());
}

// Undone back to the saved day, the day is unmodified; the saved state is lost once a new
// edit replaces the steps that led to it.
TEST_F(DayEditorTest, TheSavedStateIsUnmodified) {
    m_editor.AddEntry(8, 0);
    m_editor.MarkSaved();
    EXPECT_FALSE(m_doc.IsModified());
    m_editor.AddEntry(9, 0);
    EXPECT_TRUE(m_doc.IsModified());
    m_editor.Undo();
    EXPECT_FALSE(m_doc.IsModified());
    m_editor.Undo();
    // One undo further than the save, the day lacks food 8, which the saved day has, so it counts
    // as modified again.
    EXPECT_TRUE(m_doc.IsModified());
    m_editor.Redo();
    EXPECT_FALSE(m_doc.IsModified());

    // From the saved day this goes back to the start, and the next edit replaces the step that led
    // to the save. The last undo ends at the start again, with no way left to reach the saved day.
    m_editor.Undo();
    m_editor.AddEntry(10, 0);
    m_editor.Undo();
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DayEditorTest, AnEditThatChangesNothingIsNoStep) {
    m_editor.SelectEntry(0);
    // The return value says that there was an entry to work on, not that anything changed: 244
    // grams is the amount it already has.
    EXPECT_TRUE(m_editor.SetSelectedAmount(244));
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DayEditorTest, TheHistoryKeepsTheLatestHundredSteps) {
    // Makes one edit more than the history holds. The amounts start at 1 because 0 would ask for a
    // portion.
    for (size_t k = 0; k <= CDayEditor::HISTORY_LIMIT; ++k)
        m_editor.AddEntry(8, static_cast<uint16_t>(k + 1));
    size_t undone = 0;
    while (m_editor.Undo())
        ++undone;
    EXPECT_EQ(undone, CDayEditor::HISTORY_LIMIT);
    // The two entries of breakfast and the first one added, whose step was pushed out of the
    // history and can no longer be undone.
    EXPECT_EQ(m_doc.GetMeal(0).GetSize(), 3);
    // The saved day lay before the oldest step kept.
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DayEditorTest, EditsInOneStepAreUndoneTogetherEvenWhenTheyFail) {
    // The exception reaches the caller, yet the step is closed and kept. What was done before the
    // throw stays in the day until it is undone.
    EXPECT_THROW(m_editor.EditAsOneStep("Prepare Menu",
                                        [this] {
                                            m_editor.ClearDay();
                                            m_editor.AddEntry(8, 0);
                                            throw std::runtime_error("stopped");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(m_editor.GetUndoName(), "Prepare Menu");
    m_editor.Undo();
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_EQ(m_doc.GetMeals(), BreakfastAndLunch().GetMeals());
    // An edit after the failure gets a step and a name of its own, so the failed group did not
    // stay open and swallow it.
    m_editor.AddEntry(9, 0);
    EXPECT_EQ(m_editor.GetUndoName(), "Eat " + std::string(DisplayName(GetFoodName(9))));
}

TEST_F(DayEditorTest, TheGenerationStatusGoesToItsHandler) {
    // Called before a handler is set, which must do no harm and must not be made up for later: the
    // count below is 1.
    m_editor.ShowGenerationStatus();
    int shown = 0;
    m_editor.SetGenerationStatusHandler([&shown] { ++shown; });
    m_editor.ShowGenerationStatus();
    EXPECT_EQ(shown, 1);
}

// Every change reaches the handler once, with what a window needs to show it; an edit that
// finds nothing to do says nothing, and the edits of one step are told at its end.
TEST_F(DayEditorTest, EveryChangeIsReportedOnce) {
    std::vector<CDayChange> changes;
    m_editor.SetDayChangeHandler(
        [&changes](const CDayChange& change) { changes.push_back(change); });
    const std::string eatMilk = "Eat " + std::string(DisplayName(GetFoodName(0)));
    // Takes exactly one change, compares all its parts and then empties the list, so each call
    // speaks for the edit just before it. The bits of the first argument are the meals whose
    // entries changed, with breakfast as the lowest.
    const auto expect = [&changes](std::bitset<MEAL_COUNT> meals, int meal, int entry,
                                   bool modified, const std::string& undo,
                                   const std::string& redo) {
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], (CDayChange{meals, meal, entry, modified, undo, redo}));
        changes.clear();
    };

    EXPECT_FALSE(m_editor.DeleteSelectedEntry());
    EXPECT_TRUE(changes.empty());
    // Meal and entry are chosen in one call, so the handler hears of it once; no meal bit is set
    // because no entries changed.
    m_editor.SelectMealEntry(2, 0);
    expect(0, 2, 0, false, "", "");
    m_editor.SelectMeal(0);
    expect(0, 0, CDayEditor::NO_ENTRY, false, "", "");
    m_editor.AddEntry(0, 0);
    // Breakfast had two entries, so the added milk has index 2 and is the selected entry.
    expect(0b1, 0, 2, true, eatMilk, "");
    m_editor.Undo();
    expect(0b1, 0, CDayEditor::NO_ENTRY, false, "", eatMilk);
    m_editor.Redo();
    expect(0b1, 0, 2, true, eatMilk, "");
    m_editor.MarkSaved();
    // Saving touches no meal and keeps the selection and the undo name; what it reports is that
    // the day is no longer modified.
    expect(0, 0, 2, false, eatMilk, "");
    m_editor.EditAsOneStep("Prepare Menu", [this] {
        m_editor.ClearDay();
        m_editor.SelectMeal(3);
        m_editor.AddEntry(9, 0);
    });
    // Bits 0 and 2 stand for the cleared breakfast and lunch, bit 3 for the meal that received
    // food 9. Meal 1 was empty before and after, so its bit stays clear.
    expect(0b1101, 3, 0, true, "Prepare Menu", "");
}

// A personal food whose line changes after it was eaten: the totals follow the line as it reads
// now, so deleting the entry leaves nothing behind.
class DayEditorPersonalFoodTest : public testing::Test {
protected:
    // The list is opened by a relative name, so each test runs in a new folder of its own. The old
    // working folder is kept because it belongs to the whole process and later tests rely on it.
    void SetUp() override {
        m_oldDir = fs::current_path();
        m_dir = fs::temp_directory_path() /
                ("mealwise-editor-" + std::to_string(std::random_device()()));
        fs::create_directory(m_dir);
        fs::current_path(m_dir);
        Write("\"Soup\",250,90,3,12,2,4\n");
        ASSERT_TRUE(PersonalFoods().Open("userfood.txt"));
    }
    // The list is shared by the whole program and must be closed for the tests that follow. The
    // working folder is left before it is removed.
    void TearDown() override {
        PersonalFoods().Close();
        fs::current_path(m_oldDir);
        fs::remove_all(m_dir);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // lines are in the file before the caller goes on.
    static void Write(const std::string& lines) {
        std::ofstream("userfood.txt", std::ios::binary | std::ios::trunc) << lines;
    }
    static void Backdate() {
        fs::last_write_time("userfood.txt",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    fs::path m_oldDir;
    fs::path m_dir;
};

TEST_F(DayEditorPersonalFoodTest, TotalsNeverDriftFromTheDay) {
    CPlnDoc doc;
    CDayEditor editor(doc);
    // The first number after the built-in foods is the first personal food, here the soup. The
    // amount 0 takes the portion of 250 grams from its line.
    editor.AddEntry(BUILTIN_FOOD_COUNT, 0);
    EXPECT_EQ(editor.GetDayTotals(), CNutrients(250, 90, 3, 12, 2));
    // The file is rewritten without telling the editor or the list, and the next question must
    // already give the new energy.
    Write("\"Soup\",250,300,3,12,2,4\n");
    EXPECT_EQ(editor.GetDayTotals()[NUTRIENT_ENERGY], 300);
    EXPECT_EQ(editor.GetSelectedEntryTotals()[NUTRIENT_ENERGY], 300);
    // A list old enough to be read once: its kept sums last until its file changes.
    Backdate();
    EXPECT_EQ(editor.GetDayTotals()[NUTRIENT_ENERGY], 300);
    Write("\"Soup\",250,1200,3,12,2,4\n");
    Backdate();
    EXPECT_EQ(editor.GetDayTotals()[NUTRIENT_ENERGY], 1200);
    EXPECT_EQ(editor.GetCurrentMealTotals()[NUTRIENT_ENERGY], 1200);
    // Sums kept by adding and subtracting would go wrong here: the entry came in at 90 and would
    // go out at 1200.
    editor.DeleteSelectedEntry();
    EXPECT_EQ(editor.GetDayTotals(), CNutrients());
    EXPECT_EQ(editor.GetCurrentMealTotals(), CNutrients());
    EXPECT_EQ(editor.GetUndoName(), "Delete Soup");
}

// The detail sums are kept per meal as the nutrients are: they follow a personal line's new value
// and a day changed past the editor, and add up exactly as the day's own sums do.
TEST_F(DayEditorPersonalFoodTest, DetailSumsAreKeptAndFollowTheDay) {
    CPlnDoc doc = BreakfastAndLunch();
    CDayEditor editor(doc);
    // Goes to breakfast, the current meal, so milk, egg and soup are summed together.
    editor.AddEntry(BUILTIN_FOOD_COUNT, 0);
    Backdate();
    const auto fiber = [](const CDetailTotals& totals) { return totals.Get(DETAIL_FIBER); };
    EXPECT_EQ(fiber(editor.GetDayDetails()), fiber(GetDayDetails(doc)));
    EXPECT_EQ(fiber(editor.GetMealDetails(0)), fiber(GetMealDetails(doc.GetMeal(0))));
    // The line of the soup says nothing about fiber, so it counts as one unknown and not as 0
    // grams. Milk and egg add no unknown; with fiber_g in the line the count drops to 0.
    EXPECT_EQ(editor.GetMealDetails(0).GetUnknownCount(DETAIL_FIBER), 1);

    Write("\"Soup\",250,90,3,12,2,4,fiber_g=3\n");
    Backdate();
    EXPECT_EQ(editor.GetMealDetails(0).GetUnknownCount(DETAIL_FIBER), 0);
    EXPECT_EQ(fiber(editor.GetDayDetails()), fiber(GetDayDetails(doc)));

    // Doubles the 170 grams of rice in place. Lunch is asked on its own first, then the day, so
    // both kinds of sum must notice the change.
    doc.GetMeal(2).GetAt(0).m_nGrams = 340;
    EXPECT_EQ(fiber(editor.GetMealDetails(2)), fiber(GetMealDetails(doc.GetMeal(2))));
    EXPECT_EQ(fiber(editor.GetDayDetails()), fiber(GetDayDetails(doc)));
    for (int d = 0; d < DETAIL_COUNT; ++d)
        EXPECT_EQ(editor.GetDayDetails().Get(d), GetDayDetails(doc).Get(d)) << d;
}

} // namespace
