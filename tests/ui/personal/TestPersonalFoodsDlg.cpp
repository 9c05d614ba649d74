// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "support/ViewTest.h"

#include "core/PersonalFoodFile.h"
#include "ui/command/CommandIds.h"
#include "ui/personal/PersonalFoodWriter.h"
#include "ui/personal/PersonalFoodsDlg.h"

#include <QDir>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>

// Drives the personal foods dialog and the save-as-recipe command with key presses and mouse
// clicks, then compares the raw bytes of the list file with what the step should have written. A
// modal dialog blocks the call that opens it, so each test queues its answers first: a
// CModalDriver step for the food dialog and SetNextAnswer for a message box. Day windows stand
// beside the dialog to show that open days follow a change. The list is reached through
// PersonalFoods(), which the tests share, so init() puts an empty list in place before each one.
class TestPersonalFoodsDlg : public QObject {
    Q_OBJECT

private slots:
    void init();
    void AddEditRemoveWriteTheirLinesAndOpenDaysFollow();
    void RefusedFieldsKeepTheDialogOpen();
    void FileChangedElsewhereIsAskedAboutAndKeepsItsLines();
    void RecipeOfAThreeFoodMealIsEatenInAnotherDay();
    void FailedAddKeepsWhatWasTyped();
};

namespace {

const QString LIST = QStringLiteral("userfood.txt");

// Reads in binary, so "\r\n" and "\n" stay distinct in the comparisons. A missing file and an
// empty one both give an empty array; a test that cares about the difference asks QFile::exists.
QByteArray ListBytes() {
    QFile file(TestPath(LIST));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The food dialog's fields filled as a person types them, then OK.
CModalDriver::Step FillFood(const QString& name, std::array<int, NUTRIENT_COUNT> values, int group,
                            const QString& details = QString()) {
    // Captures by copy because the step runs later, when the caller's temporary strings and array
    // are gone.
    return [=](QDialog& dialog) {
        Type(dialog, "name", name);
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            Child<QSpinBox>(dialog, qPrintable(QStringLiteral("value%1").arg(i)))
                ->setValue(values[i]);
        Choose(dialog, "group", group);
        // Null, the default, leaves the field untouched, which lets a test check that existing
        // details survive an edit. An empty but non-null string would still be typed.
        if (!details.isNull())
            Type(dialog, "details", details);
        QTest::keyClick(Child<QLineEdit>(dialog, "name"), Qt::Key_Return);
    };
}

// Every row must have an item in this column, since the pointer from item() is used unchecked.
QStringList Column(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// The rows of the table show the personal list; selecting one is a click on its name.
void SelectRow(QTableWidget* table, int row) {
    // The viewport receives a table's mouse events, and visualItemRect() answers in the viewport's
    // coordinates, so the two fit together. The row has to be scrolled into view for the click to
    // hit it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 1)).center());
}

// Shows the day's personal food list and eats its line `line`, as a person does.
void EatPersonalFood(CDayWindow& day, int line) {
    day.view.OnCommand(ID_PERSONAL_FOODS);
    ClickLine(day.FoodList(), line);
    day.Click("eatButton");
}

} // namespace

// The shell connects the main frame to every view; these tests connect their day windows.
void TestPersonalFoodsDlg::init() {
    UsePersonalFoods(QByteArray());
    // Drops texts left by an earlier test, so that checks for an exact number of messages start
    // from none.
    CMessageBox::TakeShownTexts();
}

void TestPersonalFoodsDlg::AddEditRemoveWriteTheirLinesAndOpenDaysFollow() {
    // A detail this program does not read stays as it is when the user leaves it alone.
    UsePersonalFoods("\"Soup\",250,90,3,12,2,4,fiber_g= 1.5\r\nnot a food\r\n");
    CPlnDoc holding;
    // Food 643 is the first line of the list, and 250 is that line's own weight, so this day's
    // energy is exactly the line's energy value: 90 now, 150 after the edit below.
    holding.GetMeal(0) = MealOf({CFood(643, 250)});
    CDayWindow first(holding);
    CDayWindow second;

    CPersonalFoodsDlg dialog(std::nullopt, nullptr);
    QVERIFY(ShowActive(dialog));
    auto* table = Child<QTableWidget>(dialog, "foods");
    // Numbers follow the position in the file. The second line is no proper food, yet it takes
    // 644, so the next one added becomes 645.
    QCOMPARE(Column(table, 0), (QStringList{QStringLiteral("643"), QStringLiteral("644")}));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("90"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("fiber_g= 1.5"));
    QVERIFY(!Child<QAbstractButton>(dialog, "edit")->isEnabled());
    QVERIFY(!Child<QAbstractButton>(dialog, "recipe")->isEnabled());
    SaveShot(dialog, QStringLiteral("personal-foods"));

    {
        // The driver must exist before the click, which returns only when the food dialog has
        // closed. The comma in the name checks that the quotes in the file keep it from splitting
        // the field.
        CModalDriver driver({FillFood(QStringLiteral("Tea, green"), {200, 2, 0, 0, 0}, 0)});
        Click(dialog, "add");
        QCOMPARE(driver.StepsTaken(), size_t{1});
    }
    // The new line takes the "\r\n" that the file already uses; the tests below whose files use
    // "\n" expect that instead.
    QCOMPARE(ListBytes(), QByteArray("\"Soup\",250,90,3,12,2,4,fiber_g= 1.5\r\nnot a food\r\n"
                                     "\"Tea, green\",200,2,0,0,0,0\r\n"));
    QCOMPARE(Column(table, 1).last(), QStringLiteral("Tea, green"));
    // Eatable at once in another day.
    EatPersonalFood(second, 2);
    QCOMPARE(second.doc.GetMeal(0), MealOf({CFood(645, 200)}));
    QCOMPARE(second.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY], 2);

    // Edit keeps the line's place and its line end; the day holding the food follows.
    SelectRow(table, 0);
    {
        CModalDriver driver({FillFood(QStringLiteral("Soup, thick"), {250, 150, 3, 12, 2}, 4)});
        // Return on the table edits the selected row. It must not also reach a default button of
        // the list dialog and close it, hence the visibility check afterwards.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(driver.StepsTaken(), size_t{1});
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(ListBytes(), QByteArray("\"Soup, thick\",250,150,3,12,2,4,fiber_g= 1.5\r\n"
                                     "not a food\r\n"
                                     "\"Tea, green\",200,2,0,0,0,0\r\n"));
    QCOMPARE(first.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY], 150);
    QCOMPARE(Lines(first.MealList()), QStringList{QStringLiteral("643;Soup, thick")});

    SelectRow(table, 0);
    CMessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(dialog, "remove");
    // Removing replaces the line with a placeholder instead of deleting it. Were the line gone,
    // the tea would move from 645 to 644 and days that hold 645 would point at another food.
    QCOMPARE(ListBytes(), QByteArray("\"(removed)\"\r\nnot a food\r\n"
                                     "\"Tea, green\",200,2,0,0,0,0\r\n"));
    QCOMPARE(Column(table, 0), (QStringList{QStringLiteral("644"), QStringLiteral("645")}));
    // The day keeps its entry for 643, which now counts as zero energy.
    QCOMPARE(Lines(first.MealList()), QStringList{QStringLiteral("643;(removed)")});
    QCOMPARE(first.view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY], 0);
    second.view.OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(Lines(second.FoodList()),
             (QStringList{QStringLiteral("644;ot a food"), QStringLiteral("645;Tea, green")}));
}

