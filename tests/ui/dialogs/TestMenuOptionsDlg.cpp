// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "settings/ProgramState.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/MenuOptionsDlg.h"
#include "ui/qt/MessageBox.h"

// Checks the Mealwise options dialog, whose single field takes a whole number of calories from 800
// to 3000. The tests cover the value it opens with, the texts OK refuses and the message for each,
// and what OK and Escape do to the profile and to ProgramState. Init resets both of these and the
// record of shown messages, since they outlast a single test. The refusal test shows the dialog
// without a modal run, so that it can look at the field after the message.
class TestMenuOptionsDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void FieldShowsTheStoredValueHeldInRange_data();
    void FieldShowsTheStoredValueHeldInRange();
    void OkRefusesAnythingButAWholeNumberInRange_data();
    void OkRefusesAnythingButAWholeNumberInRange();
    void OkStoresAndSetsTheOptionAndEscapeDoesNeither();
    void ReadsCleanly();
};

void TestMenuOptionsDlg::initTestCase() {
    PrepareTestFolder();
}

void TestMenuOptionsDlg::init() {
    WriteProfile(QByteArray());
    // Zero lies outside the accepted range, so it cannot be mistaken for a value that the dialog
    // has set.
    ProgramState().SetMenuCalorieOption(0);
    CMessageBox::TakeShownTexts();
}

void TestMenuOptionsDlg::FieldShowsTheStoredValueHeldInRange_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing stored") << QByteArray() << "800";
    QTest::newRow("2000") << QByteArray("[Options]\nWiz calories=2000\n") << "2000";
    // A stored value above the range opens at the upper limit, unlike typed text, which OK
    // refuses.
    QTest::newRow("5000") << QByteArray("[Options]\nWiz calories=5000\n") << "3000";
}

void TestMenuOptionsDlg::FieldShowsTheStoredValueHeldInRange() {
    QFETCH(QByteArray, profile);
    WriteProfile(profile);
    CMenuOptionsDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("SET MEALWISE OPTIONS"));
    QTEST(Child<QLineEdit>(dialog, "caloriesField")->text(), "shown");
}

void TestMenuOptionsDlg::OkRefusesAnythingButAWholeNumberInRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Please enter an integer between 800 and 3000.");
    const QString integer = QStringLiteral("Please enter an integer.");
    QTest::newRow("3001") << "3001" << range;
    QTest::newRow("799") << "799" << range;
    // Twenty digits overflow a 64-bit integer, yet the text is still a whole number, so the range
    // message is expected and not the one for text that is no integer.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << range;
    QTest::newRow("empty") << "" << integer;
    QTest::newRow("2000 kcal") << "2000 kcal" << integer;
    QTest::newRow("1.5") << "1.5" << integer;
}

void TestMenuOptionsDlg::OkRefusesAnythingButAWholeNumberInRange() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CMenuOptionsDlg dialog(nullptr);
    QVERIFY(ShowActive(dialog));
    Type(dialog, "caloriesField", typed);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Click(dialog, "okButton");
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList({message}));
    QVERIFY(dialog.isVisible());
    auto* field = Child<QLineEdit>(dialog, "caloriesField");
    QVERIFY(field->hasFocus());
    // The refused text stays as typed and fully selected. In the empty row both sides are empty.
    QCOMPARE(field->selectedText(), typed);
    QCOMPARE(ReadProfile(), QByteArray());
    QCOMPARE(ProgramState().GetMenuCalorieOption(), 0);
}

void TestMenuOptionsDlg::OkStoresAndSetsTheOptionAndEscapeDoesNeither() {
    {
        CModalDriver driver({[](QDialog& dialog) {
            Type(dialog, "caloriesField", QStringLiteral("2000"));
            Cancel()(dialog);
        }});
        QVERIFY(!RunMenuOptionsDialog(nullptr));
    }
    QCOMPARE(ReadProfile(), QByteArray());
    QCOMPARE(ProgramState().GetMenuCalorieOption(), 0);

    CModalDriver driver({[](QDialog& dialog) {
        // Spaces around the number are accepted and not stored, and 3000 itself is still in range.
        Type(dialog, "caloriesField", QStringLiteral(" 3000 "));
        Accept()(dialog);
    }});
    QVERIFY(RunMenuOptionsDialog(nullptr));
    QCOMPARE(ReadProfile(), QByteArray("[Options]\nWiz calories=3000\n"));
    QCOMPARE(ProgramState().GetMenuCalorieOption(), 3000);
}

void TestMenuOptionsDlg::ReadsCleanly() {
    CMenuOptionsDlg dialog(nullptr);
    dialog.show();
    // A QLabel without a picture returns a null pixmap, so this fails if the icon could not be
    // loaded.
    QVERIFY(!Child<QLabel>(dialog, "wizIcon")->pixmap().isNull());
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("menu-options"));
}

QTEST_MAIN(TestMenuOptionsDlg)
#include "TestMenuOptionsDlg.moc"
