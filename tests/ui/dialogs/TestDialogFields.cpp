// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/IntakePreferenceDlg.h"
#include "ui/dialogs/MenuOptionsDlg.h"

#include <memory>

// Every dialog with edit fields: the field that has the focus when the dialog opens, and the one
// Tab leads to from there, take what is typed in place of what they held.
class TestDialogFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void TypingReplacesTheValue_data();
    void TypingReplacesTheValue();
};

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;

template <class T> DialogMaker Maker() {
    return [] { return std::make_unique<T>(nullptr); };
}

} // namespace

Q_DECLARE_METATYPE(DialogMaker)

void TestDialogFields::initTestCase() {
    PrepareTestFolder();
    WriteProfile("[Options]\nWiz calories=800\n[CalExp]\nCurrent Weight=150\n"
                 "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                 "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=80\nT3=300\nT4=70\n");
}

// `key` moves the focus into the field, or nothing when the field has it as the dialog opens.
void TestDialogFields::TypingReplacesTheValue_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("field");
    const QKeyCombination opening(Qt::Key_unknown);
    QTest::newRow("Mealwise Options") << Maker<CMenuOptionsDlg>() << opening << "caloriesField";
    QTest::newRow("intake preference") << Maker<CIntakePreferenceDlg>() << opening << "from1";
    QTest::newRow("intake preference, Tab")
        << Maker<CIntakePreferenceDlg>() << QKeyCombination(Qt::Key_Tab) << "to1";
    QTest::newRow("caloric expenditure, mnemonic")
        << Maker<CCaloricExpenditureDlg>() << (Qt::ALT | Qt::Key_W) << "weightField";
}

void TestDialogFields::TypingReplacesTheValue() {
    QFETCH(DialogMaker, make);
    QFETCH(QKeyCombination, key);
    const std::unique_ptr<QDialog> dialog = make();
    QVERIFY(ShowActive(*dialog));
    if (key.key() != Qt::Key_unknown)
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(field);
    QTEST(field->objectName(), "field");
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(field->selectedText(), field->text());
    QTest::keyClicks(field, QStringLiteral("2000"));
    QCOMPARE(field->text(), QStringLiteral("2000"));
}

QTEST_MAIN(TestDialogFields)
#include "TestDialogFields.moc"
