// SPDX-License-Identifier: MIT
#include "support/IntakeValues.h"

#include "core/ReferenceIntake.h"
#include "settings/IntakeState.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"
#include "ui/view/IntakePreferences.h"
#include "ui/view/ViewBackground.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how profile text turns into intake limits, recommended intakes and the view's background
// colour, and what stands in for missing keys. init() gives each test, and each data row, a new
// folder. Store() writes the given text there as PLN.INI and returns a CProfileStore on that path
// for the function under test. ReadProfile() reads the raw file back, so that the written form can
// be checked besides the round trip.
class TestViewSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void IntakePreferencesFillMissingKeysWithDefaults_data();
    void IntakePreferencesFillMissingKeysWithDefaults();
    void ReferenceIntakesUseTheCaloricNeedDefaultsUntilStored_data();
    void ReferenceIntakesUseTheCaloricNeedDefaultsUntilStored();
    void BackgroundIsYellowUntilChosen();
    void BackgroundIsStoredAsTwoSignedWords();

private:
    CProfileStore Store(const QByteArray& text);
    QString ReadProfile() const;

    std::unique_ptr<QTemporaryDir> m_pFolder;
};

void TestViewSettings::init() {
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFolder->isValid());
}

// WriteOnly truncates, so a second call within a test replaces the whole profile. qFatal is used
// because QVERIFY returns without a value, which a function returning a store cannot do.
CProfileStore TestViewSettings::Store(const QByteArray& text) {
    const QString path = m_pFolder->filePath(QStringLiteral("PLN.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write the profile");
    return CProfileStore(path.toStdString());
}

QString TestViewSettings::ReadProfile() const {
    QFile file(m_pFolder->filePath(QStringLiteral("PLN.INI")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestViewSettings::IntakePreferencesFillMissingKeysWithDefaults_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<CNutrients>("from");
    QTest::addColumn<CNutrients>("to");
    // F1 decides: without it the stored F2 and T2 are ignored, the result is false and both ranges
    // are the defaults, 1 and 9999.
    QTest::newRow("never set") << QByteArray("[NIP]\nF2=40\nT2=90\n") << false
                               << Intakes(1, 1, 1, 1) << Intakes(9999, 9999, 9999, 9999);
    QTest::newRow("only F1") << QByteArray("[NIP]\nF1=50\n") << true << Intakes(50, 1, 1, 1)
                             << Intakes(9999, 9999, 9999, 9999);
    QTest::newRow("all set") << QByteArray("[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\n"
                                           "T1=2400\nT2=90\nT3=400\nT4=70\n")
                             << true << Intakes(1800, 50, 250, 20) << Intakes(2400, 90, 400, 70);
    // Hand-edited values read like a C number: the digits up to the first other character.
    QTest::newRow("lenient numbers")
        << QByteArray("[NIP]\nF1= 12kcal\nF2=-3\nF3=x\n"
                      "T1=99999999999\n")
        << true << Intakes(12, -3, 0, 1) << Intakes(2147483647, 9999, 9999, 9999);
}

void TestViewSettings::IntakePreferencesFillMissingKeysWithDefaults() {
    QFETCH(QByteArray, profile);
    CIntakeState state;
    QTEST(LoadIntakePreferences(Store(profile), state), "stored");
    QTEST(state.GetIntakeFrom(), "from");
    QTEST(state.GetIntakeTo(), "to");
}

void TestViewSettings::ReferenceIntakesUseTheCaloricNeedDefaultsUntilStored_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<CNutrients>("expected");
    // The expected values come from ComputeRecommendedIntake itself, so these rows test which
    // inputs are picked and not the formula.
    const CNutrients defaults = ComputeRecommendedIntake(40, 180, 5, CONDITION_MALE);
    QTest::newRow("empty") << QByteArray() << defaults;
    // Age and activity are dropped when the ideal weight is missing: the result is that for 40,
    // 180 and 5, not a mix with 30 and 2.
    QTest::newRow("age without weight")
        << QByteArray("[Caloric Need]\nAge=30\nActivity=2\n") << defaults;
    QTest::newRow("stored") << QByteArray("[Caloric Need]\nAge=40\nIdeal Weight=150\nActivity=5\n")
                            << ComputeRecommendedIntake(40, 150, 5, CONDITION_MALE);
    // Sex comes from another section than the rest; the rows without it expect CONDITION_MALE, and
    // 1 gives CONDITION_FEMALE.
    QTest::newRow("condition from the weight dialog")
        << QByteArray("[Caloric Need]\nAge=30\nIdeal Weight=120\nActivity=1\n"
                      "[Recommended Weight]\nSex=1\n")
        << ComputeRecommendedIntake(30, 120, 1, CONDITION_FEMALE);
}

void TestViewSettings::ReferenceIntakesUseTheCaloricNeedDefaultsUntilStored() {
    QFETCH(QByteArray, profile);
    QTEST(StoredRecommendedIntake(Store(profile)), "expected");
}

void TestViewSettings::BackgroundIsYellowUntilChosen() {
    QCOMPARE(ReadViewBackground(Store(QByteArray())), COLOR_YELLOW);
    // -32640 as an unsigned word is 32896, or 0x8080, which is two channels of 128; the high word
    // 128 is the third.
    QCOMPARE(ReadViewBackground(Store("[Color]\nView LW=-32640\nView HW=128\n")),
             (CColor{128, 128, 128}));
}

void TestViewSettings::BackgroundIsStoredAsTwoSignedWords() {
    CProfileStore store = Store(QByteArray());
    QVERIFY(WriteViewBackground(store, COLOR_YELLOW));
    // Yellow fills the low word with 0xFFFF, which is -1 when signed, and leaves the high word 0.
    QVERIFY(ReadProfile().contains(QStringLiteral("View LW=-1\n")));
    QVERIFY(ReadProfile().contains(QStringLiteral("View HW=0\n")));
    QCOMPARE(ReadViewBackground(store), COLOR_YELLOW);
    const CColor pink{250, 128, 200};
    QVERIFY(WriteViewBackground(store, pink));
    QCOMPARE(ReadViewBackground(store), pink);
}

QTEST_GUILESS_MAIN(TestViewSettings)
#include "TestViewSettings.moc"
