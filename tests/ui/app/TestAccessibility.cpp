// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"
#include "support/DialogTest.h"

#include "core/Foods.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/details/DetailsWindow.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/trends/TrendsWindow.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <map>

// What assistive technology finds in the running program, through the same accessible
// interfaces the desktop's accessibility bridge reads: a name for every control the keyboard
// reaches, list lines by their food names, and the analysis panel as a table of what it shows.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void EveryFocusableControlOfTheFrameHasAName();
    void EveryFocusableControlOfTheDialogsHasAName_data();
    void EveryFocusableControlOfTheDialogsHasAName();
    void EveryFocusableControlOfTheToolWindowsHasAName();
    void ThePersonalFoodDialogsNameEveryControl();
    void TheDetailsChartReadsItsRowsInWords();
    void ListLinesReadAsFoodNames();
    void ThePanelTableReadsTheDayAfterEating();
    void ThePyramidIsDescribedInWords();
};

namespace {

// The view is looked up again on each call, since init starts the program anew for each test. The
// day window is dereferenced unchecked, so a day must be open; InitInstance with an empty argument
// list opens one.
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

// An interface need not have a QObject behind it, as with the cells of Qt's item views, so a
// missing object gives "-" and an empty name. The first arg call fills %1 and %2 together and
// leaves %3 for the role's number.
QString Describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    return QStringLiteral("%1 %2 (role %3)")
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"),
             object ? object->objectName() : QString())
        .arg(iface->role());
}

// Every visible interface below `root` that takes the focus, or is a button (tool bar and bitmap
// buttons take no focus but are pressed all the same), and has no name.
void CollectUnnamed(QAccessibleInterface* root, QStringList& unnamed) {
    const QAccessible::State state = root->state();
    // Leaving here skips the whole subtree, so a control on a hidden tab page is not reported. A
    // test that wants such a page checked has to show it first.
    if (state.invisible)
        return;
    const bool control = state.focusable || root->role() == QAccessible::Button;
    // A name of blanks only counts as no name.
    if (control && root->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.append(Describe(root));
    // The walk goes on below a control that was just reported, so one run lists all the gaps and
    // not only the first. A child may be null and is then passed over.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            CollectUnnamed(child, unnamed);
    }
}

// An empty list means success; otherwise each line describes one control and the callers join the
// lines into the failure message. The list holds only for the moment of the call, so it is taken
// again after each change of the window. The window must have an accessible interface, as the
// query's result is used unchecked.
QStringList UnnamedControls(QWidget* window) {
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// Searches depth first and tests a parent before its children, so the first match in that order
// wins. Role and name must both match exactly. An invisible child is skipped with all that lies
// below it, though `root` itself is tested whether visible or not. Returns null when nothing
// matches.
QAccessibleInterface* FindByRole(QAccessibleInterface* root, QAccessible::Role role,
                                 const QString& name) {
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child && !child->state().invisible) {
            if (QAccessibleInterface* found = FindByRole(child, role, name))
                return found;
        }
    }
    return nullptr;
}

// Found by role and name, so a renamed or hidden panel gives null here, which the callers check
// before they use it.
QAccessibleInterface* Panel() {
    return FindByRole(QAccessible::queryAccessibleInterface(&ActiveView()), QAccessible::Table,
                      QStringLiteral("Nutrient analysis"));
}

// Null in two cases, no panel found or a panel that offers no table interface, so a single check
// in the test covers both.
QAccessibleTableInterface* PanelTable() {
    QAccessibleInterface* panel = Panel();
    return panel ? panel->tableInterface() : nullptr;
}

// Rows and columns count from 0. The cell is used unchecked, so the indexes must lie inside the
// table; the panel test compares the row and column counts before it reads a cell.
QString Cell(QAccessibleTableInterface* table, int row, int column) {
    return table->cellAt(row, column)->text(QAccessible::Name);
}

// Eats through the keyboard, as a user would, and so changes the active day. The tests that call
// it start from a fresh day, which makes this one food the whole of the entry, the meal and the
// day.
void EatFirstFood() {
    auto* list = ActiveView().findChild<CFoodListBox*>(QStringLiteral("foodList"));
    list->setFocus();
    list->SelectLine(0);
    QTest::keyClick(list, Qt::Key_Return);
}

} // namespace

// Qt Test calls this before each test function and again before each data row, so what one row ate
// or opened does not reach the next. The profile is reset before the program starts on it.
void TestAccessibility::init() {
    ResetProfile();
    App().InitInstance({});
}

void TestAccessibility::EveryFocusableControlOfTheFrameHasAName() {
    QVERIFY2(UnnamedControls(&Frame()).isEmpty(),
             qPrintable(UnnamedControls(&Frame()).join(u'\n')));
    // The frame is checked a second time after the search command, so that controls which only
    // this command brings up are checked as well.
    ActiveView().OnCommand(ID_SEARCH_FOOD);
    QVERIFY2(UnnamedControls(&Frame()).isEmpty(),
             qPrintable(UnnamedControls(&Frame()).join(u'\n')));
}

