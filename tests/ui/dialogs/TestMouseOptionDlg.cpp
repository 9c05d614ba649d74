// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "settings/ProgramState.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/MouseOptionDlg.h"

// Checks the mouse button dialog along its whole path: the profile fills two combo boxes, and OK
// writes them back to the profile and to the modes held by the running program. Before each test
// and each data row, init empties the profile and resets both modes, so no test depends on
// another. RunMouseOptionDialog blocks until its dialog closes, so a CModalDriver with the steps
// to play has to exist before the call.
class TestMouseOptionDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ListsShowTheStoredChoices_data();
    void ListsShowTheStoredChoices();
    void OkStoresAndSetsTheModesAndEscapeDoesNeither();
    void OkWithoutChoosingWritesAnUnlistedValueBack();
    void ReadsCleanly();
};

void TestMouseOptionDlg::initTestCase() {
    PrepareTestFolder();
}

void TestMouseOptionDlg::init() {
    WriteProfile(QByteArray());
    // The modes live in the program state as well as in the profile. Emptying the profile alone
    // would leave, for example, the 3 and 0 that the OK test sets.
    ProgramState().SetMouseButtonMode(MOUSE_BUTTON_LEFT, 1);
    ProgramState().SetMouseButtonMode(MOUSE_BUTTON_RIGHT, 2);
}

void TestMouseOptionDlg::ListsShowTheStoredChoices_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("nothing stored") << QByteArray() << "Serving portion"
                                    << "Ounce";
    QTest::newRow("off and gram") << QByteArray("[Mouse Option]\nLeft=0\nRight=3\n") << "Off"
                                  << "Gram";
    // No list item stands for 7 or -1, so no item is current and currentText() is empty.
    QTest::newRow("unlisted") << QByteArray("[Mouse Option]\nLeft=7\nRight=-1\n") << ""
                              << "";
}

void TestMouseOptionDlg::ListsShowTheStoredChoices() {
    QFETCH(QByteArray, profile);
    WriteProfile(profile);
    CMouseOptionDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Mouse Button Option"));
    // QTEST takes the expected text from the data row, by column name.
    QTEST(Child<QComboBox>(dialog, "leftCombo")->currentText(), "left");
    QTEST(Child<QComboBox>(dialog, "rightCombo")->currentText(), "right");
}

void TestMouseOptionDlg::OkStoresAndSetsTheModesAndEscapeDoesNeither() {
    {
        // The inner block destroys this driver before the second one is made for the run that ends
        // with OK.
        CModalDriver driver({[](QDialog& dialog) {
            Choose(dialog, "leftCombo", 3);
            Cancel()(dialog);
        }});
        QVERIFY(!RunMouseOptionDialog(nullptr));
    }
    // The 3 picked before cancelling reached neither the profile nor the left mode, which keeps
    // its 1 from init.
    QCOMPARE(ReadProfile(), QByteArray());
    QCOMPARE(ProgramState().GetMouseButtonMode(MOUSE_BUTTON_LEFT), 1);

    CModalDriver driver({[](QDialog& dialog) {
        Choose(dialog, "leftCombo", 3);
        Choose(dialog, "rightCombo", 0);
        Accept()(dialog);
    }});
    QVERIFY(RunMouseOptionDialog(nullptr));
    QCOMPARE(ReadProfile(), QByteArray("[Mouse Option]\nLeft=3\nRight=0\n"));
    QCOMPARE(ProgramState().GetMouseButtonMode(MOUSE_BUTTON_LEFT), 3);
    QCOMPARE(ProgramState().GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 0);
}

void TestMouseOptionDlg::OkWithoutChoosingWritesAnUnlistedValueBack() {
    WriteProfile("[Mouse Option]\nLeft=7\n");
    CModalDriver driver({Accept()});
    QVERIFY(RunMouseOptionDialog(nullptr));
    // Left has no current item, yet its 7 must survive instead of turning into some listed choice.
    // Right was not stored and gets written as 2, the mode from init.
    QCOMPARE(ReadProfile(), QByteArray("[Mouse Option]\nLeft=7\nRight=2\n"));
}

void TestMouseOptionDlg::ReadsCleanly() {
    CMouseOptionDlg dialog(nullptr);
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Reached only when the layout check passed, since a failing QVERIFY2 leaves the test.
    SaveShot(dialog, QStringLiteral("mouse-option"));
}

QTEST_MAIN(TestMouseOptionDlg)
#include "TestMouseOptionDlg.moc"
