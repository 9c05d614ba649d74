// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"

#include <QDateTime>
#include <QScrollBar>
#include <QSignalSpy>

// Works a day window through clicks, menus and keys and checks that the document, meal list,
// amount field, nutrient columns and totals agree after each edit. A test typically fills a
// CPlnDoc, opens a CDayWindow on it, selects a line, acts, and compares the result with sums built
// from GetFoodNutrients. The personal food file and ProgramState() lie outside the window, so
// init() resets the file before each test, and mouse options are set after the window is built.
// Answers to popup menus must be arranged before the click that opens them. Meals count from 0,
// with breakfast at 0 and lunch at 2.
class TestMealEditing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void EatingAddsOnePortion();
    void SelectingAnEntryShowsItsAmount_data();
    void SelectingAnEntryShowsItsAmount();
    void ClickBelowTheLastLineKeepsTheSelection();
    void TypedAmountsAreRead_data();
    void TypedAmountsAreRead();
    void RefusedAmountsChangeNothing_data();
    void RefusedAmountsChangeNothing();
    void QuickAmountMenusSetTheGrams_data();
    void QuickAmountMenusSetTheGrams();
    void QuickAmountsNeedAnOptionAndAnEntry();
    void DeletingAnEntryTakesItOutOfTheTotals();
    void TotalsFollowAChangedPersonalFood();
    void MealListsFollowTheDayAndThePersonalList();
    void DeletingKeepsTheMealListWhereItWasScrolled();
    void ADayIsRecordedWithTheKeyboardAlone();
};

namespace {

// Breakfast: a cup of milk and an egg; lunch: a cup of stewed rice.
CPlnDoc BreakfastAndLunch() {
    // CFood takes a food number and its grams. Meal 1 stays empty, so an edit landing in the wrong
    // meal shows up.
    CPlnDoc day;
    day.GetMeal(0).Add(CFood(0, 244));
    day.GetMeal(0).Add(CFood(46, 50));
    day.GetMeal(2).Add(CFood(300, 170));
    return day;
}

// A place on the view's own surface, below the Delete button, where no control lies.
QPoint Surface(const CDayWindow& day) {
    // geometry() is relative to the button's parent, so the point suits a click on day.view as
    // long as the button is a direct child of the view.
    const QRect button = day.Find<QWidget>("deleteButton")->geometry();
    return {button.center().x(), button.bottom() + 30};
}

} // namespace

// Every day window reads the quick-amount options afresh: left portions, right ounces.
void TestMealEditing::init() {
    // QtTest calls init() before each test function and each data row, so foods written by one
    // test do not reach the next.
    UsePersonalFoods(QByteArray());
}

