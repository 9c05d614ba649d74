// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "core/DayFile.h"
#include "core/MealClipboard.h"
#include "core/Random.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <vector>

namespace {

using CMeals = std::array<CMeal, MEAL_COUNT>;

// Drives the running program with clicks, keys and menu commands to check undo and redo of a day's
// meals. Helpers look up the active day window afresh on each call, send input to its controls and
// read the meals from its document. The tests compare those meals, the action texts and the
// modified mark after going back and forth through the steps, and one also compares saved files.
// Message boxes are checked in cleanup, so an unexpected question fails the test that raised it.
CChildFrame& ActiveDay() {
    return *Frame().GetActiveDayWindow();
}

// Searches the view of whichever day window is active now and returns null if no child has that
// name and type, so the names must match the view's object names.
template <typename T> T* Control(const char* name) {
    return ActiveDay().GetView().findChild<T*>(QString::fromLatin1(name));
}

// Scrolls first so that the line's rectangle lies inside the viewport, where the click is sent.
// With twice set, a double click follows the single one at the same point.
void ClickLine(CFoodListBox* list, int line, bool twice = false) {
    list->ScrollToLine(line);
    const QPoint centre = list->GetLineRect(line).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// A key pressed where the keyboard focus is, as a person presses it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The reference is to the live document and changes with the next edit; a test that needs an
// earlier state has to copy it.
const CMeals& Meals() {
    return ActiveDay().GetDocument().GetMeals();
}

} // namespace

class TestUndoRedo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ARecordedDayIsUndoneToEmptyAndRedoneToTheSameFile();
    void UndoingBackToTheSavedDayLeavesNothingToSave();
    void UndoAndRedoNameTheirStep();
};

void TestUndoRedo::init() {
    ResetProfile("[Options]\nWiz calories=1600\n");
    // The clipboard does not belong to a day window, so meals left from an earlier test would
    // still be there.
    MealClipboard().DeleteAll();
    App().InitInstance({});
    // Press sends keys to the focus widget, which is null while no window of the program is
    // active, so the test waits here.
    QTRY_COMPARE(QApplication::activeWindow(), &Frame());
}

void TestUndoRedo::cleanup() {
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
    for (CChildFrame* child : Frame().GetDayWindows())
        child->CloseConfirmed();
    DeleteClosedWindows();
}

