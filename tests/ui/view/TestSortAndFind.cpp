// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/view/BitmapButton.h"

#include <algorithm>

// Drives the day view's sort buttons and find commands through their popup menus, then checks the
// lists, the value label and the texts and position of the menus. The helpers Sort and Find
// arrange the popup's answer first and only then trigger it. The sort tests follow the sorted
// state: a choice in the menu sets it, a local search keeps it, and a refill by another group or a
// global search ends it. The find tests lay out a day in a CPlnDoc and check which meal and line
// the view moves to.
class TestSortAndFind : public QObject {
    Q_OBJECT

private slots:
    void init();
    void SortingOrdersTheListByANutrient();
    void AListOfOneLineIsNotSorted();
    void SelectingInASortedListShowsTheValue();
    void LocalSearchKeepsTheSortedOrder();
    void FindSelectsTheLowestOrHighestEntry_data();
    void FindSelectsTheLowestOrHighestEntry();
    void RepeatedFindsWalkThroughEqualEntries();
    void FindNeedsFoodInTheDay();
};

namespace {

// In menu order. The sort menu and the find menu both list these below their headings, so one list
// serves both comparisons.
const QStringList NUTRIENT_ITEMS{QStringLiteral("Energy"), QStringLiteral("Protein"),
                                 QStringLiteral("Carbohydrate"), QStringLiteral("Total Fat")};

// The value of `nutrient` in 100 g of each line's food, top to bottom.
QList<int32_t> ValuesPer100Grams(const CFoodListBox* list, int nutrient) {
    // All foods are measured at 100 g, whatever serving the line names, because that is the basis
    // the sort menu announces.
    QList<int32_t> values;
    for (int line = 0; line < list->GetLineCount(); ++line)
        values.append(GetFoodNutrients(*list->GetLineFood(line), 100)[nutrient]);
    return values;
}

// Takes a copy, so the caller's list keeps its order. Comparing two sorted copies tells whether
// they hold the same lines, however these were arranged.
QStringList Sorted(QStringList lines) {
    lines.sort();
    return lines;
}

// The answer has to be in place before the click, since the click opens the menu. An empty
// nutrient closes the menu without a choice, and the returned record tells what the menu showed.
std::shared_ptr<CPopupSeen> Sort(const CDayWindow& day, bool ascending, const QString& nutrient) {
    const std::shared_ptr<CPopupSeen> seen = AnswerPopup(nutrient);
    day.Click(ascending ? "sortUpButton" : "sortDownButton");
    return seen;
}

// Sends the command straight to the view, without asking whether it is enabled;
// FindNeedsFoodInTheDay makes use of that.
std::shared_ptr<CPopupSeen> Find(CDayWindow& day, int command, const QString& nutrient) {
    const std::shared_ptr<CPopupSeen> seen = AnswerPopup(nutrient);
    day.view.OnCommand(command);
    return seen;
}

// The list's geometry is relative to its parent, so this is right only for a direct child of the
// view. The halved height is cut to a whole pixel: top 40 and height 201 give y 140.
QPoint MiddleLeft(const CDayWindow& day, const QWidget* list) {
    const QRect rect = list->geometry();
    return day.view.mapToGlobal(QPoint(rect.left(), rect.top() + rect.height() / 2));
}

// The old text is removed first, otherwise a second search would extend it: "milk" followed by
// "cup" would look for "milkcup".
void SearchFor(const CDayWindow& day, const QString& text, const char* button) {
    day.SearchEdit()->selectAll();
    QTest::keyClick(day.SearchEdit(), Qt::Key_Delete);
    QTest::keyClicks(day.SearchEdit(), text);
    day.Click(button);
}

} // namespace

void TestSortAndFind::init() {
    // Two foods, because a sort needs two lines. They get the numbers 643 and 644 in the order
    // written here, and Lard has more fat, so sorting by falling fat has to turn them round.
    UsePersonalFoods("\"Soup\",250,90,3,12,2,4\n\"Lard\",100,900,0,0,100\n");
    // Messages left by an earlier test are taken away, so a test that reads them sees only its
    // own.
    CMessageBox::TakeShownTexts();
}