void TestMealEditing::EatingAddsOnePortion() {
    CDayWindow day;
    // Both spies must exist before the first click, since a QSignalSpy records only what is
    // emitted after its creation.
    QSignalSpy modified(&day.edited, &CEditedDay::dayChanged);
    QSignalSpy messages(&day.view, &CPlnView::frameMessage);
    QVERIFY(!day.view.IsCommandEnabled(ID_EDIT_COPY));
    QVERIFY(!day.view.IsCommandEnabled(ID_FIND_LOWEST));

    ClickLine(day.FoodList(), 0, true);
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, 244)}));
    QCOMPARE(Lines(day.MealList()), QStringList{QStringLiteral("0;Milk [1 cup]")});
    QCOMPARE(day.MealList()->GetSelectedLine(), 0);
    QCOMPARE(day.AmountEdit()->text(), QStringLiteral("244g"));
    // The food column has no cell for weight: it starts with energy and ends with the portion
    // label, whereas Values() below takes the 244 g as well.
    QCOMPARE(FoodColumnTexts(day.view),
             (QStringList{QStringLiteral("149"), QStringLiteral("8"), QStringLiteral("11"),
                          QStringLiteral("8"), QStringLiteral("1 unit ")}));
    const CNutrients milk = Values(244, 149, 8, 11, 8);
    QCOMPARE(day.view.GetEditor().GetMealTotals(0), milk);
    QCOMPARE(day.view.GetEditor().GetDayTotals(), milk);
    QVERIFY(day.doc.IsModified());
    // One eaten food is one change, even though list, field, columns and totals are all updated.
    QCOMPARE(modified.size(), 1);
    QCOMPARE(ProgramState().GetCurrentEnergy(), 149);
    QCOMPARE(messages.last().at(0).toInt(), int{ID_CALORIC_EQUIVALENCE_MESSAGE});
    // Eating from the list leaves the focus there, so the next food can be picked straight away.
    QCOMPARE(QApplication::focusWidget(), day.FoodList());
    QVERIFY(day.view.IsCommandEnabled(ID_EDIT_COPY));
    QVERIFY(day.view.IsCommandEnabled(ID_FIND_LOWEST));
    QVERIFY(day.view.IsCommandEnabled(ID_FOOD_PYRAMID));

    // I Eat adds the food selected in the food list as the next line.
    ClickLine(day.FoodList(), 8);
    day.Click("eatButton");
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, 244), CFood(8, 30)}));
    QCOMPARE(day.MealList()->GetSelectedLine(), 1);
    QCOMPARE(day.AmountEdit()->text(), QStringLiteral("30g"));
    CNutrients both = milk;
    // Zero grams stands for one standard portion; the sum must match the 30 g entry just added.
    both += GetFoodNutrients(8, 0);
    QCOMPARE(day.view.GetEditor().GetDayTotals(), both);
    QCOMPARE(QApplication::focusWidget(), day.Find<QWidget>("eatButton"));
}

void TestMealEditing::SelectingAnEntryShowsItsAmount_data() {
    QTest::addColumn<int>("grams");
    QTest::addColumn<QString>("label");
    // The portion is 244 g, so 244 / 244 gives 1.0.
    QTest::newRow("one cup") << 244 << QStringLiteral("1.0 units");
    // 5 / 244 is about 0.02, shown as ".0" without a leading zero, unlike the "0.5 units" of half
    // a cup.
    QTest::newRow("a trace") << 5 << QStringLiteral(".0 units");
    // 2440 / 244 is 10, and at that size the decimal place is gone.
    QTest::newRow("ten cups") << 2440 << QStringLiteral("10 units");
}

void TestMealEditing::SelectingAnEntryShowsItsAmount() {
    QFETCH(int, grams);
    QFETCH(QString, label);
    CPlnDoc milk;
    milk.GetMeal(0).Add(CFood(0, static_cast<uint16_t>(grams)));
    CDayWindow day(milk);
    // Opening a day selects no entry, so the food column starts out empty.
    QVERIFY(FoodColumnTexts(day.view).isEmpty());
    ClickLine(day.MealList(), 0);
    QCOMPARE(day.AmountEdit()->text(), QString::number(grams) + QLatin1Char('g'));
    const CNutrients entry = GetFoodNutrients(0, static_cast<uint16_t>(grams));
    QCOMPARE(day.view.GetEditor().GetSelectedEntryTotals(), entry);
    QCOMPARE(FoodColumnTexts(day.view).last(), label);
    // The selected entry's energy is also published through ProgramState(), outside the view.
    QCOMPARE(ProgramState().GetCurrentEnergy(), entry[NUTRIENT_ENERGY]);
    // Selecting fills the field and the columns but must not count as an edit.
    QVERIFY(!day.doc.IsModified());
}

