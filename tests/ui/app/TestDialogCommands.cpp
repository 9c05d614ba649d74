// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"
#include "support/DialogTest.h"

#include "core/PersonalFoodFile.h"
#include "settings/IntakeState.h"
#include "settings/ProgramState.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/MainStatusBar.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/CaloricNeedDlg.h"
#include "ui/dialogs/DesirableWeightDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/MouseOptionDlg.h"
#include "ui/dialogs/SpinButton.h"
#include "ui/dialogs/TemplateDialog.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

// The dialogs the shell opens: the frame's tool dialogs and the application's about box, with or
// without a day, and what their OK changes in the windows.
class TestDialogCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void CommandsOpenTheirDialogOverTheFrame_data();
    void CommandsOpenTheirDialogOverTheFrame();
    void CaloricNeedRedrawsTheIntakeBarsOnlyAfterOk_data();
    void CaloricNeedRedrawsTheIntakeBarsOnlyAfterOk();
    void CaloricExpenditureSetsTheEquivalenceOfTheEatenFood_data();
    void CaloricExpenditureSetsTheEquivalenceOfTheEatenFood();
    void PersonalFoodAddedInTheWindowIsEatableInTheOpenDay();
};

namespace {

// What a driver step saw of a dialog, kept for checks after Trigger has returned, when the dialog
// is closed. The id stays 0 for a dialog that is not a CTemplateDialog.
struct CSeenDialog {
    int nId = 0;
    QWidget* pOwner = nullptr;
    bool bModal = false;
};

// Puts the recording in front of another step. The values are read before `then` runs, as that
// step may close the dialog. `seen` is held by reference and must outlive the driver, while `then`
// is copied into the returned step.
CModalDriver::Step Seeing(CSeenDialog& seen, CModalDriver::Step then) {
    return [&seen, then](QDialog& dialog) {
        if (const auto* known = qobject_cast<CTemplateDialog*>(&dialog))
            seen.nId = known->GetDialogId();
        seen.pOwner = dialog.parentWidget();
        seen.bModal = dialog.isModal();
        then(dialog);
    };
}

QString MessagePane() {
    return Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_MESSAGE);
}

// Only for tests that start with a day, as the active day window is used unchecked.
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

} // namespace

// Only the profile is reset here. Each test starts the program itself, because one of them needs a
// start without a day.
void TestDialogCommands::init() {
    ResetProfile();
}

void TestDialogCommands::CommandsOpenTheirDialogOverTheFrame_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("withDay");
    QTest::addColumn<int>("dialog");
    const std::pair<int, int> commands[] = {
        {ID_DESIRABLE_WEIGHT, CDesirableWeightDlg::IDD},
        {ID_CALORIC_NEED, CCaloricNeedDlg::IDD},
        {ID_MOUSE_OPTION, CMouseOptionDlg::IDD},
        {ID_CALORIC_EXPENDITURE, CCaloricExpenditureDlg::IDD},
        {ID_APP_ABOUT, CAboutDlg::IDD},
    };
    // Five commands, each without and with a day, give ten rows.
    for (const auto& [command, dialog] : commands) {
        for (bool withDay : {false, true})
            QTest::addRow("%d %s", command, withDay ? "with a day" : "without a day")
                << command << withDay << dialog;
    }
}

void TestDialogCommands::CommandsOpenTheirDialogOverTheFrame() {
    QFETCH(int, command);
    QFETCH(bool, withDay);
    QFETCH(int, dialog);
    // The "-e" argument starts the program without a day.
    App().InitInstance(withDay ? QStringList() : QStringList{QStringLiteral("-e")});
    // Read after the start, so that what the start itself writes does not count. The same bytes at
    // the end show that a cancelled dialog stores nothing.
    const QByteArray before = ReadTestFile(TestPath(QStringLiteral("PLN.INI")));
    CSeenDialog seen;
    CModalDriver driver({Seeing(seen, Cancel())});
    Trigger(command);
    QCOMPARE(driver.StepsTaken(), size_t{1});
    QCOMPARE(seen.nId, dialog);
    // The owner is the main frame in both cases, not the day window when one is open.
    QCOMPARE(seen.pOwner, &Frame());
    QVERIFY(seen.bModal);
    QVERIFY(driver.Unexpected().isEmpty());
    QCOMPARE(ReadTestFile(TestPath(QStringLiteral("PLN.INI"))), before);
}

// Age 41 instead of 40 lowers the energy need from 2649 to 2639.
void TestDialogCommands::CaloricNeedRedrawsTheIntakeBarsOnlyAfterOk_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("energy");
    QTest::newRow("ok") << true << 2639;
    QTest::newRow("cancel") << false << 2649;
}

void TestDialogCommands::CaloricNeedRedrawsTheIntakeBarsOnlyAfterOk() {
    QFETCH(bool, confirm);
    QFETCH(int, energy);
    App().InitInstance({});
    // The starting value is checked first, so the cancel row proves that 2649 was kept and the ok
    // row that it changed.
    QCOMPARE(IntakeState().GetReferenceIntakes()[NUTRIENT_ENERGY], 2649);
    CModalDriver driver({[confirm](QDialog& dialog) {
        // One step up takes the age from 40 to 41. It happens in both rows, so only the way the
        // dialog is closed decides the result.
        QTest::keyClick(Child<CSpinButton>(dialog, "ageSpin"), Qt::Key_Up);
        confirm ? Accept()(dialog) : Cancel()(dialog);
    }});
    Trigger(ID_CALORIC_NEED);
    QCOMPARE(driver.StepsTaken(), size_t{1});
    QCOMPARE(IntakeState().GetReferenceIntakes()[NUTRIENT_ENERGY], energy);
}