void TestSortAndFind::SortingOrdersTheListByANutrient() {
    CDayWindow day;
    auto* up = day.Find<CBitmapButton>("sortUpButton");
    auto* down = day.Find<CBitmapButton>("sortDownButton");
    const QStringList group = Lines(day.FoodList());

    std::shared_ptr<CPopupSeen> seen = Sort(day, false, QStringLiteral("Energy"));
    QVERIFY(seen->bShown);
    QCOMPARE(seen->strName, QStringLiteral("sortMenu"));
    QCOMPARE(seen->items, QStringList({QStringLiteral("Sort DESCENDING:"),
                                       QStringLiteral("(per 100g of food)")}) +
                              NUTRIENT_ITEMS);
    QCOMPARE(seen->topLeft, MiddleLeft(day, day.FoodList()));
    // Sorting may only move lines: the same lines must be there as before, none lost or doubled.
    QCOMPARE(Sorted(Lines(day.FoodList())), Sorted(group));
    QList<int32_t> energy = ValuesPer100Grams(day.FoodList(), NUTRIENT_ENERGY);
    // Walking from the end turns a falling order into a rising one, which is what is_sorted
    // checks. Equal neighbours are allowed.
    QVERIFY(std::is_sorted(energy.rbegin(), energy.rend()));
    // Rules out a list in which all values are equal, as that would count as sorted in both
    // directions.
    QVERIFY(energy.first() > energy.last());
    QCOMPARE(day.FoodList()->GetSelectedLine(), -1);
    QVERIFY(down->IsActive());
    QVERIFY(!up->IsActive());

    seen = Sort(day, true, QStringLiteral("Energy"));
    QCOMPARE(seen->items.first(), QStringLiteral("Sort ASCENDING:"));
    energy = ValuesPer100Grams(day.FoodList(), NUTRIENT_ENERGY);
    QVERIFY(std::is_sorted(energy.begin(), energy.end()));
    QVERIFY(up->IsActive());
    QVERIFY(!down->IsActive());

    // A direction pressed without a choice sorts nothing, and leaves neither face active.
    const QStringList ascending = Lines(day.FoodList());
    seen = Sort(day, false, QString());
    QVERIFY(seen->bShown);
    QCOMPARE(Lines(day.FoodList()), ascending);
    // Choosing another group refills the list, so the order chosen earlier no longer applies and
    // neither button may look active.
    day.GroupCombo()->setCurrentIndex(21);
    QVERIFY(!up->IsActive());
    QVERIFY(!down->IsActive());

    // The personal list sorts like any other.
    day.view.OnCommand(ID_PERSONAL_FOODS);
    Sort(day, false, QStringLiteral("Total Fat"));
    QCOMPARE(Lines(day.FoodList()),
             (QStringList{QStringLiteral("644;Lard"), QStringLiteral("643;Soup")}));
}

// Sorting needs two lines; with fewer the list and the sorted state stay as they were.
void TestSortAndFind::AListOfOneLineIsNotSorted() {
    CDayWindow day;
    // Sets the sorted state to Protein while the list still has many lines. The second sort below
    // asks for Total Fat, so the nutrient shown at the end tells which of the two took effect.
    Sort(day, true, QStringLiteral("Protein"));
    day.view.OnCommand(ID_SEARCH_FOOD);
    SearchFor(day, QStringLiteral("lactose"), "localButton");
    QCOMPARE(day.FoodList()->GetLineCount(), 1);
    Sort(day, true, QStringLiteral("Total Fat"));
    QCOMPARE(day.FoodList()->GetLineCount(), 1);
    QVERIFY(day.Find<CBitmapButton>("sortUpButton")->IsActive());
    const QPoint line = day.FoodList()->GetLineRect(0).center();
    // A local search leaves its first line selected. Ctrl+click takes that selection away, so the
    // plain click that follows is a new selection and brings up the value.
    QTest::mouseClick(day.FoodList()->viewport(), Qt::LeftButton, Qt::ControlModifier, line);
    QCOMPARE(day.FoodList()->GetSelectedLine(), -1);
    ClickLine(day.FoodList(), 0);
    QVERIFY(ShownSortedValue());
    // The label's first line names the nutrient. "Total Fat:" here would mean that the sort of a
    // single line had changed the state after all.
    QCOMPARE(ShownSortedValue()->text().section(u'\n', 0, 0), QStringLiteral("Protein:"));
}