// The Food column, the amount field and Amt. OK keep acting on the entry still selected.
void TestMealEditing::ClickBelowTheLastLineKeepsTheSelection() {
    CPlnDoc milk;
    milk.GetMeal(0).Add(CFood(0, 244));
    CDayWindow day(milk);
    // bottomLeft() is the last row of the viewport; the offset moves the point 4 pixels inside. A
    // single entry leaves this place blank.
    const QPoint belowLast = day.MealList()->viewport()->rect().bottomLeft() + QPoint(4, -4);
    QTest::mouseClick(day.MealList()->viewport(), Qt::LeftButton, {}, belowLast);
    // With nothing selected before, a click on the blank part selects nothing either.
    QCOMPARE(day.MealList()->GetSelectedLine(), -1);
    QVERIFY(FoodColumnTexts(day.view).isEmpty());

    ClickLine(day.MealList(), 0);
    const QStringList shown = FoodColumnTexts(day.view);
    QTest::mouseClick(day.MealList()->viewport(), Qt::LeftButton, {}, belowLast);
    QCOMPARE(day.MealList()->GetSelectedLine(), 0);
    QCOMPARE(FoodColumnTexts(day.view), shown);
    TypeAmountAndApply(day, QStringLiteral("122"));
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, 122)}));
}

void TestMealEditing::TypedAmountsAreRead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("grams");
    QTest::addColumn<QString>("label");
    // A bare whole number means grams, so 122 is half of the 244 g cup and not 122 cups.
    QTest::newRow("half a cup") << QStringLiteral("122") << 122 << QStringLiteral("0.5 units");
    // Spaces in front and the field's own "g" are accepted, so its text can be edited in place. 61
    // / 244 is 0.25, shown rounded as 0.3.
    QTest::newRow("unit kept") << QStringLiteral(" 61g") << 61 << QStringLiteral("0.3 units");
    // Portions and ounces of the cup of milk.
    QTest::newRow("portions") << QStringLiteral("1.5") << 366 << QStringLiteral("1.5 units");
    // An ounce is about 28.35 g: three make 85.05, stored as 85, and 85 / 244 is shown as 0.3.
    QTest::newRow("ounces") << QStringLiteral("3oz") << 85 << QStringLiteral("0.3 units");
    QTest::newRow("ounces apart") << QStringLiteral("3 oz") << 85 << QStringLiteral("0.3 units");
    QTest::newRow("grams") << QStringLiteral("150g") << 150 << QStringLiteral("0.6 units");
    QTest::newRow("plain grams") << QStringLiteral("150") << 150 << QStringLiteral("0.6 units");
    QTest::newRow("half") << QStringLiteral("1/2") << 122 << QStringLiteral("0.5 units");
    // A fraction without a unit counts portions: .5 * 244 is 122 g, the same as "1/2" above.
    QTest::newRow("point five") << QStringLiteral(".5") << 122 << QStringLiteral("0.5 units");
    QTest::newRow("units") << QStringLiteral("2 units") << 488 << QStringLiteral("2.0 units");
    // The forms that were misread before: the portion's word, a decimal comma, a whole number
    // with a fraction, millilitres of a cup.
    QTest::newRow("cups") << QStringLiteral("2 cups") << 488 << QStringLiteral("2.0 units");
    // The comma acts as a decimal point: 1.5 * 244 is 366 g.
    QTest::newRow("comma") << QStringLiteral("1,5") << 366 << QStringLiteral("1.5 units");
    QTest::newRow("and a half") << QStringLiteral("1 1/2") << 366 << QStringLiteral("1.5 units");
    // 250 ml is slightly more than a cup, hence more than 244 g; 257 / 244 is about 1.05, shown as
    // 1.1.
    QTest::newRow("millilitres") << QStringLiteral("250 ml") << 257 << QStringLiteral("1.1 units");
}

