// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "support/IntakeValues.h"
#include "settings/IntakeState.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/IntakePreferenceDlg.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/MessageBox.h"

#include <QSignalSpy>

// Checks the dialog for preferred nutrient ranges, which has four rows of a from and a to field.
// The tests follow the values from the profile, or from defaults worked out from the caloric need,
// into the fields, and on OK back into the profile, IntakeState and the intakesChanged signal.
// Fields reads the rows as one string, and init restores the profile, the program-wide ranges and
// the message box record that the tests share. Refused input is tested on a dialog shown without a
// modal run, because it must still be open afterwards.
class TestIntakePreferenceDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void FieldsShowStoredValuesOrTheReferenceDefaults_data();
    void FieldsShowStoredValuesOrTheReferenceDefaults();
    void OkStoresOrderedRangesAndSetsTheProgramWideOnes();
    void EscapeStoresAndSetsNothing();
    void OkRefusesTheFirstBadFieldAndKeepsTheDialogOpen_data();
    void OkRefusesTheFirstBadFieldAndKeepsTheDialogOpen();
    void UseRdaResetsOnlyItsOwnRow();
    void ReadsCleanly();
};

namespace {

// Reference intakes 2649 kcal, 65 g protein, 331 g carbohydrate, 88 g fat.
const QByteArray CALORIC_NEED("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n");

// Writes the rows as "from-to" pairs with a space between them. A negative value keeps its own
// sign, so -5 and 99999 read "-5-99999".
QString Fields(const QWidget& dialog) {
    QStringList texts;
    for (int row = 1; row <= 4; ++row)
        texts << Child<QLineEdit>(dialog, qPrintable(QStringLiteral("from%1").arg(row)))->text() +
                     QLatin1Char('-') +
                     Child<QLineEdit>(dialog, qPrintable(QStringLiteral("to%1").arg(row)))->text();
    return texts.join(QLatin1Char(' '));
}

// Ones and 9999s stand apart from the default ranges, so a test can tell that a cancelled dialog
// has left them alone.
void ResetIntakeState() {
    IntakeState().SetIntakeFrom(Intakes(1, 1, 1, 1));
    IntakeState().SetIntakeTo(Intakes(9999, 9999, 9999, 9999));
}

} // namespace

void TestIntakePreferenceDlg::initTestCase() {
    PrepareTestFolder();
}

void TestIntakePreferenceDlg::init() {
    WriteProfile(CALORIC_NEED);
    ResetIntakeState();
    // The result is dropped on purpose: messages left from an earlier test would spoil the exact
    // list that the refusal test compares.
    CMessageBox::TakeShownTexts();
}

void TestIntakePreferenceDlg::FieldsShowStoredValuesOrTheReferenceDefaults_data() {
    QTest::addColumn<QByteArray>("nip");
    QTest::addColumn<QString>("fields");
    // The defaults fit shares of the reference intakes, cut to whole numbers: energy 90 to 110
    // percent (2649 gives 2384 and 2913), protein 90 to 120, carbohydrate 100 to 150 and fat 50 to
    // 100.
    QTest::newRow("nothing stored") << QByteArray() << "2384-2913 58-78 331-496 44-88";
    // An empty entry counts as missing and shows the default 2913, while 20kg is read up to its
    // first letter and shows 20.
    QTest::newRow("some stored") << QByteArray("F1=1800\nT1=\nT2=90\nF4=20kg\n")
                                 << "1800-2913 58-90 331-496 20-88";
    // Shown as read, so that OK refuses them instead of storing something else.
    QTest::newRow("out of range") << QByteArray("F1=-5\nT1=99999\nF2=abc\n")
                                  << "-5-99999 0-78 331-496 44-88";
}

void TestIntakePreferenceDlg::FieldsShowStoredValuesOrTheReferenceDefaults() {
    QFETCH(QByteArray, nip);
    WriteProfile(CALORIC_NEED + "[NIP]\n" + nip);
    CIntakePreferenceDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("NUTRIENT INTAKE PREFERENCE for RDA Analysis"));
    QTEST(Fields(dialog), "fields");
}

void TestIntakePreferenceDlg::OkStoresOrderedRangesAndSetsTheProgramWideOnes() {
    QSignalSpy intakes(&ProgramSignals(), &CProgramSignals::intakesChanged);
    // Row 2 is typed the wrong way round and must be stored as 200 to 300. Row 4 uses both ends of
    // the accepted range, 0 and 9999. Rows 1 and 3 are left alone, and OK stores their defaults
    // too.
    CModalDriver driver({[](QDialog& dialog) {
        Type(dialog, "from2", QStringLiteral("300"));
        Type(dialog, "to2", QStringLiteral("200"));
        Type(dialog, "from4", QStringLiteral("0"));
        Type(dialog, "to4", QStringLiteral("9999"));
        Accept()(dialog);
    }});
    QVERIFY(RunIntakePreferenceDialog(nullptr));
    QCOMPARE(ReadProfile(), CALORIC_NEED + "[NIP]\nF1=2384\nT1=2913\nF2=200\nT2=300\nF3=331\n"
                                           "T3=496\nF4=0\nT4=9999\n");
    QCOMPARE(IntakeState().GetIntakeFrom(), Intakes(2384, 200, 331, 0));
    QCOMPARE(IntakeState().GetIntakeTo(), Intakes(2913, 300, 496, 9999));
    QCOMPARE(intakes.size(), 1);
}

