// SPDX-License-Identifier: MIT
#include "core/CaloricEquivalence.h"
#include "support/DialogTest.h"
#include "settings/ProfileStore.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/qt/MessageBox.h"

// Checks the caloric expenditure dialog against the profile: what it opens with, what OK writes,
// what Escape leaves alone and which weights OK refuses. init() empties the profile and the list
// of shown messages before every test and data row, so none sees another's leftovers. Where the
// dialog runs modally, a CModalDriver set up beforehand works its controls while the call blocks.
// The refusal test shows the dialog without a modal loop, because it has to look at it while it is
// still open.
class TestCaloricExpenditureDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void OpensWithTheStoredChoice_data();
    void OpensWithTheStoredChoice();
    void OkStoresWhatTheStatusTextNeedsAndEscapeStoresNothing();
    void OkRefusesAWeightOutsideItsRange_data();
    void OkRefusesAWeightOutsideItsRange();
    void ReadsCleanly();
};

void TestCaloricExpenditureDlg::initTestCase() {
    PrepareTestFolder();
}

void TestCaloricExpenditureDlg::init() {
    WriteProfile(QByteArray());
    CMessageBox::TakeShownTexts();
}

void TestCaloricExpenditureDlg::OpensWithTheStoredChoice_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("weight");
    QTest::newRow("nothing stored") << QByteArray() << "jogging"
                                    << "";
    QTest::newRow("stored") << QByteArray("[CalExp]\nFavorite Activity=9\nCurrent Weight=240\n")
                            << "playing golf"
                            << "240";
    // A stored number that the list does not offer opens like an empty profile.
    QTest::newRow("unlisted activity")
        << QByteArray("[CalExp]\nFavorite Activity=12\n") << "jogging"
        << "";
}

void TestCaloricExpenditureDlg::OpensWithTheStoredChoice() {
    QFETCH(QByteArray, profile);
    WriteProfile(profile);
    // The controls are read without showing the dialog, so it has to fill them while it is being
    // built, and the profile must be written before this line.
    CCaloricExpenditureDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("CALORIC EXPENDITURE"));
    QCOMPARE(Child<QComboBox>(dialog, "activityCombo")->count(), ACTIVITY_COUNT);
    QTEST(Child<QComboBox>(dialog, "activityCombo")->currentText(), "activity");
    QTEST(Child<QLineEdit>(dialog, "weightField")->text(), "weight");
}

// 250 lb x 148 for running fast is 37000, which a 16-bit product would turn negative.
void TestCaloricExpenditureDlg::OkStoresWhatTheStatusTextNeedsAndEscapeStoresNothing() {
    {
        // The driver has to exist before the dialog runs, since that call returns only once the
        // dialog has closed. The block ends this driver, so its timer cannot take the second
        // dialog from the next one.
        CModalDriver driver({[](QDialog& dialog) {
            Type(dialog, "weightField", QStringLiteral("250"));
            Cancel()(dialog);
        }});
        QVERIFY(!RunCaloricExpenditureDialog(nullptr));
    }
    // Not even the section's heading may be written.
    QCOMPARE(ReadProfile(), QByteArray());

    CModalDriver driver({[](QDialog& dialog) {
        // The list index is what gets stored: 3, running fast.
        Choose(dialog, "activityCombo", 3);
        Type(dialog, "weightField", QStringLiteral("250"));
        Accept()(dialog);
    }});
    QVERIFY(RunCaloricExpenditureDialog(nullptr));
    QCOMPARE(ReadProfile(), QByteArray("[CalExp]\nFavorite Activity=3\nCurrent Weight=250\n"));
    const CProfileStore& store = Profile();
    // The text is made from the values read back out of the store. A key written under another
    // name would come back as -1 and change it.
    QCOMPARE(CaloricEquivalenceText(500, store.GetProfileInt("CalExp", "Current Weight", -1),
                                    store.GetProfileInt("CalExp", "Favorite Activity", -1)),
             std::string("Caloric equivalence: 14 minutes of running fast"));
}

void TestCaloricExpenditureDlg::OkRefusesAWeightOutsideItsRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Please enter an integer between 50 and 500.");
    // 49 and 501 lie one step outside the two ends of the range.
    QTest::newRow("49") << "49" << range;
    QTest::newRow("501") << "501" << range;
    // A typed 0 is a number outside the range; only an empty field gets the other message.
    QTest::newRow("0") << "0" << range;
    QTest::newRow("nothing") << "" << QStringLiteral("Please enter an integer.");
}

void TestCaloricExpenditureDlg::OkRefusesAWeightOutsideItsRange() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CCaloricExpenditureDlg dialog(nullptr);
    // hasFocus() below is true only in the active window.
    QVERIFY(ShowActive(dialog));
    Type(dialog, "weightField", typed);
    // The answer has to be waiting before the click, because the click itself brings up the
    // message.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Click(dialog, "okButton");
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList({message}));
    QVERIFY(dialog.isVisible());
    // The weight can be corrected at once: the dialog stays open, with the focus back in the
    // field.
    QVERIFY(Child<QLineEdit>(dialog, "weightField")->hasFocus());
    QCOMPARE(ReadProfile(), QByteArray());
}

void TestCaloricExpenditureDlg::ReadsCleanly() {
    // 500 is the highest weight OK takes.
    WriteProfile("[CalExp]\nFavorite Activity=8\nCurrent Weight=500\n");
    CCaloricExpenditureDlg dialog(nullptr);
    // Shown first, for LayoutProblems passes over hidden controls.
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("caloric-expenditure"));
}

QTEST_MAIN(TestCaloricExpenditureDlg)
#include "TestCaloricExpenditureDlg.moc"
