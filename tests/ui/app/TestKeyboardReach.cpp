// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "core/Foods.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

// A day kept with the keyboard alone: the Options menu's sort and find submenus, Ctrl+F and
// Escape around the search field, and the quick amounts from the context-menu key.
class TestKeyboardReach : public QObject {
    Q_OBJECT

private slots:
    void init();
    void SortFoodsSortsTheListFromTheMenu();
    void FindFoodSelectsTheEntryFromTheMenu();
    void FindFoodNeedsFoodInTheDay();
    void CtrlFSearchesAndEscapeGoesBack();
    void MenuKeysOfferTheQuickAmountsOfTheListsSide_data();
    void MenuKeysOfferTheQuickAmountsOfTheListsSide();
};

namespace {

// Looked up afresh on each call, so it follows whichever day is active. A day has to be open,
// which init() brings about by starting without arguments.
CPlnView& View() {
    return Frame().GetActiveDayWindow()->GetView();
}

// Finds a control at any depth below the view by its object name and its type together. The result
// is null when either does not match.
template <typename T> T* Control(const char* name) {
    return View().findChild<T*>(QLatin1String(name));
}

// An open popup comes before the focus widget, since a menu takes the keys while it is up. A
// failing QVERIFY here leaves only this helper: the test is marked as failed, but the caller goes
// on.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

// The keys of a menu path, starting with Alt and the menu bar's letter.
void PressMenuPath(Qt::Key menu, std::initializer_list<Qt::Key> items) {
    Press(menu, Qt::AltModifier);
    // The item letters must wait for the menu. Sent too early, they would go to the focus widget
    // as ordinary typing.
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Press looks for the active popup again at each key, so once a letter has opened a submenu
    // the next letter goes there.
    for (Qt::Key item : items)
        Press(item);
}

// The day's first meal: milk, then cheddar, then an apple.
void EatThreeFoods() {
    auto* list = Control<CFoodListBox>("foodList");
    // Return goes to whatever has the focus, so the list takes it before the first food is picked.
    list->setFocus();
    for (int line : {0, 1, 2}) {
        list->SelectLine(line);
        Press(Qt::Key_Return);
    }
}

// The next modal popup gets `downs` presses of Down and then Enter, as a person chooses with
// the keyboard: no item is highlighted at first, so n presses reach item n. Its texts are kept.
void AnswerPopupByKeys(int downs, QStringList& items, int tries = 100) {
    // The popup runs its own event loop, so the key that opens it does not return until it is
    // closed. The answer is therefore queued beforehand and runs inside that loop. The caller's
    // list is held by reference and must outlive the timer.
    QTimer::singleShot(0, [downs, &items, tries] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) {
            // With tries at 100 the popup is looked for up to 101 times, once in each round of the
            // event loop. After that the list stays empty, which the caller checks.
            if (tries > 0)
                AnswerPopupByKeys(downs, items, tries - 1);
            return;
        }
        // The texts are read before any key is sent, because Return closes the popup.
        for (const QAction* action : popup->actions())
            items.append(action->text());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
}

} // namespace

void TestKeyboardReach::init() {
    // The profile is written before the start, so whatever is read from it, then or later, has
    // these mouse settings.
    ResetProfile("[Mouse Option]\nLeft=3\nRight=2\n");
    App().InitInstance({});
    // The start-up splash goes at the first key.
    if (QWidget* splash = QApplication::activeWindow(); splash && splash != &Frame())
        QTest::keyClick(splash, Qt::Key_Shift);
    // Deferred deletions otherwise wait for the event loop. Carrying them out here gets rid of
    // discarded widgets before the focus matters.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    // The focus may settle a little after the window becomes active, and Press fails when there is
    // neither a popup nor a focus widget.
    QTRY_VERIFY(QApplication::focusWidget());
}

void TestKeyboardReach::SortFoodsSortsTheListFromTheMenu() {
    auto* list = Control<CFoodListBox>("foodList");
    // O opens Options, R its Sort Foods submenu, D the descending branch and E energy.
    PressMenuPath(Qt::Key_O, {Qt::Key_R, Qt::Key_D, Qt::Key_E});
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QList<int32_t> energies;
    // Every food is measured at 100 g, so the comparison does not depend on serving sizes.
    for (int line = 0; line < list->GetLineCount(); ++line)
        energies.append(GetFoodNutrients(*list->GetLineFood(line), 100)[NUTRIENT_ENERGY]);
    // Read from the back, a descending list is ascending: 900, 500, 100 becomes 100, 500, 900.
    QVERIFY(std::is_sorted(energies.rbegin(), energies.rend()));
    // A list of equal values would count as sorted too, so the two ends have to differ.
    QVERIFY(energies.first() > energies.last());

    PressMenuPath(Qt::Key_O, {Qt::Key_R, Qt::Key_A, Qt::Key_F});
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QList<int32_t> fats;
    for (int line = 0; line < list->GetLineCount(); ++line)
        fats.append(GetFoodNutrients(*list->GetLineFood(line), 100)[NUTRIENT_FAT]);
    QVERIFY(std::is_sorted(fats.begin(), fats.end()));
}

