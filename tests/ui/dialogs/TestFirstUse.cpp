// SPDX-License-Identifier: MIT
#include "core/ReferenceIntake.h"
#include "support/DialogTest.h"
#include "ui/dialogs/Dialogs.h"

// The first use of the program: the dialogs come back after every cancel until the caloric need
// and the preferred intakes are stored.
class TestFirstUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void EmptyProfileAsksForCaloricNeedThenIntakesUntilStored();
    void AgeWithoutIdealWeightIsAskedForBeforeTheIntakeDefaults();
    void RecommendedIntakeAsksOnlyWhileAgeOrWeightIsMissing();
    void UnwritableProfileEndsTheAskingAfterAnOk();
};

namespace {

// A step that notes which dialog it was given before it runs `then`.
CModalDriver::Step Noting(QStringList& seen, CModalDriver::Step then) {
    return [&seen, then](QDialog& dialog) {
        seen << QLatin1String(dialog.metaObject()->className());
        then(dialog);
    };
}

} // namespace

void TestFirstUse::initTestCase() {
    PrepareTestFolder();
}

void TestFirstUse::EmptyProfileAsksForCaloricNeedThenIntakesUntilStored() {
    WriteProfile(QByteArray());
    QStringList seen;
    CModalDriver driver({Noting(seen, Cancel()), Noting(seen, Cancel()), Noting(seen, Accept()),
                         Noting(seen, Cancel()), Noting(seen, Accept())});
    RunFirstUseDialogs(nullptr);
    QCOMPARE(seen,
             QStringList({QStringLiteral("CCaloricNeedDlg"), QStringLiteral("CCaloricNeedDlg"),
                          QStringLiteral("CCaloricNeedDlg"), QStringLiteral("CIntakePreferenceDlg"),
                          QStringLiteral("CIntakePreferenceDlg")}));
    QVERIFY(driver.Unexpected().isEmpty());
    const QByteArray profile = ReadProfile();
    QVERIFY(profile.contains("Age=40\n"));
    QVERIFY(profile.contains("Ideal Weight=180\n"));
    QVERIFY(profile.contains("[NIP]\nF1=2384\nT1=2913\n"));

    // Once both are stored nothing is asked.
    RunFirstUseDialogs(nullptr);
    QCOMPARE(driver.StepsTaken(), size_t{5});
    QVERIFY(driver.Unexpected().isEmpty());
}

void TestFirstUse::AgeWithoutIdealWeightIsAskedForBeforeTheIntakeDefaults() {
    WriteProfile("[Caloric Need]\nAge=30\n");
    QStringList seen;
    CModalDriver driver({Noting(seen, Accept()), Noting(seen, Accept())});
    RunFirstUseDialogs(nullptr);
    QCOMPARE(seen, QStringList({QStringLiteral("CCaloricNeedDlg"),
                                QStringLiteral("CIntakePreferenceDlg")}));
    QVERIFY(driver.Unexpected().isEmpty());
    // Age 30, 180 lb, activity 5: 2749 kcal, so energy 2474 to 3023.
    QVERIFY(ReadProfile().contains("[NIP]\nF1=2474\nT1=3023\n"));
}

void TestFirstUse::RecommendedIntakeAsksOnlyWhileAgeOrWeightIsMissing() {
    WriteProfile("[Caloric Need]\nAge=40\nIdeal Weight=150\nActivity=5\n");
    {
        CModalDriver driver({});
        QCOMPARE(AskRecommendedIntake(nullptr), ComputeRecommendedIntake(40, 150, 5, 0));
        QVERIFY(driver.Unexpected().isEmpty());
    }
    WriteProfile("[Caloric Need]\nIdeal Weight=150\nActivity=2\n[Recommended Weight]\nSex=1\n");
    CModalDriver driver({Cancel(), Accept()});
    // The dialog opens at its default age and the stored weight of "Weight", 180 lb by default.
    QCOMPARE(AskRecommendedIntake(nullptr), ComputeRecommendedIntake(40, 180, 2, 1));
    QCOMPARE(driver.StepsTaken(), size_t{2});
    QVERIFY(driver.Unexpected().isEmpty());
}

// A folder where the profile should be takes no write, whoever runs the test: an OK must not
// bring the dialog back for ever.
void TestFirstUse::UnwritableProfileEndsTheAskingAfterAnOk() {
    QFile::remove(ProfilePath());
    QVERIFY(QDir().mkdir(ProfilePath()));
    {
        QStringList seen;
        CModalDriver driver({Noting(seen, Cancel()), Noting(seen, Accept())});
        RunFirstUseDialogs(nullptr);
        QCOMPARE(seen, QStringList({QStringLiteral("CCaloricNeedDlg"), QStringLiteral("CCaloricNeedDlg")}));
        QVERIFY(driver.Unexpected().isEmpty());
    }
    {
        CModalDriver driver({Accept()});
        QCOMPARE(AskRecommendedIntake(nullptr), ComputeRecommendedIntake(40, 180, 5, 0));
        QCOMPARE(driver.StepsTaken(), size_t{1});
    }
    QVERIFY(QDir().rmdir(ProfilePath()));
}

QTEST_MAIN(TestFirstUse)
#include "TestFirstUse.moc"
