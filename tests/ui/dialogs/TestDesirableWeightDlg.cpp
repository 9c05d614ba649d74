// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "ui/dialogs/DesirableWeightDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/SpinButton.h"

// Checks the normal weight dialog: the height and weight ranges it shows for a height, sex and age
// group, what it stores, and where it opens. Spin and Click change the inputs and the two labels
// are compared as whole strings, so spacing and units count as well. Tests of the display build
// the dialog directly, while those of storing and placement go through RunDesirableWeightDialog
// with a CModalDriver. The profile is shared and is emptied before a test, so a stored height has
// to be written before the dialog is constructed.
class TestDesirableWeightDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void OpensWithoutSettingsAtFiveFeetEightMaleOver34();
    void SpinAndRadiosGiveTheTableRows_data();
    void SpinAndRadiosGiveTheTableRows();
    void StoredHeightOutOfRangeOpensAtTheNearestLimit_data();
    void StoredHeightOutOfRangeOpensAtTheNearestLimit();
    void OkStoresTheInputsAndEscapeStoresNothing();
    void RunsModallyCentredOnItsOwner();
    void ReadsCleanly();
};

namespace {

// Left and Right are the keys here because this spin button is horizontal; positive steps go right
// and raise the height by an inch each.
void Spin(const QWidget& dialog, int steps) {
    auto* spin = Child<CSpinButton>(dialog, "heightSpin");
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(spin, steps > 0 ? Qt::Key_Right : Qt::Key_Left);
}

} // namespace

void TestDesirableWeightDlg::initTestCase() {
    PrepareTestFolder();
}

void TestDesirableWeightDlg::init() {
    WriteProfile(QByteArray());
}

void TestDesirableWeightDlg::OpensWithoutSettingsAtFiveFeetEightMaleOver34() {
    CDesirableWeightDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("NORMAL WEIGHT"));
    // Heights and weights are cut, not rounded: 68 inches are 172.72 cm and show as 172, and 180
    // lb are about 81.6 kg and show as 81.
    QCOMPARE(Text(dialog, "heightText"), QStringLiteral("5'8\"   or   172 cm."));
    QCOMPARE(Text(dialog, "weightText"), QStringLiteral("148 - 180 lbs.    or    67 - 81 kg."));
    QVERIFY(Child<QRadioButton>(dialog, "maleRadio")->isChecked());
    QVERIFY(Child<QRadioButton>(dialog, "olderRadio")->isChecked());
    const auto* spin = Child<CSpinButton>(dialog, "heightSpin");
    QCOMPARE(spin->GetOrientation(), Qt::Horizontal);
    QCOMPARE(spin->GetDelay(), 150);
}

// Steps are counted from 68 inches and run four past the limits, which must hold.
void TestDesirableWeightDlg::SpinAndRadiosGiveTheTableRows_data() {
    QTest::addColumn<int>("steps");
    // Qt Test turns a bare string literal in a row into a QString, so the cells of this column
    // need an explicit QByteArray to match its type.
    QTest::addColumn<QByteArray>("radios");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    // Radios that a row does not name keep their opening state, male and over 34, so youngRadio
    // alone means a man of 19 to 34.
    QTest::newRow("57, 19 - 34, man") << -15 << QByteArray("youngRadio") << "4'9\"   or   144 cm."
                                      << "90 - 112 lbs.    or    40 - 50 kg.";
    QTest::newRow("57, over 34, woman")
        << -15 << QByteArray("femaleRadio") << "4'9\"   or   144 cm."
        << "96 - 115 lbs.    or    43 - 52 kg.";
    QTest::newRow("63, 19 - 34, woman")
        << -5 << QByteArray("youngRadio femaleRadio") << "5'3\"   or   160 cm."
        << "108 - 133 lbs.    or    48 - 60 kg.";
    // 0.95 lies a little below 0.95: a woman's high value of 200 becomes 189, not 190.
    QTest::newRow("72, over 34, woman") << 4 << QByteArray("femaleRadio") << "6'0\"   or   182 cm."
                                        << "157 - 189 lbs.    or    71 - 85 kg.";
    QTest::newRow("74, over 34, woman") << 6 << QByteArray("femaleRadio") << "6'2\"   or   187 cm."
                                        << "165 - 200 lbs.    or    74 - 90 kg.";
    QTest::newRow("80, 19 - 34, man") << 16 << QByteArray("youngRadio") << "6'8\"   or   203 cm."
                                      << "179 - 224 lbs.    or    81 - 101 kg.";
    // Clicks all four radios and ends on the opening choice, so the row shows that the earlier
    // clicks leave nothing behind.
    QTest::newRow("80, back to male over 34")
        << 16 << QByteArray("femaleRadio youngRadio maleRadio olderRadio") << "6'8\"   or   203 cm."
        << "199 - 243 lbs.    or    90 - 110 kg.";
}