void TestMealEditing::TypedAmountsAreRead() {
    QFETCH(QString, typed);
    QFETCH(int, grams);
    QFETCH(QString, label);
    CDayWindow day(BreakfastAndLunch());
    // The egg and the rice are not edited; their nutrients complete the expected sums for the meal
    // and the day.
    const CNutrients egg = GetFoodNutrients(46, 50);
    const CNutrients rice = GetFoodNutrients(300, 170);
    ClickLine(day.MealList(), 0);
    TypeAmountAndApply(day, typed);

    const auto amount = static_cast<uint16_t>(grams);
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, amount), CFood(46, 50)}));
    QCOMPARE(day.AmountEdit()->text(), QString::number(grams) + QLatin1Char('g'));
    const CNutrients milk = GetFoodNutrients(0, amount);
    QCOMPARE(day.view.GetEditor().GetSelectedEntryTotals(), milk);
    // The sums are built up from the entries, milk plus egg for breakfast and rice on top for the
    // day, so a total that kept part of the old 244 g would differ.
    CNutrients breakfast = milk;
    breakfast += egg;
    QCOMPARE(day.view.GetEditor().GetMealTotals(0), breakfast);
    CNutrients total = breakfast;
    total += rice;
    QCOMPARE(day.view.GetEditor().GetDayTotals(), total);
    QCOMPARE(FoodColumnTexts(day.view).last(), label);
    QCOMPARE(ProgramState().GetCurrentEnergy(), milk[NUTRIENT_ENERGY]);
    // The line names the standard portion and not the amount, so it reads the same after the edit.
    QCOMPARE(day.MealList()->GetLineText(0), QStringLiteral("0;Milk [1 cup]"));
    QVERIFY(day.doc.IsModified());
}

// What cannot be read, or comes to less than a gram or more than 10000 g, leaves the day, the
// field's text and the undo history as they were, and the status bar says what is accepted.
void TestMealEditing::RefusedAmountsChangeNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // Read as plain grams, 12345 is over the limit by itself.
    QTest::newRow("five digits") << QStringLiteral("12345") << QStringLiteral("more than 10000 g");
    // The limit applies to the resulting weight: 45.5 * 244 is 11102 g, although the typed number
    // is small.
    QTest::newRow("too many portions")
        << QStringLiteral("45.5") << QStringLiteral("more than 10000 g");
    // Zero can be read, so it is refused for its weight and gets another reason than the
    // unreadable texts below.
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("less than 1 g");
    QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("cannot be read");
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("cannot be read");
    QTest::newRow("empty") << QString() << QStringLiteral("cannot be read");
    // Milk is measured in cups; a word that is not its portion is refused, while "2 cups" is read.
    QTest::newRow("other word") << QStringLiteral("2 slices") << QStringLiteral("cannot be read");
}

void TestMealEditing::RefusedAmountsChangeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    CDayWindow day(BreakfastAndLunch());
    ClickLine(day.MealList(), 0);
    // Created after the line is selected, so the count of 1 below covers only what the refused
    // amount reports.
    QSignalSpy status(&day.view, &CPlnView::statusText);
    TypeAmountAndApply(day, typed);

    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, 244), CFood(46, 50)}));
    QCOMPARE(day.AmountEdit()->text(), typed);
    QVERIFY(!day.doc.IsModified());
    QVERIFY(!day.view.GetEditor().CanUndo());
    QCOMPARE(day.MealList()->GetSelectedLine(), 0);
    QCOMPARE(status.count(), 1);
    const QString text = status.first().first().toString();
    // The message must give the reason and also an example of a form that works, "2 cups".
    QVERIFY2(text.contains(reason) && text.contains(QStringLiteral("2 cups")), qPrintable(text));
}

void TestMealEditing::QuickAmountMenusSetTheGrams_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("food");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("grams");
    // Option 1 multiplies the portion and drops the fraction of a gram: .1 * 244 is 24.4, stored
    // as 24, and .33 * 244 is 80.52, stored as 80.
    QTest::newRow(".1 cup") << 1 << 0 << QStringLiteral(".1") << 24;
    QTest::newRow(".25 cup") << 1 << 0 << QStringLiteral(".25") << 61;
    QTest::newRow(".33 cup") << 1 << 0 << QStringLiteral(".33") << 80;
    QTest::newRow(".75 cup") << 1 << 0 << QStringLiteral(".75") << 183;
    QTest::newRow("5 cups") << 1 << 0 << QStringLiteral("5") << 1220;
    QTest::newRow(".1 cookie") << 1 << 400 << QStringLiteral(".1") << 1;
    // The " units" item carries no number, so the entry keeps the 50 g it starts with.
    QTest::newRow("units") << 1 << 0 << QStringLiteral(" units") << 50;
    for (int n = 1; n <= 8; ++n) {
        // Multiples of about 28.35 g with the fraction cut off: two ounces are 56.7, stored as 56,
        // and eight are 226.8, stored as 226.
        static const int OUNCE_GRAMS[] = {28, 56, 85, 113, 141, 170, 198, 226};
        QTest::addRow("%d oz", n) << 2 << 0 << QStringLiteral("%1 oz.").arg(n)
                                  << OUNCE_GRAMS[n - 1];
    }
    // Option 3 offers plain grams, so the result does not depend on the food's portion.
    QTest::newRow("10 g") << 3 << 0 << QStringLiteral("10 g") << 10;
    QTest::newRow("500 g") << 3 << 400 << QStringLiteral("500 g") << 500;
}