// One row for each command that opens a dialog. The row is named by the command's number, which is
// what a failure report shows. The list's type is spelled out so that each id becomes an int, the
// type of the column.
void TestAccessibility::EveryFocusableControlOfTheDialogsHasAName_data() {
    QTest::addColumn<int>("command");
    for (int command : std::initializer_list<int>{
             ID_DESIRABLE_WEIGHT, ID_CALORIC_NEED, ID_MOUSE_OPTION, ID_CALORIC_EXPENDITURE,
             ID_APP_ABOUT, ID_FAT_WARNING, ID_INTAKE_PREFERENCE, ID_MEALWISE_OPTIONS,
             ID_DIARY_GO_TO_DATE, ID_EDIT_PERSONAL_FOODS})
        QTest::addRow("%d", command) << command;
}

void TestAccessibility::EveryFocusableControlOfTheDialogsHasAName() {
    QFETCH(int, command);
    QStringList unnamed;
    bool seen = false;
    // The driver has to exist before the command is triggered, because Trigger does not return
    // until the modal dialog is closed. The step only collects: a failing QVERIFY inside the
    // lambda would leave just the lambda, with the dialog still open.
    CModalDriver driver({[&](QDialog& dialog) {
        seen = true;
        unnamed = UnnamedControls(&dialog);
        Cancel()(dialog);
    }});
    Trigger(command);
    // Without this check a command that opened no dialog would pass, as its list of unnamed
    // controls stays empty too.
    QVERIFY(seen);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

// Each tab page of the two windows, as the user turns to it.
void TestAccessibility::EveryFocusableControlOfTheToolWindowsHasAName() {
    Trigger(ID_NUTRIENT_DETAILS);
    CDetailsWindow* details = Frame().GetDetailsWindow();
    QVERIFY(details);
    auto* pages = details->findChild<QTabWidget*>(QStringLiteral("detailsTabs"));
    for (int page = 0; page < pages->count(); ++page) {
        // CollectUnnamed passes over hidden pages, so each page has to be the current one when the
        // window is checked.
        pages->setCurrentIndex(page);
        QVERIFY2(UnnamedControls(details).isEmpty(),
                 qPrintable(UnnamedControls(details).join(u'\n')));
    }
    Trigger(ID_TRENDS);
    CTrendsWindow* trends = App().GetTrendsWindow();
    QVERIFY(trends);
    auto* tabs = trends->findChild<QTabBar*>(QStringLiteral("trendTabs"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QVERIFY2(UnnamedControls(trends).isEmpty(),
                 qPrintable(UnnamedControls(trends).join(u'\n')));
    }
}

// Add opens the food's dialog and Save Meal as Recipe the recipe's, both from the window. Each
// press waits for the event loop, as the driver's own timer cannot fire inside the step it runs.
void TestAccessibility::ThePersonalFoodDialogsNameEveryControl() {
    // The recipe is made from the day's meal, so something is eaten first.
    EatFirstFood();
    std::map<QString, QStringList> unnamed;
    QDialog* window = nullptr;
    // Needs `window`, which the first step sets, before its first call. The window is also the
    // timer's context object, so a click still pending when it is destroyed is dropped. The
    // button's name is kept as a bare pointer, which is enough for the string literals passed
    // here.
    const auto press = [&](const char* button) {
        QTimer::singleShot(0, window, [&window, button] {
            window->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };
    const auto look = [&](QDialog& dialog) {
        unnamed[dialog.objectName()] = UnnamedControls(&dialog);
    };
    // The steps form a chain: the first sees the window and presses Add, the second cancels the
    // food dialog and presses the recipe button, the third cancels the recipe dialog and closes
    // the window. Without the last press Trigger would not return.
    CModalDriver driver({[&](QDialog& dialog) {
                             look(dialog);
                             window = &dialog;
                             press("add");
                         },
                         [&](QDialog& dialog) {
                             look(dialog);
                             Cancel()(dialog);
                             press("recipe");
                         },
                         [&](QDialog& dialog) {
                             look(dialog);
                             Cancel()(dialog);
                             press("close");
                         }});
    Trigger(ID_EDIT_PERSONAL_FOODS);
    QCOMPARE(driver.StepsTaken(), 3u);
    for (const char* name : {"personalFoodsDialog", "personalFoodDialog", "recipeDialog"}) {
        // Asked before the list is read, because operator[] of the map would insert an empty list
        // for a dialog that was not seen and let it pass.
        QVERIFY2(unnamed.count(QLatin1String(name)), name);
        QVERIFY2(unnamed[QLatin1String(name)].isEmpty(),
                 qPrintable(unnamed[QLatin1String(name)].join(u'\n')));
    }
}

// Milk is selected after it was eaten: the entry's, the meal's and the day's calcium are its.
void TestAccessibility::TheDetailsChartReadsItsRowsInWords() {
    EatFirstFood();
    Trigger(ID_NUTRIENT_DETAILS);
    QWidget* chart =
        Frame().GetDetailsWindow()->findChild<QWidget*>(QStringLiteral("detailsChart"));
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(words->text(QAccessible::Name),
             QStringLiteral("Nutrient values of the entry, the meal and the day"));
    QVERIFY(words->state().focusable);
    const QStringList rows = words->text(QAccessible::Description).split(u'\n');
    QCOMPARE(rows.size(), DETAIL_COUNT);
    // When no row mentions calcium, value(0) gives an empty string, and the next check fails with
    // a message instead of reading past the end of the list.
    const QString calcium = rows.filter(QStringLiteral("Calcium")).value(0);
    QVERIFY2(calcium.startsWith(QStringLiteral("Calcium: Selected entry ")), qPrintable(calcium));
    QVERIFY2(calcium.contains(QStringLiteral("; Meal: ")), qPrintable(calcium));
    QVERIFY2(calcium.contains(QStringLiteral(" of the Daily Value; Day ")), qPrintable(calcium));
    // Skipping the first colon and the blank after it removes "Calcium: ". What is left splits
    // into three cells, which begin with "Selected entry", "Meal:" and "Day".
    const QStringList cells = calcium.mid(calcium.indexOf(u':') + 2).split(QStringLiteral("; "));
    QCOMPARE(cells.size(), 3);
    // The labels are cut off by counting words, two for "Selected entry" and one for "Day", so
    // that only the amounts are compared. They agree because one food is all that was eaten.
    QCOMPARE(cells[0].section(u' ', 2), cells[2].section(u' ', 1));
}

void TestAccessibility::ListLinesReadAsFoodNames() {
    auto* list = ActiveView().findChild<CFoodListBox*>(QStringLiteral("foodList"));
    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(listInterface->text(QAccessible::Name), QStringLiteral("Foods to choose from"));
    QAccessibleInterface* first = listInterface->child(0);
    QVERIFY(first);
    // A line's text is a number, a semicolon and the name, as in "643;Tea"; section from field 1
    // keeps what follows the first semicolon, here "Tea".
    QCOMPARE(first->text(QAccessible::Name),
             QString::fromStdString(GetFoodName(0)).section(u';', 1));
    // Not implied by the comparison above: section would keep a second semicolon inside the name
    // on both sides.
    QVERIFY(!first->text(QAccessible::Name).contains(u';'));
}

// Milk, the first food of the first group, has 149 Calories and 8 g of fat in a cup.
void TestAccessibility::ThePanelTableReadsTheDayAfterEating() {
    QAccessibleTableInterface* table = PanelTable();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->columnDescription(2), QStringLiteral("Day"));
    QCOMPARE(table->rowDescription(1), QStringLiteral("Energy"));
    // The empty day is read first, and the same interface is used again after eating, so the table
    // has to follow the day and not keep what it first showed.
    QCOMPARE(Cell(table, 1, 2), QStringLiteral("0"));
    EatFirstFood();
    const CNutrients day = ActiveView().GetEditor().GetDayTotals();
    // Guards the comparisons below, which an empty day would pass with zeros on both sides.
    QVERIFY(day[NUTRIENT_ENERGY] > 0);
    QCOMPARE(Cell(table, 1, 2), QString::number(day[NUTRIENT_ENERGY]));
    QCOMPARE(Cell(table, 4, 2), QString::number(day[NUTRIENT_FAT]));
    // Column 0 agrees with the day's column because a single unit was eaten.
    QCOMPARE(Cell(table, 1, 0), QString::number(day[NUTRIENT_ENERGY]));
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("1 unit"));
    QCOMPARE(Cell(table, 1, 4), QStringLiteral("Calories"));
    QVERIFY(Cell(table, 1, 3).endsWith(u'%'));
    // The cell gives its amount as a number too, through the value interface, and it must agree
    // with the text.
    QCOMPARE(table->cellAt(1, 2)->valueInterface()->currentValue().toInt(), day[NUTRIENT_ENERGY]);
}

void TestAccessibility::ThePyramidIsDescribedInWords() {
    EatFirstFood();
    QAccessibleInterface* panel = Panel();
    QVERIFY(panel);
    // The same interface is asked before and after the command, so the description has to follow
    // what the panel shows at the time.
    QVERIFY(panel->text(QAccessible::Description).isEmpty());
    Trigger(ID_FOOD_PYRAMID);
    const QString words = panel->text(QAccessible::Description);
    QVERIFY2(words.startsWith(QStringLiteral("Food pyramid: 1 - Fats and Sweets ")),
             qPrintable(words));
    // The one cup of milk counts as one serving of its group.
    QVERIFY2(words.contains(QStringLiteral("2 - Milk, Yogurt and Cheese 1.0 servings")),
             qPrintable(words));
}

MEALWISE_SHELL_TEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