void TestKeyboardReach::FindFoodSelectsTheEntryFromTheMenu() {
    EatThreeFoods();
    // The expected line is worked out from the amounts eaten, not per 100 g: 200 g at 3 % protein
    // (6 g) beats 20 g at 25 % (5 g). On a tie the earlier line stays.
    int highest = 0;
    for (int line = 1; line < 3; ++line) {
        const CFood& entry = View().GetEditor().GetMeal(0).GetAt(line);
        const CFood& best = View().GetEditor().GetMeal(0).GetAt(highest);
        if (GetFoodNutrients(entry.m_nFood, entry.m_nGrams)[NUTRIENT_PROTEIN] >
            GetFoodNutrients(best.m_nFood, best.m_nGrams)[NUTRIENT_PROTEIN])
            highest = line;
    }
    // With the selection cleared, the line found below can only come from the command.
    Control<CFoodListBox>("mealList")->SelectLine(-1);
    PressMenuPath(Qt::Key_O, {Qt::Key_D, Qt::Key_H, Qt::Key_P});
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(Control<CFoodListBox>("mealList")->GetSelectedLine(), highest);
    QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>("amountEdit"));
}

void TestKeyboardReach::FindFoodNeedsFoodInTheDay() {
    // Brings the enabled states up to date with the still empty day before they are read.
    Frame().UpdateCommandStates();
    for (int first : {ID_FIND_LOWEST_FIRST, ID_FIND_HIGHEST_FIRST})
        QVERIFY(!Action(first)->isEnabled());
    // Sorting works on the food list, so it needs nothing eaten.
    QVERIFY(Action(ID_SORT_ASCENDING_FIRST)->isEnabled());
    EatThreeFoods();
    Frame().UpdateCommandStates();
    // The find commands are numbered in a run from the first. Checking the fourth shows that the
    // whole run is not tied to its first entry.
    QVERIFY(Action(ID_FIND_HIGHEST_FIRST + 3)->isEnabled());
}

void TestKeyboardReach::CtrlFSearchesAndEscapeGoesBack() {
    auto* search = Control<QLineEdit>("searchEdit");
    auto* groups = Control<QComboBox>("groupCombo");
    Press(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(search->isVisible());
    QVERIFY(!groups->isVisible());
    QCOMPARE(QApplication::focusWidget(), search);
    QTest::keyClicks(search, QStringLiteral("muffin"));
    Press(Qt::Key_Return);
    auto* list = Control<CFoodListBox>("foodList");
    QVERIFY(list->GetLineCount() > 0);
    QVERIFY(list->GetLineText(0).contains(QStringLiteral("muffin"), Qt::CaseInsensitive));
    // Ctrl+F again keeps the words typed, ready to be replaced.
    Control<CFoodListBox>("foodList")->setFocus();
    // The focus was moved to the list first, so this shows that the key brings it back. The
    // selected text means that the next letter typed replaces the old word.
    Press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), search);
    QCOMPARE(search->text(), QStringLiteral("muffin"));
    QCOMPARE(search->selectedText(), QStringLiteral("muffin"));
    Press(Qt::Key_Escape);
    QVERIFY(!search->isVisible());
    QVERIFY(groups->isVisible());
    QCOMPARE(QApplication::focusWidget(), groups);
    // Leaving the search also puts other foods back in the list, not just the group box on the
    // screen.
    QVERIFY(!list->GetLineText(0).contains(QStringLiteral("muffin"), Qt::CaseInsensitive));
}

// Left is set to grams and right to ounces: the meal list, on the left, offers grams.
void TestKeyboardReach::MenuKeysOfferTheQuickAmountsOfTheListsSide_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("shiftF10");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("grams");
    QTest::newRow("meal list, menu key") << "mealList" << false << "10 g" << 25;
    QTest::newRow("meal list, Shift+F10") << "mealList" << true << "10 g" << 25;
    // Two presses of Down reach the second item, which sets 25 g from the gram list and 56 g,
    // about two ounces, from the ounce list.
    QTest::newRow("food list, menu key") << "foodList" << false << "1 oz." << 56;
}

void TestKeyboardReach::MenuKeysOfferTheQuickAmountsOfTheListsSide() {
    QFETCH(QString, list);
    QFETCH(bool, shiftF10);
    QFETCH(QString, firstItem);
    QFETCH(int, grams);
    EatThreeFoods();
    auto* meal = Control<CFoodListBox>("mealList");
    meal->setFocus();
    meal->SelectLine(1);
    View().findChild<CFoodListBox*>(list)->setFocus();
    QStringList items;
    // Has to be queued before the key is pressed, since the press returns only after the popup has
    // closed.
    AnswerPopupByKeys(2, items);
    if (shiftF10)
        Press(Qt::Key_F10, Qt::ShiftModifier);
    else
        Press(Qt::Key_Menu);
    // Empty when no popup came up. Stopping here also keeps first() from being called on an empty
    // list.
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.first(), firstItem);
    QCOMPARE(int(View().GetEditor().GetMeal(0).GetAt(1).m_nGrams), grams);
}

MEALWISE_SHELL_TEST_MAIN(TestKeyboardReach)
#include "TestKeyboardReach.moc"