// A press on the view's surface offers the menu of the button's option, its top edge at the
// press and centred on it; the chosen amount replaces the selected entry's grams.
void TestMealEditing::QuickAmountMenusSetTheGrams() {
    QFETCH(int, option);
    QFETCH(int, food);
    QFETCH(QString, item);
    QFETCH(int, grams);
    CPlnDoc meal;
    meal.GetMeal(0).Add(CFood(static_cast<uint16_t>(food), 50));
    CDayWindow day(meal);
    // Set after the window is built, because a new window reads the options afresh and would
    // replace an earlier setting.
    ProgramState().SetMouseButtonMode(MOUSE_BUTTON_LEFT, static_cast<int16_t>(option));
    ClickLine(day.MealList(), 0);

    // The answer has to be waiting before the click: the menu opens, is answered and closes before
    // mouseClick returns, which is why the checks can follow directly.
    const std::shared_ptr<CPopupSeen> seen = AnswerPopup(item);
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, Surface(day));
    QVERIFY(seen->bShown);
    QCOMPARE(seen->strName, QStringLiteral("quickAmountMenu"));
    const QPoint pressed = day.view.mapToGlobal(Surface(day));
    QCOMPARE(seen->topLeft.y(), pressed.y());
    // A menu centred on the press starts to the left of it; its exact width is not checked.
    QVERIFY(seen->topLeft.x() < pressed.x());
    const QStringList items[] = {
        {QStringLiteral(".1"), QStringLiteral(".2"), QStringLiteral(".25"), QStringLiteral(".33"),
         QStringLiteral(".5"), QStringLiteral(".75"), QStringLiteral("1"), QStringLiteral("1.5"),
         QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
         QStringLiteral(" units")},
        {QStringLiteral("1 oz."), QStringLiteral("2 oz."), QStringLiteral("3 oz."),
         QStringLiteral("4 oz."), QStringLiteral("5 oz."), QStringLiteral("6 oz."),
         QStringLiteral("7 oz."), QStringLiteral("8 oz.")},
        {QStringLiteral("10 g"), QStringLiteral("25 g"), QStringLiteral("50 g"),
         QStringLiteral("75 g"), QStringLiteral("100 g"), QStringLiteral("150 g"),
         QStringLiteral("200 g"), QStringLiteral("250 g"), QStringLiteral("300 g"),
         QStringLiteral("500 g")}};
    // Options count from 1 while the array starts at 0. The whole list is compared, so the order
    // of the items matters too.
    QCOMPARE(seen->items, items[option - 1]);

    const auto amount = static_cast<uint16_t>(grams);
    QCOMPARE(day.doc.GetMeal(0).GetAt(0).m_nGrams, amount);
    QCOMPARE(day.AmountEdit()->text(), QString::number(grams) + QLatin1Char('g'));
    // The meal holds a single entry, so the day's total must be exactly that entry's nutrients.
    QCOMPARE(day.view.GetEditor().GetDayTotals(),
             GetFoodNutrients(static_cast<uint16_t>(food), amount));
    // Choosing what leaves the entry at 50 g is no edit and must not mark the day as modified.
    QCOMPARE(day.doc.IsModified(), grams != 50);
}

