// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "settings/ProgramState.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FatWarningDlg.h"
#include "ui/dialogs/SpinArrow.h"
#include "ui/dialogs/SpinButton.h"

// Checks the fat warning dialog: the percentage it opens with, the limits of its spin button, and
// what OK and Escape leave behind. Press clicks the spin's arrows and Percent reads the label. The
// level lives in two places, the profile and the program-wide ProgramState, so init resets both
// and the test of OK compares both.
class TestFatWarningDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void OpensAtTheStoredLevelHeldTo99_data();
    void OpensAtTheStoredLevelHeldTo99();
    void SpinStopsAt0And99();
    void OkStoresAndSetsTheLevelAndEscapeDoesNeither();
    void ReadsCleanly();
};

namespace {

QString Percent(const QWidget& dialog) {
    return Text(dialog, "percentText");
}

// Finds the arrow inside the spin button by its object name, "upArrow" or "downArrow", and clicks
// it once per step.
void Press(const QWidget& dialog, const char* arrow, int times) {
    auto* spin = Child<CSpinButton>(dialog, "percentSpin");
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(Child<CSpinArrow>(*spin, arrow), Qt::LeftButton);
}

} // namespace

void TestFatWarningDlg::initTestCase() {
    PrepareTestFolder();
}

void TestFatWarningDlg::init() {
    WriteProfile(QByteArray());
    // ProgramState outlives a single test, so the level has to be put back by hand; emptying the
    // profile does not do that.
    ProgramState().SetFatWarningLevel(30);
}

void TestFatWarningDlg::OpensAtTheStoredLevelHeldTo99_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing stored") << QByteArray() << "30";
    // A stored 0 is a level of its own and must not be taken for a missing entry, which shows 30.
    QTest::newRow("0") << QByteArray("[Options]\nFat Warning Percent=0\n") << "0";
    QTest::newRow("150") << QByteArray("[Options]\nFat Warning Percent=150\n") << "99";
}

void TestFatWarningDlg::OpensAtTheStoredLevelHeldTo99() {
    QFETCH(QByteArray, profile);
    WriteProfile(profile);
    CFatWarningDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("SET FAT WARNING LEVEL"));
    QTEST(Percent(dialog), "shown");
}

void TestFatWarningDlg::SpinStopsAt0And99() {
    WriteProfile("[Options]\nFat Warning Percent=97\n");
    CFatWarningDlg dialog(nullptr);
    dialog.show();
    QCOMPARE(Child<CSpinButton>(dialog, "percentSpin")->GetDelay(), 50);
    Press(dialog, "upArrow", 2);
    QCOMPARE(Percent(dialog), QStringLiteral("99"));
    Press(dialog, "upArrow", 1);
    QCOMPARE(Percent(dialog), QStringLiteral("99"));
    // Of the 101 clicks, 99 bring the level from 99 to 0 and the last two must leave it there.
    Press(dialog, "downArrow", 101);
    QCOMPARE(Percent(dialog), QStringLiteral("0"));
}

void TestFatWarningDlg::OkStoresAndSetsTheLevelAndEscapeDoesNeither() {
    {
        CModalDriver driver({[](QDialog& dialog) {
            // The label goes from 30 to 25 before the cancel, and neither the profile nor the
            // program-wide level may follow.
            Press(dialog, "downArrow", 5);
            Cancel()(dialog);
        }});
        QVERIFY(!RunFatWarningDialog(nullptr));
    }
    QCOMPARE(ReadProfile(), QByteArray());
    QCOMPARE(ProgramState().GetFatWarningLevel(), 30);

    CModalDriver driver({[](QDialog& dialog) {
        // Thirty clicks from 30 land exactly on 0, which OK must store and set like any other
        // level.
        Press(dialog, "downArrow", 30);
        Accept()(dialog);
    }});
    QVERIFY(RunFatWarningDialog(nullptr));
    QCOMPARE(ReadProfile(), QByteArray("[Options]\nFat Warning Percent=0\n"));
    QCOMPARE(ProgramState().GetFatWarningLevel(), 0);
}

void TestFatWarningDlg::ReadsCleanly() {
    WriteProfile("[Options]\nFat Warning Percent=99\n");
    CFatWarningDlg dialog(nullptr);
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("fat-warning"));
}

QTEST_MAIN(TestFatWarningDlg)
#include "TestFatWarningDlg.moc"