void TestPersonalFoodsDlg::RefusedFieldsKeepTheDialogOpen() {
    // Opens the list at a path where no file lies, so that the check at the end can show that a
    // refused add does not create one.
    PersonalFoods().Open(QFile::encodeName(TestPath(LIST)).toStdString());
    CPersonalFoodsDlg dialog(std::nullopt, nullptr);
    QVERIFY(ShowActive(dialog));
    QStringList shown;
    {
        CModalDriver driver({[&shown](QDialog& food) {
            // The step is called directly here. The refusal message appears and is answered inside
            // this call, so the next line can collect its text while the food dialog is still
            // open.
            FillFood(QStringLiteral("5\" pie"), {100, 1, 1, 1, 1}, 0)(food);
            shown = CMessageBox::TakeShownTexts();
            QVERIFY(food.isVisible());
            SaveShot(food, QStringLiteral("personal-food-add"));
            // The refused dialog has to be closed by hand, or the click on "add" would never
            // return.
            food.reject();
        }});
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        Click(dialog, "add");
    }
    QCOMPARE(shown, QStringList{QStringLiteral("A food's name cannot hold a double quote (\").")});
    QVERIFY(!QFile::exists(TestPath(LIST)));
    QCOMPARE(Child<QTableWidget>(dialog, "foods")->rowCount(), 0);
}

void TestPersonalFoodsDlg::FileChangedElsewhereIsAskedAboutAndKeepsItsLines() {
    UsePersonalFoods("\"A\",1\n");
    CPersonalFoodsDlg dialog(std::nullopt, nullptr);
    QVERIFY(ShowActive(dialog));
    // Changes the file without going through the open list, which still knows only one line.
    WriteTestFile(TestPath(LIST), "\"A\",1\n\"From an editor\",2\n");

    CMessageBox::SetNextAnswer(QMessageBox::No);
    {
        CModalDriver driver({FillFood(QStringLiteral("B"), {10, 1, 1, 1, 1}, 2)});
        Click(dialog, "add");
    }
    // After No, neither the new food nor anything else is written.
    QCOMPARE(ListBytes(), QByteArray("\"A\",1\n\"From an editor\",2\n"));
    const QStringList asked = CMessageBox::TakeShownTexts();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().contains(QStringLiteral("was changed by another program")));

    CMessageBox::SetNextAnswer(QMessageBox::Yes);
    {
        CModalDriver driver({FillFood(QStringLiteral("B"), {10, 1, 1, 1, 1}, 2)});
        Click(dialog, "add");
    }
    // After Yes, the food goes behind the line the other program added, so the list counts three
    // foods, not two.
    QCOMPARE(ListBytes(), QByteArray("\"A\",1\n\"From an editor\",2\n\"B\",10,1,1,1,1,2\n"));
    QCOMPARE(PersonalFoods().GetCount(), 3);
    QCOMPARE(Child<QTableWidget>(dialog, "foods")->rowCount(), 3);
}