void TestMealEditing::QuickAmountsNeedAnOptionAndAnEntry() {
    CDayWindow day(BreakfastAndLunch());
    // Option 0 means that this button offers no menu.
    ProgramState().SetMouseButtonMode(MOUSE_BUTTON_LEFT, 0);
    ClickLine(day.MealList(), 0);
    std::shared_ptr<CPopupSeen> seen = AnswerPopup(QString());
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, Surface(day));
    // A menu opened through the event loop would appear only after the click has returned, so a
    // short wait comes before the check that there is none.
    QTest::qWait(20);
    QVERIFY(!seen->bShown);

    // The right button's default option is the ounce menu.
    seen = AnswerPopup(QStringLiteral("2 oz."));
    // An entry is still selected from the click above, so 2 oz. turns its 244 g into 56 g.
    QTest::mouseClick(&day.view, Qt::RightButton, {}, Surface(day));
    QVERIFY(seen->bShown);
    QCOMPARE(seen->items.first(), QStringLiteral("1 oz."));
    QCOMPARE(day.doc.GetMeal(0).GetAt(0), CFood(0, 56));

    // With no entry selected the chosen amount goes nowhere.
    day.MealCombo()->setCurrentIndex(2);
    // Moving to lunch has dropped the selection. The menu still opens, but the rice keeps its 170
    // g and the amount field stays empty.
    seen = AnswerPopup(QStringLiteral("4 oz."));
    QTest::mouseClick(&day.view, Qt::RightButton, {}, Surface(day));
    QVERIFY(seen->bShown);
    QCOMPARE(day.doc.GetMeal(2), MealOf({CFood(300, 170)}));
    QCOMPARE(day.AmountEdit()->text(), QString());
}

void TestMealEditing::DeletingAnEntryTakesItOutOfTheTotals() {
    CDayWindow day(BreakfastAndLunch());
    const CNutrients rice = GetFoodNutrients(300, 170);
    const CNutrients egg = GetFoodNutrients(46, 50);
    // With no entry selected the button does nothing, and the day stays unmodified.
    day.Click("deleteButton");
    QVERIFY(!day.doc.IsModified());

    ClickLine(day.MealList(), 0);
    day.Click("deleteButton");
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(46, 50)}));
    QCOMPARE(Lines(day.MealList()), QStringList{NameOf(46)});
    // The next entry is not selected in place of the deleted one, so a second press of the button
    // cannot remove it by accident.
    QCOMPARE(day.MealList()->GetSelectedLine(), -1);
    QCOMPARE(day.view.GetEditor().GetMealTotals(0), egg);
    CNutrients total = egg;
    total += rice;
    QCOMPARE(day.view.GetEditor().GetDayTotals(), total);
    QCOMPARE(day.AmountEdit()->text(), QString());
    QVERIFY(FoodColumnTexts(day.view).isEmpty());
    // Without a selected entry the published energy is -1 and not 0.
    QCOMPARE(ProgramState().GetCurrentEnergy(), -1);
    QCOMPARE(QApplication::focusWidget(), day.Find<QWidget>("deleteButton"));
    QVERIFY(day.doc.IsModified());

    // Takes out the last entry of the meal, to check the step to an empty one.
    ClickLine(day.MealList(), 0);
    day.Click("deleteButton");
    QVERIFY(day.doc.GetMeal(0).IsEmpty());
    // The meal must come back to exactly zero, with nothing left over from adding and subtracting,
    // while the day keeps the rice.
    QCOMPARE(day.view.GetEditor().GetMealTotals(0), CNutrients());
    QCOMPARE(day.view.GetEditor().GetDayTotals(), rice);
    // Copy depends on the meal shown: it is off for the empty breakfast although lunch still has
    // an entry.
    QVERIFY(!day.view.IsCommandEnabled(ID_EDIT_COPY));
}