// Every kind of step, made with the mouse and the keys, each undone with Ctrl+Z back to the
// empty day and made again with Ctrl+Y; the file saved after redoing has the same bytes.
void TestUndoRedo::ARecordedDayIsUndoneToEmptyAndRedoneToTheSameFile() {
    auto* foods = Control<CFoodListBox>("foodList");
    auto* meals = Control<CFoodListBox>("mealList");
    auto* amount = Control<QLineEdit>("amountEdit");
    // The first element is the empty day, and days[k] is the day after step k. The lambda below
    // copies the meals, which keeps these states apart from later edits.
    std::vector<CMeals> days{Meals()};
    const auto step = [&days] { days.push_back(Meals()); };

    ClickLine(foods, 0, true); // eat milk
    step();
    ClickLine(foods, 8);
    QTest::mouseClick(Control<QAbstractButton>("eatButton"), Qt::LeftButton);
    step();
    ClickLine(meals, 0);
    // Selecting all makes the typed text replace the old amount instead of being added to it.
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("1.5"));
    Press(Qt::Key_Return);
    // One cup of milk is 244 g, so 1.5 cups are 366 g.
    QCOMPARE(Meals()[0].GetAt(0), CFood(0, 366));
    step();
    ClickLine(meals, 1);
    Press(Qt::Key_Delete);
    step();
    // Also fills the clipboard for the three pastes that follow.
    Press(Qt::Key_X, Qt::ControlModifier); // cut breakfast
    step();
    // Choosing another meal is no step: the undo loop below makes no allowance for it and still
    // ends with undo disabled.
    Control<QComboBox>("mealCombo")->setCurrentIndex(2);
    Press(Qt::Key_V, Qt::ControlModifier);
    step();
    Press(Qt::Key_V, Qt::ControlModifier);
    step();
    Trigger(ID_EDIT_CLEAR);
    step();
    Press(Qt::Key_V, Qt::ControlModifier);
    step();
    // A fixed seed makes the prepared menu the same on each run. Redo must bring back that very
    // menu, since the saved bytes are compared later.
    ProgramRandom().Seed(99);
    Trigger(ID_PREPARE_MENU);
    step();
    QVERIFY(ActiveDay().GetDocument().GetEntryCount() > 5);

    const QString path = TestPath(QStringLiteral("undone.mw4"));
    // Has to be set before the save is triggered, because a day not yet saved asks for a file
    // name.
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_SAVE);
    const QByteArray saved = ReadTestFile(path);
    QVERIFY(!saved.isEmpty());

    // The keys reach the day even while the amount field has the focus.
    amount->setFocus();
    // Ten steps give eleven states, so k runs from 10 down to 1. The meals are checked before each
    // undo, and days[0] after the last one.
    for (size_t k = days.size() - 1; k > 0; --k) {
        QVERIFY(Meals() == days[k]);
        QVERIFY(Action(ID_EDIT_UNDO)->isEnabled());
        Press(Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(Meals() == days[0]);
    QCOMPARE(ActiveDay().GetDocument().GetEntryCount(), 0);
    QVERIFY(!Action(ID_EDIT_UNDO)->isEnabled());
    QCOMPARE(Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo"));
    // Modified means different from the saved day, so even an empty day counts as modified here.
    QVERIFY(ActiveDay().isWindowModified());
    QCOMPARE(Control<CFoodListBox>("mealList")->GetLineCount(), 0);

    // Both redo shortcuts are exercised: odd steps use Ctrl+Y and even ones Ctrl+Shift+Z.
    for (size_t k = 1; k < days.size(); ++k) {
        Press(k % 2 ? Qt::Key_Y : Qt::Key_Z,
              k % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Meals() == days[k]);
    }
    QVERIFY(!Action(ID_EDIT_REDO)->isEnabled());
    // Redoing the last step reaches the saved state again, which clears the mark without a save.
    QVERIFY(!ActiveDay().isWindowModified());
    Trigger(ID_FILE_SAVE);
    QCOMPARE(ReadTestFile(path), saved);
}

// Undone to the day as saved, the day is not modified, and closing asks nothing.
void TestUndoRedo::UndoingBackToTheSavedDayLeavesNothingToSave() {
    ClickLine(Control<CFoodListBox>("foodList"), 0, true);
    const QString path = TestPath(QStringLiteral("saved.mw4"));
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_SAVE);
    ClickLine(Control<CFoodListBox>("foodList"), 1, true);
    QVERIFY(ActiveDay().isWindowModified());
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - saved.mw4*"));
    Trigger(ID_EDIT_UNDO);
    QVERIFY(!ActiveDay().isWindowModified());
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - saved.mw4"));
    // This goes back past the saved day, which is a change as well; the redo after it returns to
    // the saved state.
    Trigger(ID_EDIT_UNDO);
    QVERIFY(ActiveDay().isWindowModified());
    Trigger(ID_EDIT_REDO);
    QVERIFY(!ActiveDay().isWindowModified());
    // No answer is queued for a question, and cleanup would fail on any message shown.
    Trigger(ID_FILE_CLOSE);
    QVERIFY(Frame().GetDayWindows().isEmpty());
}

void TestUndoRedo::UndoAndRedoNameTheirStep() {
    QVERIFY(!Action(ID_EDIT_UNDO)->isEnabled());
    QVERIFY(!Action(ID_EDIT_REDO)->isEnabled());
    QCOMPARE(Action(ID_EDIT_REDO)->text(), QStringLiteral("&Redo"));
    QCOMPARE(Action(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Undo the last action"));
    ClickLine(Control<CFoodListBox>("foodList"), 0, true);
    ClickLine(Control<CFoodListBox>("mealList"), 0);
    QTest::mouseClick(Control<QAbstractButton>("deleteButton"), Qt::LeftButton);
    QVERIFY(Action(ID_EDIT_UNDO)->isEnabled());
    // The text names the entry as well as the kind of step.
    QCOMPARE(Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Delete Milk [1 cup]"));

    Trigger(ID_EDIT_UNDO);
    // Undo brings back the entry and its selection, shown at once.
    QCOMPARE(Control<CFoodListBox>("mealList")->GetSelectedLine(), 0);
    QCOMPARE(Control<QLineEdit>("amountEdit")->text(), QStringLiteral("244g"));
    QCOMPARE(Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Eat Milk [1 cup]"));
    QCOMPARE(Action(ID_EDIT_REDO)->text(), QStringLiteral("&Redo Delete Milk [1 cup]"));
    Press(Qt::Key_C, Qt::ControlModifier);
    // A new step replaces the undone delete, so after the next undo the redo text names the paste.
    Press(Qt::Key_V, Qt::ControlModifier);
    Trigger(ID_EDIT_UNDO);
    QCOMPARE(Action(ID_EDIT_REDO)->text(), QStringLiteral("&Redo Paste Meal"));
    // Copy was no step: one more undo takes back the eating.
    Trigger(ID_EDIT_UNDO);
    QVERIFY(!Action(ID_EDIT_UNDO)->isEnabled());

    // An edit of another day window has its own history.
    Trigger(ID_FILE_NEW);
    QVERIFY(!Action(ID_EDIT_UNDO)->isEnabled());
    // The telling check: the first window still has steps to redo, and they must not show here.
    QVERIFY(!Action(ID_EDIT_REDO)->isEnabled());
}

MEALWISE_SHELL_TEST_MAIN(TestUndoRedo)
#include "TestUndoRedo.moc"
