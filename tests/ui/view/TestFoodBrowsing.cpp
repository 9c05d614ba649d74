// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "core/FoodSearch.h"
#include "ui/command/CommandIds.h"
#include "ui/view/BitmapButton.h"

class TestFoodBrowsing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void GroupsListInNormalOrReverseOrder();
    void ReversingInSearchModeListsTheNewFirstGroup();
    void SearchModeKeepsTheListAndGroupModeRefillsIt();
    void GlobalSearchListsEveryMatch_data();
    void GlobalSearchListsEveryMatch();
    void NothingToSearchChangesNothing_data();
    void NothingToSearchChangesNothing();
    void LocalSearchKeepsTheMatchingLines();
    void AFullListEndsTheSearch();
    void PersonalListShowsEveryEntry();
    void PersonalFood9999IsEaten();
};

namespace {

// These become foods 643, 644 and 645. The last line has a negative weight, a word for a number
// and too few fields, and is still listed and found by name.
const QByteArray THREE_PERSONAL_FOODS = "\"Soup\",250,90,3,12,2,4\n"
                                        "\"Ice cream sandwich\",100,250,4,37,9\n"
                                        "\"Odd\",-5,abc,7\n";

// The second argument is a count, not a last number: NamesOf(633, 10) gives foods 633 to 642.
QStringList NamesOf(int first, int count) {
    QStringList names;
    for (int n = first; n < first + count; ++n)
        names.append(NameOf(static_cast<uint16_t>(n)));
    return names;
}

// The field is emptied by a key of its own, because typing an empty text sends no keys and would
// leave the old pattern in place.
void TypeSearch(const CDayWindow& day, const QString& text) {
    day.SearchEdit()->selectAll();
    QTest::keyClick(day.SearchEdit(), Qt::Key_Delete);
    QTest::keyClicks(day.SearchEdit(), text);
}

// A mode counts only when all three of its widgets are visible. If a widget is missing from the
// one set while the other set is hidden, both come out false, and the run stops rather than report
// a mode that is not there.
bool IsSearchMode(const CDayWindow& day) {
    const bool search = day.SearchEdit()->isVisible() &&
                        day.Find<QWidget>("globalButton")->isVisible() &&
                        day.Find<QWidget>("localButton")->isVisible();
    const bool groups = day.GroupCombo()->isVisible() &&
                        day.Find<QWidget>("normalButton")->isVisible() &&
                        day.Find<QWidget>("reverseButton")->isVisible();
    if (search == groups)
        qFatal("both modes or neither are shown");
    return search;
}

} // namespace

void TestFoodBrowsing::init() {
    UsePersonalFoods(THREE_PERSONAL_FOODS);
    CMessageBox::TakeShownTexts();
}

void TestFoodBrowsing::GroupsListInNormalOrReverseOrder() {
    CDayWindow day;
    auto* normal = day.Find<CBitmapButton>("normalButton");
    auto* reverse = day.Find<CBitmapButton>("reverseButton");
    QCOMPARE(Lines(day.FoodList()), NamesOf(0, 19));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QCOMPARE(day.FoodList()->GetLineText(0), QStringLiteral("0;Milk [1 cup]"));

    // The order in force does nothing: the list is not refilled.
    ClickLine(day.FoodList(), 3);
    day.Click("normalButton");
    QCOMPARE(day.FoodList()->GetSelectedLine(), 3);

    day.Click("reverseButton");
    QCOMPARE(day.GroupCombo()->count(), 30);
    QCOMPARE(day.GroupCombo()->itemText(0), QStringLiteral("Beverages, alcoholic"));
    QCOMPARE(day.GroupCombo()->itemText(29), QStringLiteral("Milk, Yogurt, Cream, Milk Drink"));
    QCOMPARE(day.GroupCombo()->currentIndex(), 0);
    // Reversing turns the groups round, not the foods: the last group now comes first, but its
    // foods still run upwards from 633 to 642.
    QCOMPARE(Lines(day.FoodList()), NamesOf(633, 10));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QVERIFY(!normal->IsActive());
    QVERIFY(reverse->IsActive());
    ClickLine(day.FoodList(), 3);
    day.Click("reverseButton");
    QCOMPARE(day.FoodList()->GetSelectedLine(), 3);

    // The second group in reverse order is the last but one of the normal order, foods 613 to 632,
    // which end right before the group above.
    day.GroupCombo()->setCurrentIndex(1);
    QCOMPARE(day.GroupCombo()->currentText(), QStringLiteral("Beverages, non-alcoholic"));
    QCOMPARE(Lines(day.FoodList()), NamesOf(613, 20));

    QVERIFY(day.view.IsCommandEnabled(ID_REVERSE_GROUPS));
    // The command switches to whichever order is not in force, here back to the normal one, while
    // each button stands for one fixed order.
    day.view.OnCommand(ID_REVERSE_GROUPS);
    QCOMPARE(day.GroupCombo()->itemText(0), QStringLiteral("Milk, Yogurt, Cream, Milk Drink"));
    QCOMPARE(Lines(day.FoodList()), NamesOf(0, 19));
    QVERIFY(normal->IsActive());
    QVERIFY(!reverse->IsActive());
}

