// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "core/DayFile.h"
#include "core/PersonalFoodFile.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/find/FindFoodWindow.h"
#include "ui/view/PlnView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Find Food as a user drives it: typing, choosing a measure and an amount, Enter eating into the
// active day as one step, the stars of favourites, Escape.
class TestFindFoodWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void CtrlKOpensItWhileADayIsOpen();
    void TypingFindsWhatIsMeantAndShowsItsValues();
    void AUsdaFoodEatenByAMeasureIsOneUndoableEntryAndOneLine();
    void StarsKeepFavouritesThatTheEmptyFieldShowsFirst();
};

namespace {

// Needs an open day, as the window pointer is not checked.
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

CFindFoodWindow& Window() {
    CFindFoodWindow* window = Frame().GetFindFoodWindow();
    // QVERIFY returns without a value and so cannot be used in a helper that returns something;
    // qFatal ends the run with a message instead. The window does not exist until Find Food has
    // been opened for the first time.
    if (!window)
        qFatal("no find food window");
    return *window;
}

template <typename T> T* Child(const char* name) {
    // Both the type and the object name have to match.
    T* child = Window().findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// A snapshot of the list. The order and texts change with typing, measures and stars, so the tests
// call it again after each step.
QStringList Lines() {
    QStringList lines;
    auto* list = Child<QListWidget>("findResultList");
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void Type(const QString& text) {
    auto* field = Child<QLineEdit>("findFoodField");
    // Selecting first makes the new text replace the old. An empty text would send no keys and
    // leave the field as it was, so a test that needs it empty calls clear().
    field->selectAll();
    QTest::keyClicks(field, text);
}

// With MEALWISE_DIALOG_SHOTS set to a folder, the window's picture goes there as <name>.png.
void SaveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("MEALWISE_DIALOG_SHOTS");
    if (!folder.isEmpty())
        Window().grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

void TestFindFoodWindow::init() {
    ResetProfile();
    // Rewritten for every test, because eating a USDA food adds a line to it.
    WriteTestFile(TestPath(QStringLiteral("userfood.txt")), "\"Granola bar [1 bar]\",28,120,2,18,5,6\n");
    QFile::remove(TestPath(QStringLiteral("favourites.txt")));
    // Opened after the file is written, so that the foods in memory match the single line on disk.
    PersonalFoods().Open(TestPath(QStringLiteral("userfood.txt")).toStdString());
}

void TestFindFoodWindow::CtrlKOpensItWhileADayIsOpen() {
    App().InitInstance({});
    // A shortcut only works in the active window, so wait until the frame is active.
    QTRY_COMPARE(QApplication::activeWindow(), &Frame());
    QVERIFY(MenuItems(MenuBarMenu(QStringLiteral("&Tools"))).contains(
        QStringLiteral("Find &Any Food...\tCtrl+K")));
    auto* edit = ActiveView().findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    // The keyboard is in a text field of the day, and Ctrl+K has to work from there too.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(Frame().GetFindFoodWindow());
    // A window of its own that does not block the day behind it.
    QVERIFY(Window().isVisible() && Window().isWindow() && !Window().isModal());
    QTRY_COMPARE(QApplication::focusWidget(), Child<QLineEdit>("findFoodField"));
    QTest::keyClick(Child<QLineEdit>("findFoodField"), Qt::Key_Escape);
    // Escape only hides the window. It still exists, and the command below shows the same one
    // again, hence a single child.
    QVERIFY(!Window().isVisible());
    Trigger(ID_FIND_ANY_FOOD);
    QCOMPARE(Frame().findChildren<CFindFoodWindow*>().size(), 1);
    // Without a day there is nothing to eat into.
    Window().close();
    Trigger(ID_FILE_CLOSE);
    DeleteClosedWindows();
    QVERIFY(!Action(ID_FIND_ANY_FOOD)->isEnabled());
}

void TestFindFoodWindow::TypingFindsWhatIsMeantAndShowsItsValues() {
    App().InitInstance({});
    Trigger(ID_FIND_ANY_FOOD);
    // Misspelt, shortened and differently spelt words, some in another order than in the food's
    // name. The last one is the personal food from init.
    const std::pair<QString, QString> lookups[] = {
        {QStringLiteral("chedar chese"), QStringLiteral("Cheese, cheddar")},
        {QStringLiteral("chick breast roast"), QStringLiteral("Chicken breast, roasted")},
        {QStringLiteral("yoghurt plain"), QStringLiteral("Yogurt, plain")},
        {QStringLiteral("peanut butter"), QStringLiteral("Peanut butter, smooth")},
        {QStringLiteral("brocoli raw"), QStringLiteral("Broccoli, raw")},
        {QStringLiteral("granola"), QStringLiteral("Granola bar [1 bar]")},
    };
    for (const auto& [typed, start] : lookups) {
        const QString& meant = start; // clang 14 cannot capture a structured binding in a lambda
        Type(typed);
        // The food meant has to be among the first three lines, not necessarily the first.
        const QStringList first = Lines().mid(0, 3);
        QVERIFY2(std::any_of(first.begin(), first.end(),
                             [&](const QString& line) { return line.contains(meant); }),
                 qPrintable(typed + QStringLiteral(": ") + first.join(QStringLiteral(" | "))));
        // Typing leaves the top line chosen, so Enter would act on it at once.
        QCOMPARE(Child<QListWidget>("findResultList")->currentRow(), 0);
    }
    Type(QStringLiteral("brocoli raw"));
    // The hollow star marks a food that is not a favourite. The line also names the source, the
    // measure and its energy: 91 g at 34 kcal per 100 g is 30.94, shown as 31.
    QCOMPARE(Lines().first(),
             QStringLiteral("\u2606 USDA: Broccoli, raw \u2014 1 cup chopped, 31 kcal"));
    auto* measures = Child<QComboBox>("findMeasureCombo");
    QCOMPARE(measures->itemText(0), QStringLiteral("1 cup chopped"));
    // 91 g of 34 kcal, 2.82 g protein, 6.64 g carbohydrate, 0.37 g fat per 100 g; then 2 of them.
    QCOMPARE(Child<QLabel>("findValuesLabel")->text(),
             QStringLiteral("31 kcal, 3 g protein, 6 g carbohydrate, 0 g fat"));
    Child<QLineEdit>("findAmountField")->setText(QStringLiteral("2"));
    // Rounding comes after multiplying. One cup has 2.57 g protein, shown as 3, but two have 5.13
    // g, shown as 5 and not 6. Fat goes from 0.34 to 0.67 g and so from 0 to 1.
    QCOMPARE(Child<QLabel>("findValuesLabel")->text(),
             QStringLiteral("62 kcal, 5 g protein, 12 g carbohydrate, 1 g fat"));
    Type(QStringLiteral("zzqqxx"));
    // When nothing is found, the message itself is the list's only line.
    QCOMPARE(Lines(), QStringList{QStringLiteral("No food has these words.")});
    SaveShot(QStringLiteral("find-food-nothing"));
}

void TestFindFoodWindow::AUsdaFoodEatenByAMeasureIsOneUndoableEntryAndOneLine() {
    App().InitInstance({});
    Trigger(ID_FIND_ANY_FOOD);
    CDayEditor& editor = ActiveView().GetEditor();
    Type(QStringLiteral("cheddar cheese"));
    auto* list = Child<QListWidget>("findResultList");
    QVERIFY(Lines()[1].startsWith(QStringLiteral("\u2606 USDA: Cheese, cheddar \u2014")));
    list->setCurrentRow(1);
    auto* measures = Child<QComboBox>("findMeasureCombo");
    // An unknown text would give index -1 and choose nothing, which the comparison below would
    // reveal.
    measures->setCurrentIndex(measures->findText(QStringLiteral("1 slice (1 oz)")));
    QCOMPARE(Lines()[1], QStringLiteral("\u2606 USDA: Cheese, cheddar \u2014 1 slice (1 oz), 113 kcal"));
    SaveShot(QStringLiteral("find-food-cheddar"));
    // Enter in the text field eats the chosen row, here the second, not the first.
    QTest::keyClick(Child<QLineEdit>("findFoodField"), Qt::Key_Return);
    // Held as a reference, so the checks below see the meal as it is after each further step.
    const CMeal& meal = editor.GetDocument().GetMeal(editor.GetCurrentMeal());
    QCOMPARE(meal.GetSize(), 1);
    QCOMPARE(meal.GetAt(0).m_nFood, uint16_t{644});
    QCOMPARE(meal.GetNutrients()[NUTRIENT_ENERGY], 113); // 403 kcal per 100 g of 28 g
    QVERIFY(Window().isVisible());
    // Eaten again from the list it is the same personal line, now listed as that line.
    Type(QStringLiteral("cheddar cheese"));
    QVERIFY(Lines()[1].startsWith(QStringLiteral("\u2606 Personal: Cheese, cheddar [1 slice (1 oz)]")));
    list->setCurrentRow(1);
    // Enter works from the list as well as from the text field.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(meal.GetSize(), 2);
    QCOMPARE(meal.GetAt(1).m_nFood, uint16_t{644});
    // Two lines: the granola bar from init and the cheese. Eating the cheese a second time added
    // none.
    QCOMPARE(ReadTestFile(TestPath(QStringLiteral("userfood.txt"))).count('\n'), 2);
    // Each eating is one step: undo takes the second back, redo makes it again.
    QVERIFY(editor.Undo());
    QCOMPARE(meal.GetSize(), 1);
    QVERIFY(editor.Redo());
    QCOMPARE(meal.GetSize(), 2);
    // The day reads back the same after a restart.
    const std::string path = TestPath(QStringLiteral("cheddar.mw4")).toStdString();
    QVERIFY(SaveDayFile(path, editor.GetDocument()).bOk);
    // Reading the personal foods from disk again makes the saved day depend on the file, not on
    // what was still in memory.
    PersonalFoods().Open(TestPath(QStringLiteral("userfood.txt")).toStdString());
    CPlnDoc reread;
    QVERIFY(LoadDayFile(path, reread).bOk);
    // Two slices of 28 g at 403 kcal per 100 g give 225.68, rounded to 226.
    QCOMPARE(reread.GetDayNutrients()[NUTRIENT_ENERGY], 226);
    QCOMPARE(reread.GetMeal(editor.GetCurrentMeal()).GetAt(1).m_nFood, uint16_t{644});
}

void TestFindFoodWindow::StarsKeepFavouritesThatTheEmptyFieldShowsFirst() {
    App().InitInstance({});
    Trigger(ID_FIND_ANY_FOOD);
    Type(QStringLiteral("broccoli raw"));
    auto* list = Child<QListWidget>("findResultList");
    // The third row, so that its later move to the top can be seen.
    list->setCurrentRow(2);
    auto* star = Window().findChild<QPushButton*>(QStringLiteral("findFavouriteButton"));
    QCOMPARE(star->text(), QStringLiteral("Add to favourites"));
    star->click();
    // The favourite is on disk right after the click, by its source and number, not by its name.
    QCOMPARE(ReadTestFile(TestPath(QStringLiteral("favourites.txt"))), QByteArray("usda:11739\n"));
    // The favourite comes first, with its star, and the empty field lists it.
    QVERIFY(Lines()[0].startsWith(QStringLiteral("\u2605 USDA: Broccoli, leaves, raw")));
    // Emptied directly, because Type() with an empty text would leave the old words in place.
    Child<QLineEdit>("findFoodField")->clear();
    QVERIFY(Lines()[0].startsWith(QStringLiteral("\u2605 USDA: Broccoli, leaves, raw")));
    SaveShot(QStringLiteral("find-food-favourites"));
    // A click on the star takes it away again.
    const QRect first = list->visualItemRect(list->item(0));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport. Three pixels
    // in from the corner it lands on the star that begins the line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.topLeft() + QPoint(3, 3));
    QCOMPARE(ReadTestFile(TestPath(QStringLiteral("favourites.txt"))), QByteArray());
}

MEALWISE_SHELL_TEST_MAIN(TestFindFoodWindow)
#include "TestFindFoodWindow.moc"
