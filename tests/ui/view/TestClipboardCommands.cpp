// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "core/MealClipboard.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"

#include <QSignalSpy>

// Checks the copy, cut, paste and clear commands of a day window, and which commands the view
// answers at all. A test opens a window on a sample day, sends command ids straight to the view,
// and then compares the document, the list on screen and the editor's running totals with each
// other. The meal clipboard is one for the whole program: windows exchange meals through it, and
// init() has to empty it between tests, along with recorded messages. The selected meal decides
// what a command works on, the selected line where a paste goes.
class TestClipboardCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void PasteGoesAfterTheSelectedLineOrToTheTop();
    void CutEmptiesTheMealAndPasteRestoresIt();
    void ADayReceivesCopiesFromAnother();
    void ClearEmptiesOneMeal();
    void EmptyMealsAndAnEmptyClipboardAreReported();
    void CommandsTheViewAnswers_data();
    void CommandsTheViewAnswers();
};

namespace {

// Food number and grams. In these amounts the milk adds 149 Cal and the egg 77, the numbers that
// the paste test counts with.
const CFood MILK(0, 244);
const CFood EGG(46, 50);
const CFood RICE(300, 170);
const CFood WINE(642, 100);

// Breakfast milk and an egg, lunch rice and wine, dinner an egg.
CPlnDoc SampleDay() {
    // Meals 1 and 3 stay empty; the test of empty meals relies on meal 1.
    CPlnDoc day;
    day.GetMeal(0) = MealOf({MILK, EGG});
    day.GetMeal(2) = MealOf({RICE, WINE});
    day.GetMeal(4) = MealOf({EGG});
    return day;
}

// The view learns of it through the combo box's change signal, which does not come when the meal
// is already the current one.
void SelectMeal(const CDayWindow& day, int meal) {
    day.MealCombo()->setCurrentIndex(meal);
}

} // namespace

void TestClipboardCommands::init() {
    // An empty text leaves no personal list, so just the built-in foods are known here.
    UsePersonalFoods(QByteArray());
    MealClipboard().DeleteAll();
    CMessageBox::TakeShownTexts();
}

void TestClipboardCommands::PasteGoesAfterTheSelectedLineOrToTheTop() {
    CDayWindow day(SampleDay());
    const int32_t energy = day.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY];
    QVERIFY(day.view.IsCommandEnabled(ID_EDIT_COPY));
    QVERIFY(!day.view.IsCommandEnabled(ID_EDIT_PASTE));
    day.view.OnCommand(ID_EDIT_COPY);
    QVERIFY(!day.doc.IsModified());
    QCOMPARE(MealClipboard(), MealOf({MILK, EGG}));
    QVERIFY(day.view.IsCommandEnabled(ID_EDIT_PASTE));

    SelectMeal(day, 2);
    // The spy starts after the copy, so it counts the paste alone: two entries go in, but only one
    // change is reported.
    QSignalSpy modified(&day.edited, &CEditedDay::dayChanged);
    day.view.OnCommand(ID_EDIT_PASTE);
    // No line is selected after changing the meal, so the entries go to the top, in the order they
    // were copied.
    QCOMPARE(day.doc.GetMeal(2), MealOf({MILK, EGG, RICE, WINE}));
    QCOMPARE(day.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY], energy + 149 + 77);
    QCOMPARE(Lines(day.MealList()), (QStringList{NameOf(0), NameOf(46), NameOf(300), NameOf(642)}));
    // The paste leaves no line selected and the amount field blank, and gives the focus to the
    // button for eating.
    QCOMPARE(day.MealList()->GetSelectedLine(), -1);
    QCOMPARE(day.AmountEdit()->text(), QString());
    QCOMPARE(day.view.focusWidget(), day.Find<QWidget>("eatButton"));
    QVERIFY(day.doc.IsModified());
    QCOMPARE(modified.size(), 1);

    // Pasted twice, the entries are there twice and count twice.
    ClickLine(day.MealList(), 2);
    day.view.OnCommand(ID_EDIT_PASTE);
    QCOMPARE(day.doc.GetMeal(2), MealOf({MILK, EGG, RICE, MILK, EGG, WINE}));
    QCOMPARE(day.view.GetEditor().GetMealTotals(2), day.doc.GetMeal(2).GetNutrients());
    QCOMPARE(day.view.GetEditor().GetDayTotals(), day.doc.GetDayNutrients());
    QCOMPARE(day.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY], energy + 2 * (149 + 77));
    // Pasting does not use the clipboard up.
    QCOMPARE(MealClipboard(), MealOf({MILK, EGG}));
}

void TestClipboardCommands::CutEmptiesTheMealAndPasteRestoresIt() {
    CDayWindow day(SampleDay());
    const CNutrients before = day.view.GetEditor().GetDayTotals();
    const CNutrients lunch = day.view.GetEditor().GetMealTotals(2);
    SelectMeal(day, 2);
    // A line is selected first so that the cut has a current food to clear: the stored energy
    // falls back to -1 and the Food column of the panel goes blank.
    ClickLine(day.MealList(), 0);
    day.view.OnCommand(ID_EDIT_CUT);
    QVERIFY(day.doc.GetMeal(2).IsEmpty());
    QCOMPARE(day.MealList()->GetLineCount(), 0);
    QCOMPARE(day.view.GetEditor().GetMealTotals(2), CNutrients());
    CNutrients shrunk = before;
    shrunk -= lunch;
    QCOMPARE(day.view.GetEditor().GetDayTotals(), shrunk);
    QCOMPARE(ProgramState().GetCurrentEnergy(), -1);
    QVERIFY(FoodColumnTexts(day.view).isEmpty());
    QVERIFY(day.doc.IsModified());
    // An emptied meal offers nothing more to copy, cut or clear.
    for (int command : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR})
        QVERIFY(!day.view.IsCommandEnabled(command));

    day.view.OnCommand(ID_EDIT_PASTE);
    QCOMPARE(day.doc.GetMeal(2), MealOf({RICE, WINE}));
    QCOMPARE(day.view.GetEditor().GetDayTotals(), before);
}