void TestFoodBrowsing::ReversingInSearchModeListsTheNewFirstGroup() {
    CDayWindow day;
    day.view.OnCommand(ID_SEARCH_FOOD);
    TypeSearch(day, QStringLiteral("cream"));
    day.Click("globalButton");
    // The search results give way to the first group of the new order, although the group box
    // itself stays hidden behind the search field.
    day.view.OnCommand(ID_REVERSE_GROUPS);
    QVERIFY(IsSearchMode(day));
    QCOMPARE(Lines(day.FoodList()), NamesOf(633, 10));
    QCOMPARE(day.GroupCombo()->itemText(0), QStringLiteral("Beverages, alcoholic"));
}

void TestFoodBrowsing::SearchModeKeepsTheListAndGroupModeRefillsIt() {
    CDayWindow day;
    day.GroupCombo()->setCurrentIndex(2);
    const QStringList eggs = NamesOf(45, 8);
    QCOMPARE(Lines(day.FoodList()), eggs);

    day.view.OnCommand(ID_SEARCH_FOOD);
    QVERIFY(IsSearchMode(day));
    QCOMPARE(day.SearchEdit()->text(), QStringLiteral("Enter text to be searched"));
    // The prompt is selected as a whole, so the first key typed replaces it.
    QCOMPARE(day.SearchEdit()->selectedText(), day.SearchEdit()->text());
    QCOMPARE(QApplication::focusWidget(), day.SearchEdit());
    QCOMPARE(Lines(day.FoodList()), eggs);

    // The personal foods replace the eggs in the list, but the group box keeps its index 2, and
    // going back to the groups fills the list from that.
    day.view.OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(day.FoodList()->GetLineCount(), 3);
    day.view.OnCommand(ID_SHOW_GROUPS);
    QVERIFY(!IsSearchMode(day));
    QCOMPARE(day.GroupCombo()->currentIndex(), 2);
    QCOMPARE(Lines(day.FoodList()), eggs);
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
}

void TestFoodBrowsing::GlobalSearchListsEveryMatch_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("among");
    QTest::addColumn<QStringList>("notAmong");
    // Each row names a few lines that must or must not be found; the full result is compared in
    // the test itself. This pattern reaches a name's beginning, its middle and a personal food.
    QTest::newRow("cream") << QStringLiteral("cream")
                           << QStringList{QStringLiteral("8;Cream [1 fl oz]"),
                                          QStringLiteral("592;Sour cream [2 tbsp]"),
                                          QStringLiteral("644;Ice cream sandwich")}
                           << QStringList{QStringLiteral("0;Milk [1 cup]")};
    QTest::newRow("capitals") << QStringLiteral("CREAM")
                              << QStringList{QStringLiteral("8;Cream [1 fl oz]"),
                                             QStringLiteral("644;Ice cream sandwich")}
                              << QStringList();
    // A leading exclamation mark turns the search round and finds the foods without the text.
    QTest::newRow("negative") << QStringLiteral("!milk")
                              << QStringList{QStringLiteral("8;Cream [1 fl oz]"),
                                             QStringLiteral("643;Soup"), QStringLiteral("645;Odd")}
                              << QStringList{QStringLiteral("0;Milk [1 cup]")};
    // A leading space asks for the beginning of a word. In the line the name follows a semicolon,
    // not a space, so the start of the name has to count as well.
    QTest::newRow("word start") << QStringLiteral(" cr")
                                << QStringList{QStringLiteral("8;Cream [1 fl oz]")}
                                << QStringList();
}