void TestIntakePreferenceDlg::EscapeStoresAndSetsNothing() {
    QSignalSpy intakes(&ProgramSignals(), &CProgramSignals::intakesChanged);
    CModalDriver driver({[](QDialog& dialog) {
        // The typed 1500 is a valid value, so only the cancel can be what keeps it out of the
        // profile.
        Type(dialog, "from1", QStringLiteral("1500"));
        Cancel()(dialog);
    }});
    QVERIFY(!RunIntakePreferenceDialog(nullptr));
    QCOMPARE(ReadProfile(), CALORIC_NEED);
    QCOMPARE(IntakeState().GetIntakeFrom(), Intakes(1, 1, 1, 1));
    QVERIFY(intakes.isEmpty());
}

// Fields are checked from1 to from4, then to1 to to4; the first bad one is reported.
void TestIntakePreferenceDlg::OkRefusesTheFirstBadFieldAndKeepsTheDialogOpen_data() {
    QTest::addColumn<QStringList>("typed"); // field, text, field, text ...
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Please enter an integer between 0 and 9999.");
    const QString integer = QStringLiteral("Please enter an integer.");
    QTest::newRow("10000") << QStringList({QStringLiteral("to3"), QStringLiteral("10000")}) << "to3"
                           << range;
    QTest::newRow("negative") << QStringList({QStringLiteral("from2"), QStringLiteral("-1")})
                              << "from2" << range;
    QTest::newRow("not a number") << QStringList({QStringLiteral("from1"), QStringLiteral("lots")})
                                  << "from1" << integer;
    // Both fields are bad and to1 is typed first, so the message for from4 shows that the order of
    // checking decides, not the order of typing.
    QTest::newRow("from fields first")
        << QStringList({QStringLiteral("to1"), QStringLiteral("x"), QStringLiteral("from4"),
                        QStringLiteral("12345")})
        << "from4" << range;
}

void TestIntakePreferenceDlg::OkRefusesTheFirstBadFieldAndKeepsTheDialogOpen() {
    QSignalSpy intakes(&ProgramSignals(), &CProgramSignals::intakesChanged);
    QFETCH(QStringList, typed);
    QFETCH(QString, field);
    QFETCH(QString, message);
    CIntakePreferenceDlg dialog(nullptr);
    // The dialog must be the active window, or the focus check further down could not hold.
    QVERIFY(ShowActive(dialog));
    // Takes the list two items at a time, a field name and its text; an item left without a
    // partner would be skipped.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        Type(dialog, qPrintable(typed[i]), typed[i + 1]);
    // The answer is set before the click because the message box comes up while the click is being
    // handled.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Click(dialog, "okButton");
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList({message}));
    QVERIFY(dialog.isVisible());
    auto* bad = Child<QLineEdit>(dialog, qPrintable(field));
    QVERIFY(bad->hasFocus());
    // The whole text of the refused field is selected, so that the next typing replaces it.
    QCOMPARE(bad->selectedText(), bad->text());
    QCOMPARE(ReadProfile(), CALORIC_NEED);
    QVERIFY(intakes.isEmpty());
}

void TestIntakePreferenceDlg::UseRdaResetsOnlyItsOwnRow() {
    WriteProfile(CALORIC_NEED + "[NIP]\nF1=1000\nT1=1200\nF3=100\nT3=200\n");
    CIntakePreferenceDlg dialog(nullptr);
    dialog.show();
    // Typed but not stored: these values must survive the reset of the other rows, as must the
    // stored 100 to 200 of row 3 until its own button is clicked.
    Type(dialog, "from2", QStringLiteral("10"));
    Type(dialog, "to2", QStringLiteral("20"));
    Click(dialog, "useRda1");
    QCOMPARE(Fields(dialog), QStringLiteral("2384-2913 10-20 100-200 44-88"));
    Click(dialog, "useRda3");
    QCOMPARE(Fields(dialog), QStringLiteral("2384-2913 10-20 331-496 44-88"));
}

void TestIntakePreferenceDlg::ReadsCleanly() {
    // Four digits are the longest values that OK accepts, so they test the width of the fields.
    WriteProfile(CALORIC_NEED + "[NIP]\nF1=9999\nT1=9999\n");
    CIntakePreferenceDlg dialog(nullptr);
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("intake-preference"));
}

QTEST_MAIN(TestIntakePreferenceDlg)
#include "TestIntakePreferenceDlg.moc"