// The second day gets entries of its own: deleting them there leaves the first day alone.
void TestClipboardCommands::ADayReceivesCopiesFromAnother() {
    CDayWindow first(SampleDay());
    CDayWindow second;
    // Breakfast, dinner and breakfast again are copied in turn. Each copy replaces the one before,
    // so only milk and egg arrive in the second day.
    first.view.OnCommand(ID_EDIT_COPY);
    SelectMeal(first, 4);
    first.view.OnCommand(ID_EDIT_COPY);
    QCOMPARE(MealClipboard(), MealOf({EGG}));
    SelectMeal(first, 0);
    first.view.OnCommand(ID_EDIT_COPY);

    QVERIFY(second.view.IsCommandEnabled(ID_EDIT_PASTE));
    second.view.OnCommand(ID_EDIT_PASTE);
    QCOMPARE(second.doc.GetMeal(0), MealOf({MILK, EGG}));
    QCOMPARE(second.view.GetEditor().GetDayTotals(), first.view.GetEditor().GetMealTotals(0));
    ClickLine(second.MealList(), 0);
    second.Click("deleteButton");
    ClickLine(second.MealList(), 0);
    TypeAmountAndApply(second, QStringLiteral("10"));
    QCOMPARE(second.doc.GetMeal(0), MealOf({CFood(46, 10)}));
    QCOMPARE(first.doc.GetMeal(0), MealOf({MILK, EGG}));
    QCOMPARE(MealClipboard(), MealOf({MILK, EGG}));
    QVERIFY(!first.doc.IsModified());
}

void TestClipboardCommands::ClearEmptiesOneMeal() {
    CPlnDoc day = SampleDay();
    // The egg is now in all three filled meals, so a clear that went by food instead of by meal
    // would show in breakfast or dinner.
    day.GetMeal(2).Add(EGG);
    CDayWindow window(day);
    const CNutrients breakfast = window.view.GetEditor().GetMealTotals(0);
    const CNutrients dinner = window.view.GetEditor().GetMealTotals(4);
    SelectMeal(window, 2);
    QVERIFY(window.view.IsCommandEnabled(ID_EDIT_CLEAR));
    window.view.OnCommand(ID_EDIT_CLEAR);
    QVERIFY(window.doc.GetMeal(2).IsEmpty());
    QCOMPARE(window.doc.GetMeal(0), MealOf({MILK, EGG}));
    QCOMPARE(window.doc.GetMeal(4), MealOf({EGG}));
    CNutrients rest = breakfast;
    rest += dinner;
    QCOMPARE(window.view.GetEditor().GetDayTotals(), rest);
    QVERIFY(window.doc.IsModified());
    // Unlike a cut, clearing does not put the entries on the clipboard.
    QVERIFY(MealClipboard().IsEmpty());
    QVERIFY(!window.view.IsCommandEnabled(ID_EDIT_CLEAR));
}

// The commands are disabled then; when one arrives all the same, it says why and changes
// nothing.
void TestClipboardCommands::EmptyMealsAndAnEmptyClipboardAreReported() {
    CDayWindow day(SampleDay());
    SelectMeal(day, 1);
    for (int command : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR}) {
        // One answer is set for each message, so it has to be renewed on every pass before the
        // command is sent.
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        day.view.OnCommand(command);
        QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{QStringLiteral("Meal is empty!")});
    }
    QVERIFY(MealClipboard().IsEmpty());
    QVERIFY(!day.doc.IsModified());

    // The focus starts elsewhere, so that finding it on the button afterwards shows that the
    // command moved it.
    day.AmountEdit()->setFocus();
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    day.view.OnCommand(ID_EDIT_PASTE);
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Clipboard is empty! Nothing to paste.")});
    QCOMPARE(QApplication::focusWidget(), day.Find<QWidget>("eatButton"));
    QVERIFY(day.doc.GetMeal(1).IsEmpty());
    QVERIFY(!day.doc.IsModified());
}

void TestClipboardCommands::CommandsTheViewAnswers_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("answered");
    // The view claims these commands as its own and reports them enabled, yet carrying one out
    // changes nothing.
    for (int inert : {32953, 32785, 32786, 32780, 32790})
        QTest::addRow("%d does nothing", inert) << inert << true;
    for (int other : {int{ID_MOUSE_OPTION}, int{ID_FILE_NEW}, int{ID_FILE_SAVE},
                      int{ID_WINDOW_CASCADE}, int{ID_APP_EXIT}})
        QTest::addRow("%d is left to others", other) << other << false;
}

void TestClipboardCommands::CommandsTheViewAnswers() {
    QFETCH(int, command);
    QFETCH(bool, answered);
    CDayWindow day(SampleDay());
    QCOMPARE(day.view.HasCommand(command), answered);
    // For a command left to others, not being claimed is all there is to check; it is not sent to
    // the view.
    if (!answered)
        return;
    QVERIFY(day.view.IsCommandEnabled(command));
    const QStringList foods = Lines(day.FoodList());
    day.view.OnCommand(command);
    // The comparison is with a newly made sample day, as the window's own document is the one that
    // might have changed.
    QCOMPARE(day.doc.GetMeals(), SampleDay().GetMeals());
    QCOMPARE(Lines(day.FoodList()), foods);
    QVERIFY(!day.doc.IsModified());
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

MEALWISE_VIEW_TEST_MAIN(TestClipboardCommands)
#include "TestClipboardCommands.moc"