// The personal list promises that later edits of a line show through: the totals are those of
// the entries as they read now, so deleting the entry leaves the day at 0.
void TestMealEditing::TotalsFollowAChangedPersonalFood() {
    UsePersonalFoods("\"Soup\",250,90,3,12,2,4\n");
    CPlnDoc soup;
    // Personal foods are numbered after the built-in ones, so BUILTIN_FOOD_COUNT is the first line
    // of the file, the soup.
    soup.GetMeal(0).Add(CFood(BUILTIN_FOOD_COUNT, 250));
    CDayWindow day(soup);
    // Weight, energy, protein, carbohydrate, fat.
    QCOMPARE(ColumnTexts(day.view, PANEL_DAY).at(1), QStringLiteral("90"));
    // The file changes while the window is open: the same 250 g now hold 300 of energy where they
    // held 90.
    WriteTestFile(TestPath(QStringLiteral("userfood.txt")), "\"Soup\",250,300,3,12,2,4\n");
    ClickLine(day.MealList(), 0);
    QCOMPARE(FoodColumnTexts(day.view).first(), QStringLiteral("300"));
    // The day's total has followed as well, though nothing in the day was edited.
    QCOMPARE(ColumnTexts(day.view, PANEL_DAY).at(1), QStringLiteral("300"));
    day.Click("deleteButton");
    // A total still at 90 would drop to -210 when the entry's present 300 is taken away; summing
    // the entries as they read now gives 0 in each column.
    QCOMPARE(ColumnTexts(day.view, PANEL_DAY), QStringList(NUTRIENT_COUNT, QStringLiteral("0")));
}

// The lines of a meal shown before are shown again when the list comes back to it, unless the
// meal or the personal list has changed meanwhile.
void TestMealEditing::MealListsFollowTheDayAndThePersonalList() {
    UsePersonalFoods("\"Soup\",250,90,3,12,2,4\n");
    // Read once and kept, as a list written a while ago is.
    const QString list = TestPath(QStringLiteral("userfood.txt"));
    // Sets the file's time back by an hour. setFileTime() needs an open file, and a failing
    // QVERIFY in here leaves only the lambda, though the test is still marked as failed.
    const auto backdate = [&list] {
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    };
    backdate();
    CPlnDoc day = BreakfastAndLunch();
    day.GetMeal(0).Add(CFood(BUILTIN_FOOD_COUNT, 250));
    CDayWindow window(day);
    auto* meals = window.Find<QComboBox>("mealCombo");
    const QStringList breakfast{QStringLiteral("0;Milk [1 cup]"),
                                QStringLiteral("46;Egg, whole, ckd [1 large]"),
                                QStringLiteral("643;Soup")};
    QCOMPARE(Lines(window.MealList()), breakfast);
    // Away to lunch and back with nothing changed: breakfast must show the same three lines again.
    meals->setCurrentIndex(2);
    QCOMPARE(Lines(window.MealList()),
             QStringList{QStringLiteral("300;Stewed rice (arroz quisado) [1 cup]")});
    meals->setCurrentIndex(0);
    QCOMPARE(Lines(window.MealList()), breakfast);

    // The entry goes straight into the document, past the view's editor, so the list has to notice
    // by itself that lunch is no longer what it showed before.
    window.doc.GetMeal(2).Add(CFood(0, 244));
    meals->setCurrentIndex(2);
    QCOMPARE(Lines(window.MealList()),
             (QStringList{QStringLiteral("300;Stewed rice (arroz quisado) [1 cup]"),
                          QStringLiteral("0;Milk [1 cup]")}));
    WriteTestFile(TestPath(QStringLiteral("userfood.txt")), "\"Broth\",250,90,3,12,2,4\n");
    // Backdated like the first version, so the new content has to be noticed although the file
    // does not look freshly written.
    backdate();
    meals->setCurrentIndex(0);
    // The entry holds just the number 643; the name comes from the file, so a list kept from
    // before would still say Soup.
    QCOMPARE(Lines(window.MealList()).last(), QStringLiteral("643;Broth"));
}