void TestDesirableWeightDlg::SpinAndRadiosGiveTheTableRows() {
    QFETCH(int, steps);
    QFETCH(QByteArray, radios);
    CDesirableWeightDlg dialog(nullptr);
    dialog.show();
    Spin(dialog, steps);
    // The clicks follow the order of the names. A row must name at least one radio, since
    // splitting an empty array still yields one empty name.
    for (const QByteArray& radio : radios.split(' '))
        Click(dialog, radio.constData());
    QTEST(Text(dialog, "heightText"), "height");
    QTEST(Text(dialog, "weightText"), "weight");
}

void TestDesirableWeightDlg::StoredHeightOutOfRangeOpensAtTheNearestLimit_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("height");
    // The limits are 57 and 80 inches: 100 comes down to 80, which is 6'8", and -3 goes up to 57,
    // which is 4'9".
    QTest::newRow("100") << QByteArray("100") << "6'8\"   or   203 cm.";
    QTest::newRow("-3") << QByteArray("-3") << "4'9\"   or   144 cm.";
}

void TestDesirableWeightDlg::StoredHeightOutOfRangeOpensAtTheNearestLimit() {
    QFETCH(QByteArray, stored);
    WriteProfile("[Recommended Weight]\nHeight=" + stored + "\n");
    CDesirableWeightDlg dialog(nullptr);
    QTEST(Text(dialog, "heightText"), "height");
}

void TestDesirableWeightDlg::OkStoresTheInputsAndEscapeStoresNothing() {
    // A condition the dialog does not show (pregnant, set by hand) survives an OK that leaves
    // the sex alone, since the reference intakes read it too.
    const QByteArray before("[Recommended Weight]\nHeight=60\nSex=2\nAge=0\n");
    WriteProfile(before);
    {
        // Changes both the height and the sex before cancelling, so that a write of either would
        // show in the comparison with the untouched profile.
        CModalDriver driver({[](QDialog& dialog) {
            Spin(dialog, 3);
            Click(dialog, "femaleRadio");
            Cancel()(dialog);
        }});
        QVERIFY(!RunDesirableWeightDialog(nullptr));
    }
    QCOMPARE(ReadProfile(), before);

    CModalDriver driver({[](QDialog& dialog) {
        Spin(dialog, 3);
        Click(dialog, "youngRadio");
        Accept()(dialog);
    }});
    QVERIFY(RunDesirableWeightDialog(nullptr));
    // Three steps from 60 give 63, and the younger group is stored as Age=1. Sex stays 2 because
    // no sex radio was clicked.
    QCOMPARE(ReadProfile(), QByteArray("[Recommended Weight]\nHeight=63\nSex=2\nAge=1\n"));
}

void TestDesirableWeightDlg::RunsModallyCentredOnItsOwner() {
    QWidget owner;
    owner.setGeometry(100, 80, 700, 500);
    owner.show();
    // The owner has to be on screen before the dialog opens, so that its geometry is settled when
    // the two centres are compared.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPoint offset;
    // Starts as false so that a step that never ran fails the test; the null offset alone would
    // pass.
    bool modal = false;
    // The values are only recorded here and checked after the run, because a failing QVERIFY
    // returns from the function it stands in, which would be the lambda and not the test.
    CModalDriver driver({[&](QDialog& dialog) {
        modal = dialog.isModal();
        offset = dialog.geometry().center() - owner.geometry().center();
        Cancel()(dialog);
    }});
    QVERIFY(!RunDesirableWeightDialog(&owner));
    QVERIFY(modal);
    // The x and y distances together may reach two pixels, which leaves room for rounding of the
    // centres: (1, -1) passes and (2, 1) fails.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestDesirableWeightDlg::ReadsCleanly() {
    WriteProfile("[Recommended Weight]\nHeight=80\n");
    CDesirableWeightDlg dialog(nullptr);
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Reached only when the layout check passes, since QVERIFY2 leaves the function on failure.
    SaveShot(dialog, QStringLiteral("desirable-weight"));
}

QTEST_MAIN(TestDesirableWeightDlg)
#include "TestDesirableWeightDlg.moc"
