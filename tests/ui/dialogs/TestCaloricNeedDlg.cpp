// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "ui/dialogs/CaloricNeedDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/SpinButton.h"
#include "ui/events/ProgramSignals.h"

#include <QSignalSpy>

// Works the caloric need dialog through key presses and combo choices, then checks the texts it
// shows, the profile it writes and the signal it sends. Spin does the key presses, while Inputs
// and Results each join four labels into one string, so that a single comparison covers them.
// Tests either build the dialog on the stack and read it directly, or run it modally with a
// CModalDriver acting on it. They share the profile, so a test that needs stored values writes
// them before the dialog is constructed.
class TestCaloricNeedDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void OpensWithoutSettingsAtTheDefaults();
    void SpinsAndConditionRecomputeTheIntake_data();
    void SpinsAndConditionRecomputeTheIntake();
    void StoredValuesOutOfRangeOpenAtTheNearestLimit();
    void OkStoresAndMarksTheIntakesAndEscapeDoesNeither();
    void ReadsCleanly();
};

namespace {

// The sign of `steps` picks the key and its size the number of presses, so -2 sends Key_Down twice
// and 0 sends nothing.
void Spin(const QWidget& dialog, const char* name, int steps) {
    auto* spin = Child<CSpinButton>(dialog, name);
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(spin, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// Age, pounds, kilograms and activity.
QString Inputs(const QWidget& dialog) {
    return QStringList({Text(dialog, "ageText"), Text(dialog, "weightText"),
                        Text(dialog, "kilogramText"), Text(dialog, "activityText")})
        .join(QLatin1Char(' '));
}

// Energy, protein, carbohydrate and fat.
QString Results(const QWidget& dialog) {
    return QStringList({Text(dialog, "energyText"), Text(dialog, "proteinText"),
                        Text(dialog, "carbohydrateText"), Text(dialog, "fatText")})
        .join(QLatin1Char(' '));
}

} // namespace

void TestCaloricNeedDlg::initTestCase() {
    PrepareTestFolder();
}

// Qt Test calls this before each test function and again before each data row, so settings stored
// by one case never reach the next.
void TestCaloricNeedDlg::init() {
    WriteProfile(QByteArray());
}

// The expected grams fit half the energy at 4 kcal a gram and 30 percent at 9, cut to whole
// numbers: 2649 kcal gives 331 g of carbohydrate and 88 g of fat.
void TestCaloricNeedDlg::OpensWithoutSettingsAtTheDefaults() {
    CCaloricNeedDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("CALORIC NEED and NUTRIENT REQUIREMENTS"));
    QCOMPARE(Inputs(dialog), QStringLiteral("40 180 81 5"));
    QCOMPARE(Child<QComboBox>(dialog, "conditionCombo")->currentText(), QStringLiteral("Male"));
    QCOMPARE(Results(dialog), QStringLiteral("2649 65 331 88"));
    QCOMPARE(Child<CSpinButton>(dialog, "weightSpin")->GetDelay(), 100);
}

// Steps start from the defaults (40 years, 180 lb, activity 5) and run past the limits where the
// inputs end there.
void TestCaloricNeedDlg::SpinsAndConditionRecomputeTheIntake_data() {
    QTest::addColumn<int>("ageSteps");
    QTest::addColumn<int>("weightSteps");
    QTest::addColumn<int>("activitySteps");
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("results");
    // Pregnancy adds 300 kcal to the default 2649, and the carbohydrate and fat follow the new
    // energy.
    QTest::newRow("pregnant") << 0 << 0 << 0 << 2 << "40 180 81 5"
                              << "2949 60 368 98";
    // Activity 1 keeps the exact energy; above it one is lost even when the value is whole.
    QTest::newRow("lowest, woman") << -25 << -85 << -8 << 1 << "20 100 45 1"
                                   << "1250 36 156 41";
    // The steps aim at 70 years, 305 lb and activity 13; the spins must stop at 65, 300 and 10.
    QTest::newRow("highest") << 30 << 125 << 8 << 0 << "65 300 136 10"
                             << "5599 108 699 186";
    QTest::newRow("lactating, first months") << 0 << 0 << 0 << 3 << "40 180 81 5"
                                             << "2649 65 331 88";
    // A year of age is worth 10 kcal: 16 years below 40 turn 2649 into 2809, and 15 years into
    // 2799.
    QTest::newRow("age 24") << -16 << 0 << 0 << 0 << "24 180 81 5"
                            << "2809 65 351 93";
    QTest::newRow("age 25") << -15 << 0 << 0 << 0 << "25 180 81 5"
                            << "2799 65 349 93";
}

void TestCaloricNeedDlg::SpinsAndConditionRecomputeTheIntake() {
    QFETCH(int, ageSteps);
    QFETCH(int, weightSteps);
    QFETCH(int, activitySteps);
    QFETCH(int, condition);
    CCaloricNeedDlg dialog(nullptr);
    dialog.show();
    Spin(dialog, "ageSpin", ageSteps);
    Spin(dialog, "weightSpin", weightSteps);
    Spin(dialog, "activitySpin", activitySteps);
    Choose(dialog, "conditionCombo", condition);
    QTEST(Inputs(dialog), "inputs");
    QTEST(Results(dialog), "results");
}

// Age, weight and activity are moved to the nearest limit, but a condition has no nearest entry:
// Sex=7 leaves the combo box without a selection, which Qt reports as index -1.
void TestCaloricNeedDlg::StoredValuesOutOfRangeOpenAtTheNearestLimit() {
    WriteProfile("[Caloric Need]\nAge=70\nWeight=50\nActivity=0\nSex=7\n");
    CCaloricNeedDlg dialog(nullptr);
    QCOMPARE(Inputs(dialog), QStringLiteral("65 100 45 1"));
    QCOMPARE(Child<QComboBox>(dialog, "conditionCombo")->currentIndex(), -1);
}

void TestCaloricNeedDlg::OkStoresAndMarksTheIntakesAndEscapeDoesNeither() {
    QSignalSpy intakes(&ProgramSignals(), &CProgramSignals::intakesChanged);
    const QByteArray before("[Caloric Need]\nAge=30\nWeight=150\n");
    WriteProfile(before);
    {
        // The step is handed over before the dialog runs, because the call below returns only when
        // the dialog has closed. The block ends this driver before the next one is made.
        CModalDriver driver({[](QDialog& dialog) {
            Spin(dialog, "ageSpin", 5);
            Choose(dialog, "conditionCombo", 1);
            Cancel()(dialog);
        }});
        QVERIFY(!RunCaloricNeedDialog(nullptr));
    }
    QCOMPARE(ReadProfile(), before);
    QVERIFY(intakes.isEmpty());

    CModalDriver driver({[](QDialog& dialog) {
        Spin(dialog, "ageSpin", 5);
        Spin(dialog, "weightSpin", -2);
        Spin(dialog, "activitySpin", 1);
        Choose(dialog, "conditionCombo", 4);
        Accept()(dialog);
    }});
    QVERIFY(RunCaloricNeedDialog(nullptr));
    // 30 + 5 gives 35, 150 - 2 gives 148, and the activity missing from the profile starts at 5
    // and becomes 6. The weight goes under two keys, Weight and Ideal Weight.
    QCOMPARE(ReadProfile(), QByteArray("[Caloric Need]\nAge=35\nWeight=148\nActivity=6\nSex=4\n"
                                       "Ideal Weight=148\n"));
    QCOMPARE(intakes.size(), 1);
}

void TestCaloricNeedDlg::ReadsCleanly() {
    // The widest texts: the largest energy (pregnant, young, heavy, strenuous) and the longest
    // condition are each shown once.
    WriteProfile("[Caloric Need]\nAge=20\nWeight=300\nActivity=10\nSex=2\n");
    CCaloricNeedDlg dialog(nullptr);
    // From the 5599 kcal of a man of 65 with the same weight and activity: 45 years younger adds
    // 450 and pregnancy 300, which makes 6349.
    QCOMPARE(Text(dialog, "energyText"), QStringLiteral("6349"));
    Choose(dialog, "conditionCombo", 3);
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("caloric-need"));
}

QTEST_MAIN(TestCaloricNeedDlg)
#include "TestCaloricNeedDlg.moc"