// The meal list is refilled after every edit and must not jump back to its top.
void TestMealEditing::DeletingKeepsTheMealListWhereItWasScrolled() {
    CPlnDoc longDay;
    for (int k = 0; k < 60; ++k)
        longDay.GetMeal(0).Add(CFood(static_cast<uint16_t>(k), 100));
    CDayWindow day(longDay);
    QScrollBar* bar = day.MealList()->verticalScrollBar();
    ClickLine(day.MealList(), 50);
    const int scrolled = bar->value();
    // Makes sure that the list really is scrolled; at 0 the comparison at the end would prove
    // nothing.
    QVERIFY(scrolled > 0);
    day.Click("deleteButton");
    QCOMPARE(day.doc.GetMeal(0).GetSize(), 59);
    // Lets layout or scrolling put off to the event loop happen before the position is read again.
    QTest::qWait(20);
    QCOMPARE(bar->value(), scrolled);
}

// Milk and a changed amount at breakfast, then two foods at lunch, one of them taken back:
// Tab, arrows, Enter, Delete and the Alt keys only.
void TestMealEditing::ADayIsRecordedWithTheKeyboardAlone() {
    CDayWindow day;
    // Keys go to whichever widget has the focus, so each step depends on where the one before left
    // it, and the window must be active.
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    };
    const auto focused = [&day](const char* name) {
        return QApplication::focusWidget() == day.Find<QWidget>(name);
    };
    // A new window starts on the I Eat button; the counts of Tab presses below start from there.
    QVERIFY(focused("eatButton"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(focused("foodList"));
    // Two steps down from the first line reach food 2, whose portion is 245 g.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_E, Qt::AltModifier);
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(2, 245)}));

    // Three Tabs lead from the food list to the amount field, here and after Enter further down,
    // so Alt+E has left the focus in the list.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QVERIFY(focused("amountEdit"));
    // Selecting everything first makes the typed 100 replace the text instead of joining it.
    day.AmountEdit()->selectAll();
    QTest::keyClicks(day.AmountEdit(), QStringLiteral("100"));
    // Alt+K applies the amount without moving to the button.
    key(Qt::Key_K, Qt::AltModifier);
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(2, 100)}));

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QVERIFY(focused("mealCombo"));
    // Each Down moves on by one meal, from breakfast at 0 to lunch at 2.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(day.view.GetEditor().GetCurrentMeal(), 2);
    key(Qt::Key_Tab);
    // Choosing the next group changes what the food list offers: its first line is now food 19, as
    // the entries below show.
    key(Qt::Key_Down);
    QCOMPARE(day.GroupCombo()->currentIndex(), 1);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QVERIFY(focused("foodList"));
    key(Qt::Key_Return);
    key(Qt::Key_Down);
    // The keypad's Enter arrives as Key_Enter with the keypad modifier, unlike Key_Return, and
    // both must eat the selected food.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(day.doc.GetMeal(2).GetSize(), 2);
    QCOMPARE(day.doc.GetMeal(2).GetAt(0).m_nFood, 19);
    QCOMPARE(day.doc.GetMeal(2).GetAt(1).m_nFood, 20);

    // Enter in the amount field takes the amount of the entry just eaten.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QVERIFY(focused("amountEdit"));
    day.AmountEdit()->selectAll();
    QTest::keyClicks(day.AmountEdit(), QStringLiteral("50"));
    key(Qt::Key_Return);
    QCOMPARE(day.doc.GetMeal(2).GetAt(1), CFood(20, 50));

    // Four steps back from the amount field: three to the food list and one more to the meal list.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(focused("mealList"));
    key(Qt::Key_Up);
    QCOMPARE(day.MealList()->GetSelectedLine(), 0);
    key(Qt::Key_Delete);
    // Food 19 is gone, and food 20 moves to the front with its changed 50 g.
    QCOMPARE(day.doc.GetMeal(2), MealOf({CFood(20, 50)}));
    // Breakfast was recorded before the move to lunch and must still count: 100 g of food 2 plus
    // 50 g of food 20.
    CNutrients total = GetFoodNutrients(2, 100);
    total += GetFoodNutrients(20, 50);
    QCOMPARE(day.view.GetEditor().GetDayTotals(), total);
}

MEALWISE_VIEW_TEST_MAIN(TestMealEditing)
#include "TestMealEditing.moc"