void TestPersonalFoodsDlg::RecipeOfAThreeFoodMealIsEatenInAnotherDay() {
    // The file ends without a line end. Saving the recipe has to add one first, or both foods
    // would share a line.
    UsePersonalFoods("\"A\",1");
    // Lunch: 297 g, 772 Cal, 33 g protein, 58 g carbohydrate, 41 g fat, mostly group 6.
    CPlnDoc lunch;
    lunch.GetMeal(2) = MealOf({CFood(5, 72), CFood(100, 150), CFood(300, 75)});
    CDayWindow cook(lunch);
    CDayWindow eater;
    cook.MealCombo()->setCurrentIndex(2);
    QVERIFY(cook.view.IsCommandEnabled(ID_SAVE_MEAL_AS_RECIPE));

    {
        CModalDriver driver({[](QDialog& recipe) {
            Type(recipe, "name", QStringLiteral("Lunch"));
            // Four servings make the saved line one quarter of the meal: 297 / 4 gives 74 g and
            // 772 / 4 gives 193 Cal, while 14.5 g of carbohydrate is written as 14.
            Child<QSpinBox>(recipe, "servings")->setValue(4);
            SaveShot(recipe, QStringLiteral("save-meal-as-recipe"));
            QTest::keyClick(Child<QLineEdit>(recipe, "name"), Qt::Key_Return);
        }});
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        cook.view.OnCommand(ID_SAVE_MEAL_AS_RECIPE);
        QCOMPARE(driver.StepsTaken(), size_t{1});
    }
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Lunch [recipe] was saved as personal food 644.")});
    QCOMPARE(
        ListBytes(),
        QByteArray(
            "\"A\",1\n\"Lunch "
            "[recipe]\",74,193,8,14,10,6,water_g=41.9153,fiber_g=0.1875,calcium_mg=35.115,iron_mg="
            "0.76275,magnesium_mg=10.77,phosphorus_mg=76.6575,potassium_mg=96.2925,sodium_mg=135."
            "847,zinc_mg=0.684975,copper_mg=0.0437625,manganese_mg=0.11316,selenium_ug=11.6377,"
            "vitamin_c_mg=0.144,thiamin_mg=0.0769725,riboflavin_mg=0.0997575,niacin_mg=2.30278,"
            "pantothenic_acid_mg=0.455475,vitamin_b6_mg=0.144337,folate_dfe_ug=29.0175,vitamin_b12_"
            "ug=0.14595,vitamin_a_rae_ug=23.37,saturated_fat_g=2.81629,monounsaturated_fat_g=3."
            "6627,polyunsaturated_fat_g=1.9533,cholesterol_mg=29.985\n"));

    EatPersonalFood(eater, 1);
    // Eating the recipe adds one serving, with the weight from its line.
    QCOMPARE(eater.doc.GetMeal(0), MealOf({CFood(644, 74)}));
    QCOMPARE(eater.view.GetEditor().GetDayTotals(), Values(74, 193, 8, 14, 10));

    // An empty meal has nothing to keep.
    cook.MealCombo()->setCurrentIndex(0);
    QVERIFY(!cook.view.IsCommandEnabled(ID_SAVE_MEAL_AS_RECIPE));
}

// The list cannot be written (here a folder took its name): the message is shown and the Add
// dialog comes back with what the user typed.
void TestPersonalFoodsDlg::FailedAddKeepsWhatWasTyped() {
    UsePersonalFoods("\"Soup\",250,90,3,12,2,4\n");
    CPersonalFoodsDlg dialog(std::nullopt, nullptr);
    QVERIFY(ShowActive(dialog));
    QVERIFY(QFile::remove(TestPath(LIST)));
    // A folder of the same name makes opening the file for writing fail even for a user whom file
    // permissions do not stop.
    QVERIFY(QDir().mkdir(TestPath(LIST)));
    // Runs even when a failed check leaves the function early, so the folder does not block the
    // list file of a later test.
    const auto restore = qScopeGuard([] { QDir().rmdir(TestPath(LIST)); });
    QString shownAgain;
    {
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        // The first step's OK leads to the failed write. The second meets the dialog that comes
        // back and rejects it, since another OK would only fail again.
        CModalDriver driver({FillFood(QStringLiteral("Tea, green"), {200, 2, 0, 0, 0}, 0),
                             [&](QDialog& again) {
                                 shownAgain = Child<QLineEdit>(again, "name")->text();
                                 again.reject();
                             }});
        Click(dialog, "add");
        QCOMPARE(driver.StepsTaken(), size_t{2});
    }
    QCOMPARE(shownAgain, QStringLiteral("Tea, green"));
    QCOMPARE(CMessageBox::TakeShownTexts().size(), 1);
}

MEALWISE_VIEW_TEST_MAIN(TestPersonalFoodsDlg)
#include "TestPersonalFoodsDlg.moc"