// Enter in the search field searches everywhere. The list shows exactly what the search finds,
// built-in foods first, and eating a line of it eats that food.
void TestFoodBrowsing::GlobalSearchListsEveryMatch() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, among);
    QFETCH(QStringList, notAmong);
    CDayWindow day;
    day.view.OnCommand(ID_SEARCH_FOOD);
    TypeSearch(day, pattern);
    QTest::keyClick(day.SearchEdit(), Qt::Key_Return);
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());

    QStringList expected;
    // The expected lines come from the search function itself, so this compares the list with the
    // search and the rows' own examples guard the search. The parsed pattern is used without a
    // check, so a row must hold one that can be parsed.
    for (const std::string& line : SearchAllFoods(*CSearchPattern::Parse(pattern.toStdString())))
        expected.append(QString::fromStdString(line));
    const QStringList lines = Lines(day.FoodList());
    QCOMPARE(lines, expected);
    for (const QString& line : among)
        QVERIFY2(lines.contains(line), qPrintable(line));
    for (const QString& line : notAmong)
        QVERIFY2(!lines.contains(line), qPrintable(line));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QCOMPARE(QApplication::focusWidget(), day.SearchEdit());
    QCOMPARE(day.SearchEdit()->selectedText(), pattern);

    // The last line is eaten by a double-click, and the number stored in the meal must lead back
    // to the text of that line. This shows that the food is taken from the line's own number and
    // not from its position.
    const int last = day.FoodList()->GetLineCount() - 1;
    ClickLine(day.FoodList(), last, true);
    const uint16_t food = day.doc.GetMeal(0).GetAt(0).m_nFood;
    QCOMPARE(NameOf(food), lines.at(last));
}

void TestFoodBrowsing::NothingToSearchChangesNothing_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("global, empty") << QString() << QStringLiteral("globalButton") << QStringList();
    QTest::newRow("global, only !")
        << QStringLiteral("!") << QStringLiteral("globalButton") << QStringList();
    QTest::newRow("local, only !")
        << QStringLiteral("!") << QStringLiteral("localButton") << QStringList();
    // This is the one row where a search really takes place, and it ends with a message.
    QTest::newRow("found nowhere") << QStringLiteral("qqxz") << QStringLiteral("globalButton")
                                   << QStringList{QStringLiteral("No entry found!")};
}