void TestSortAndFind::SelectingInASortedListShowsTheValue() {
    CDayWindow day;
    ClickLine(day.FoodList(), 0);
    QVERIFY(!ShownSortedValue());

    Sort(day, false, QStringLiteral("Protein"));
    // Sorting moves the milk, so its line is looked up by text. It must not end up last, because
    // the test goes on to the line after it.
    const int milk =
        static_cast<int>(Lines(day.FoodList()).indexOf(QStringLiteral("0;Milk [1 cup]")));
    ClickLine(day.FoodList(), milk);
    QLabel* popup = ShownSortedValue();
    QVERIFY(popup);
    // The value is for 100 g, as in the sort, although the line itself names a cup.
    QCOMPARE(popup->text(), QStringLiteral("Protein:\n3 g"));
    const QPoint corner = MiddleLeft(day, day.FoodList());
    // QRect::right() is the last column inside the label, so one more is the first column beside
    // it: the label touches the list's left edge without covering it.
    QCOMPARE(popup->geometry().right() + 1, corner.x());
    QCOMPARE(popup->geometry().top(), corner.y());

    // The next key puts it away; stepping on shows the next food's value.
    QTest::keyClick(day.FoodList(), Qt::Key_Down);
    QVERIFY(ShownSortedValue());
    const uint16_t next = *day.FoodList()->GetLineFood(milk + 1);
    QCOMPARE(ShownSortedValue()->text(),
             QStringLiteral("Protein:\n%1 g").arg(GetFoodNutrients(next, 100)[NUTRIENT_PROTEIN]));

    // The value stays out of the way of a double-click, which eats the food.
    ClickLine(day.FoodList(), milk, true);
    // One entry of 244 g, the whole cup: the label shown for the selection has not swallowed the
    // second click.
    QCOMPARE(day.doc.GetMeal(0), MealOf({CFood(0, 244)}));

    day.GroupCombo()->setCurrentIndex(1);
    QVERIFY(!ShownSortedValue());
    ClickLine(day.FoodList(), 2);
    QVERIFY(!ShownSortedValue());
}

void TestSortAndFind::LocalSearchKeepsTheSortedOrder() {
    CDayWindow day;
    day.view.OnCommand(ID_SEARCH_FOOD);
    SearchFor(day, QStringLiteral("milk"), "globalButton");
    Sort(day, false, QStringLiteral("Carbohydrate"));
    const QStringList sorted = Lines(day.FoodList());
    SearchFor(day, QStringLiteral("cup"), "localButton");
    QStringList expected;
    for (const QString& line : sorted) {
        // Everything after the first semicolon is looked at, so "0;Milk [1 cup]" is judged by
        // "Milk [1 cup]". Filtering the sorted lines keeps their order, which makes this the order
        // the search must give.
        if (line.section(u';', 1).contains(QLatin1String("cup")))
            expected.append(line);
    }
    QCOMPARE(Lines(day.FoodList()), expected);
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QVERIFY(!ShownSortedValue());
    ClickLine(day.FoodList(), 1);
    QVERIFY(ShownSortedValue());

    // A new global search is a refill: the list is no longer sorted.
    SearchFor(day, QStringLiteral("milk"), "globalButton");
    QVERIFY(!day.Find<CBitmapButton>("sortDownButton")->IsActive());
    ClickLine(day.FoodList(), 1);
    QVERIFY(!ShownSortedValue());
}

void TestSortAndFind::FindSelectsTheLowestOrHighestEntry_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("nutrient");
    // This and the next column are the expected result: the meal the view switches to and the line
    // selected in it.
    QTest::addColumn<int>("meal");
    QTest::addColumn<int>("line");
    // The braces turn the command into a plain int, because a value's type has to match its
    // column's type exactly.
    QTest::newRow("lowest energy") << int{ID_FIND_LOWEST} << QStringLiteral("Energy") << 2 << 0;
    QTest::newRow("highest energy") << int{ID_FIND_HIGHEST} << QStringLiteral("Energy") << 0 << 0;
    QTest::newRow("highest fat") << int{ID_FIND_HIGHEST} << QStringLiteral("Total Fat") << 4 << 1;
    QTest::newRow("lowest fat") << int{ID_FIND_LOWEST} << QStringLiteral("Total Fat") << 4 << 0;
}