// Milk, the first food of the first group, is 149 kcal a cup: 149 x 1100 / (150 x 32) minutes
// of walking; 300 lb of jogging is a product of 20100, past 16 bits' 32767.
void TestDialogCommands::CaloricExpenditureSetsTheEquivalenceOfTheEatenFood_data() {
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("message");
    // 149 x 1100 is 163900. Divided by 150 x 32 = 4800 this is 34.1, shown as 34; in the next row,
    // divided by 20100, it is 8.15, shown as 8.
    QTest::newRow("walking") << 2 << QStringLiteral("150") << true
                             << QStringLiteral("Caloric equivalence: 34 minutes of walking");
    QTest::newRow("heavy jogger") << 0 << QStringLiteral("300") << true
                                  << QStringLiteral("Caloric equivalence: 8 minutes of jogging");
    QTest::newRow("cancelled") << 2 << QStringLiteral("150") << false << QString();
}

void TestDialogCommands::CaloricExpenditureSetsTheEquivalenceOfTheEatenFood() {
    QFETCH(int, activity);
    QFETCH(QString, weight);
    QFETCH(bool, confirm);
    QFETCH(QString, message);
    App().InitInstance({});
    QCOMPARE(Action(ID_CALORIC_EXPENDITURE)->statusTip(),
             QStringLiteral("Choose your favorite exercise and current weight for the caloric "
                            "equivalence"));
    Click(ActiveView(), "eatButton");
    // No exercise has been confirmed yet, so eating alone puts nothing in the pane. The message
    // expected below can then only come from the dialog.
    QCOMPARE(MessagePane(), QString());

    CModalDriver driver({[&](QDialog& dialog) {
        Choose(dialog, "activityCombo", activity);
        Type(dialog, "weightField", weight);
        confirm ? Accept()(dialog) : Cancel()(dialog);
    }});
    Trigger(ID_CALORIC_EXPENDITURE);
    QCOMPARE(driver.StepsTaken(), size_t{1});
    // At once for the entry just eaten, and again whenever an entry is selected.
    QCOMPARE(MessagePane(), message);
    // Cleared so that the check after the second food cannot pass on the text left by the first.
    // The same food is eaten again, so the same minutes are expected.
    Frame().GetStatusBar().SetPaneText(CMainStatusBar::PANE_MESSAGE, QString());
    Click(ActiveView(), "eatButton");
    QCOMPARE(MessagePane(), message);
}

// The window works without a day too; with one its recipe button takes the day's meal.
void TestDialogCommands::PersonalFoodAddedInTheWindowIsEatableInTheOpenDay() {
    const QString list = TestPath(QStringLiteral("userfood.txt"));
    // Removed before the program starts, so that Tea is the only food in the list and the file
    // holds a single line.
    QFile::remove(list);
    App().InitInstance({});
    bool recipeEnabled = false;
    // The food dialog opens in a loop of its own, after the driver's step has returned.
    CModalDriver driver({[&recipeEnabled](QDialog& window) {
                             recipeEnabled = Child<QAbstractButton>(window, "recipe")->isEnabled();
                             // The click on Add returns only when the food dialog has closed, so
                             // the window is rejected after the food was entered. Done directly in
                             // the step, the click would keep the step from returning, and the
                             // driver could not run its second one.
                             QTimer::singleShot(0, &window, [&window] {
                                 Click(window, "add");
                                 window.reject();
                             });
                         },
                         [](QDialog& food) {
                             Type(food, "name", QStringLiteral("Tea"));
                             // Return in the name field confirms the dialog with the other fields
                             // untouched, which is where the 100 and the zeros in the file come
                             // from.
                             QTest::keyClick(Child<QLineEdit>(food, "name"), Qt::Key_Return);
                         }});
    Trigger(ID_EDIT_PERSONAL_FOODS);
    QCOMPARE(driver.StepsTaken(), size_t{2});
    QVERIFY(recipeEnabled);
    QCOMPARE(ReadTestFile(list), QByteArray("\"Tea\",100,0,0,0,0,0\n"));
    // The list in memory has to agree with the file without being loaded again.
    QCOMPARE(PersonalFoods().GetCount(), 1);
    ActiveView().OnCommand(ID_PERSONAL_FOODS);
    const auto* foods = ActiveView().findChild<CFoodListBox*>(QStringLiteral("foodList"));
    // The open day shows the new food without a restart, as a number, a semicolon and the name.
    QCOMPARE(foods->GetLineText(0), QStringLiteral("643;Tea"));
    QFile::remove(list);
    // The list is reached through a global function and does not belong to the day, so it is
    // closed here along with the removal of its file.
    PersonalFoods().Close();
}

MEALWISE_SHELL_TEST_MAIN(TestDialogCommands)
#include "TestDialogCommands.moc"