void TestFoodBrowsing::NothingToSearchChangesNothing() {
    QFETCH(QString, pattern);
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    CDayWindow day;
    const QStringList before = Lines(day.FoodList());
    day.view.OnCommand(ID_SEARCH_FOOD);
    TypeSearch(day, pattern);
    // An answer is set only where a message is expected.
    if (!messages.isEmpty())
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(day.view.findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(CMessageBox::TakeShownTexts(), messages);
    // With nothing to search for, the old lines stay. A search that finds nothing empties the
    // list.
    QCOMPARE(Lines(day.FoodList()), messages.isEmpty() ? before : QStringList());
}

void TestFoodBrowsing::LocalSearchKeepsTheMatchingLines() {
    CDayWindow day;
    day.view.OnCommand(ID_SEARCH_FOOD);
    // Capitals are typed on purpose, as the names have the word in small letters.
    TypeSearch(day, QStringLiteral("CUP"));
    day.Click("localButton");
    const QStringList lines = Lines(day.FoodList());
    QStringList expected;
    for (const QString& line : NamesOf(0, 19)) {
        // The comparison starts after the first semicolon, so the number in front of the name is
        // not searched.
        if (line.section(u';', 1).contains(QLatin1String("cup"), Qt::CaseInsensitive))
            expected.append(line);
    }
    QCOMPARE(lines, expected);
    QVERIFY(lines.contains(QStringLiteral("0;Milk [1 cup]")));
    QVERIFY(!lines.contains(QStringLiteral("8;Cream [1 fl oz]")));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QCOMPARE(QApplication::focusWidget(), day.SearchEdit());

    // Nothing left: no message, and a further local search has nothing to work on.
    TypeSearch(day, QStringLiteral("qqxz"));
    day.Click("localButton");
    QCOMPARE(day.FoodList()->GetLineCount(), 0);
    // This pattern fits every food, yet the list stays empty: a local search picks from the lines
    // on show and does not go back to the group.
    TypeSearch(day, QStringLiteral("!qqxz"));
    day.Click("localButton");
    QCOMPARE(day.FoodList()->GetLineCount(), 0);
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

// A list that refuses a line keeps the lines before it, and the personal entries are not added.
void TestFoodBrowsing::AFullListEndsTheSearch() {
    CDayWindow day;
    day.FoodList()->SetCapacity(5);
    day.view.OnCommand(ID_SEARCH_FOOD);
    // The text occurs in no food, so its opposite finds all of them, far more than the 5 lines
    // allowed.
    TypeSearch(day, QStringLiteral("!qqxz"));
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    day.Click("globalButton");
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Not enough memory to display all items!")});
    // The first five foods, 0 to 4, remain although the message was shown.
    QCOMPARE(Lines(day.FoodList()), NamesOf(0, 5));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);

    // Room for two of the three personal foods shows that the personal list keeps to the same rule
    // as the search.
    day.FoodList()->SetCapacity(2);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    day.view.OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Not enough memory to display all items!")});
    QCOMPARE(Lines(day.FoodList()),
             (QStringList{QStringLiteral("643;Soup"), QStringLiteral("644;Ice cream sandwich")}));
}

void TestFoodBrowsing::PersonalListShowsEveryEntry() {
    CDayWindow day;
    day.view.OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(Lines(day.FoodList()),
             (QStringList{QStringLiteral("643;Soup"), QStringLiteral("644;Ice cream sandwich"),
                          QStringLiteral("645;Odd")}));
    QCOMPARE(day.FoodList()->GetSelectedLine(), 0);
    QVERIFY(!IsSearchMode(day));
    ClickLine(day.FoodList(), 0, true);
    // The food is eaten in the amount its line in the file gives first, 250 g, so the day's totals
    // are that line's numbers unscaled.
    QCOMPARE(day.doc.GetMeal(0).GetAt(0), CFood(643, 250));
    QCOMPARE(day.view.GetEditor().GetDayTotals(), Values(250, 90, 3, 12, 2));

    // The list is taken away while the window is open. The command then shows the message and
    // leaves the group on show, foods 53 to 63, as it was.
    UsePersonalFoods(QByteArray());
    day.GroupCombo()->setCurrentIndex(3);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    day.view.OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("You don't have a personal food database!\n"
                                        "Mealwise Calorie Counter looks for it in ") +
                         TestPath(QStringLiteral("userfood.txt")) + u'.'});
    QCOMPARE(Lines(day.FoodList()), NamesOf(53, 11));
}

// Personal food 9999 shares its number with the lines that stand for no food; its line is
// still eaten as that food, from the personal list and from a search.
void TestFoodBrowsing::PersonalFood9999IsEaten() {
    QByteArray lines;
    // Personal numbers start at 643, so 9356 fillers take 643 to 9998 and the next line becomes
    // 643 + 9356 = 9999.
    for (int k = 0; k < 9356; ++k)
        lines += "\"Filler\",100,50,1,2,3\n";
    lines += "\"Ninety-nine\",200,300,10,20,5\n";
    UsePersonalFoods(lines);
    CDayWindow day;
    day.view.OnCommand(ID_PERSONAL_FOODS);
    const int last = day.FoodList()->GetLineCount() - 1;
    QCOMPARE(day.FoodList()->GetLineText(last), QStringLiteral("9999;Ninety-nine"));
    ClickLine(day.FoodList(), last, true);
    QCOMPARE(day.doc.GetMeal(0).GetAt(0), CFood(9999, 200));

    day.view.OnCommand(ID_SEARCH_FOOD);
    TypeSearch(day, QStringLiteral("ninety"));
    day.Click("globalButton");
    QCOMPARE(Lines(day.FoodList()), QStringList{QStringLiteral("9999;Ninety-nine")});
    // The only line found is selected already, so the button eats it without a click in the list.
    day.Click("eatButton");
    QCOMPARE(day.doc.GetMeal(0).GetSize(), 2);
    QCOMPARE(day.doc.GetMeal(0).GetAt(1), CFood(9999, 200));
    // Two portions of 200 g: 2 * 300 = 600 Cal, and the other values are doubled in the same way.
    QCOMPARE(day.view.GetEditor().GetDayTotals(), Values(400, 600, 20, 40, 10));
}

MEALWISE_VIEW_TEST_MAIN(TestFoodBrowsing)
#include "TestFoodBrowsing.moc"