// Breakfast milk 244 g (149 kcal), lunch milk 100 g (61 kcal), dinner wine and butter. Total
// Fat in the find menu has the number of the food pyramid command and still finds by fat.
void TestSortAndFind::FindSelectsTheLowestOrHighestEntry() {
    QFETCH(int, command);
    QFETCH(QString, nutrient);
    QFETCH(int, meal);
    QFETCH(int, line);
    CPlnDoc milk;
    milk.GetMeal(0).Add(CFood(0, 244));
    milk.GetMeal(2).Add(CFood(0, 100));
    milk.GetMeal(4).Add(CFood(642, 100));
    milk.GetMeal(4).Add(CFood(578, 14));
    CDayWindow day(milk);
    QVERIFY(day.view.IsCommandEnabled(command));

    const std::shared_ptr<CPopupSeen> seen = Find(day, command, nutrient);
    QCOMPARE(seen->strName, QStringLiteral("findMenu"));
    QCOMPARE(seen->items,
             QStringList{command == ID_FIND_LOWEST ? QStringLiteral("Find food lowest in:")
                                                   : QStringLiteral("Find food highest in:")} +
                 NUTRIENT_ITEMS);
    QCOMPARE(seen->topLeft, MiddleLeft(day, day.MealList()));
    QCOMPARE(day.MealCombo()->currentIndex(), meal);
    QCOMPARE(day.view.GetEditor().GetCurrentMeal(), meal);
    // The view has switched to the found meal, so the list must now hold that meal's entries; for
    // butter and wine these are two lines.
    QCOMPARE(Lines(day.MealList()).size(), day.doc.GetMeal(meal).GetSize());
    QCOMPARE(day.MealList()->GetSelectedLine(), line);
    const CFood& found = day.doc.GetMeal(meal).GetAt(line);
    QCOMPARE(day.AmountEdit()->text(), QString::number(found.m_nGrams) + QLatin1Char('g'));
    // The whole amount is selected, so typing replaces it at once.
    QCOMPARE(day.AmountEdit()->selectedText(), day.AmountEdit()->text());
    // Offscreen the window does not get the activation back from the closed menu, so ask for
    // the view's focus child, which has the focus once it does.
    QCOMPARE(day.view.focusWidget(), day.AmountEdit());
    QCOMPARE(day.view.GetEditor().GetSelectedEntryTotals(),
             GetFoodNutrients(found.m_nFood, found.m_nGrams));
    // Finding only moves the selection and must not mark the day as changed.
    QVERIFY(!day.doc.IsModified());
}

// Two wine glasses share the lowest energy: finds alternate between breakfast and dinner, and
// a change of mode starts again at breakfast.
void TestSortAndFind::RepeatedFindsWalkThroughEqualEntries() {
    CPlnDoc wine;
    wine.GetMeal(0).Add(CFood(0, 244));
    wine.GetMeal(0).Add(CFood(642, 100));
    wine.GetMeal(2).Add(CFood(0, 200));
    wine.GetMeal(4).Add(CFood(642, 100));
    CDayWindow day(wine);
    const auto found = [&day] {
        // A QPoint serves as a pair of meal and line, so one comparison checks both and a failure
        // prints both.
        return QPoint(day.view.GetEditor().GetCurrentMeal(), day.MealList()->GetSelectedLine());
    };
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    QCOMPARE(found(), QPoint(0, 1));
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    QCOMPARE(found(), QPoint(4, 0));
    // After the last of the equal entries the search starts over, so the third find lands where
    // the first did.
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    QCOMPARE(found(), QPoint(0, 1));
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    QCOMPARE(found(), QPoint(4, 0));

    Find(day, ID_FIND_HIGHEST, QStringLiteral("Energy"));
    // The breakfast milk wins over the lunch milk: 244 g have 149 kcal, 200 g about 122.
    QCOMPARE(found(), QPoint(0, 0));
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    QCOMPARE(found(), QPoint(0, 1));

    // A find menu closed without a choice still sets the mode.
    Find(day, ID_FIND_HIGHEST, QString());
    Find(day, ID_FIND_LOWEST, QStringLiteral("Energy"));
    // The last find stood on the breakfast wine, so going on would have led to dinner at (4, 0).
    // Getting (0, 1) again shows that the cancelled menu made the search start over.
    QCOMPARE(found(), QPoint(0, 1));
}

void TestSortAndFind::FindNeedsFoodInTheDay() {
    CDayWindow day;
    QVERIFY(!day.view.IsCommandEnabled(ID_FIND_LOWEST));
    QVERIFY(!day.view.IsCommandEnabled(ID_FIND_HIGHEST));
    QVERIFY(!day.view.IsCommandEnabled(ID_FOOD_PYRAMID));
    // The answer is arranged before the command runs, because the message box opens while the
    // command is being handled.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Find(day, ID_FIND_HIGHEST, QStringLiteral("Protein"));
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("There is no food in this file!")});
    // The failed find leaves the view at the meal where it stood.
    QCOMPARE(day.MealCombo()->currentIndex(), 0);
}

MEALWISE_VIEW_TEST_MAIN(TestSortAndFind)
#include "TestSortAndFind.moc"
