// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "support/ShellTest.h"

#include "core/DiaryDate.h"
#include "settings/BodySettings.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/app/ChildFrame.h"
#include "ui/app/MainStatusBar.h"
#include "ui/body/BodyLogWindow.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/MessageBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Checks the body log window against the file and profile it writes. Tests open the window by
// command, type into its named fields or click its buttons, and compare the log file byte for
// byte, since entries are saved at once with no save command. Weight, water and exercise go to the
// log, while the goal is kept in the profile, and undo covers both. Answers to message boxes must
// be queued before the action that shows them, and the shown texts taken afterwards, or cleanup
// fails.
CBodyLogWindow& Window() {
    auto* window = Frame().findChild<CBodyLogWindow*>(QStringLiteral("bodyLogWindow"));
    if (!window)
        qFatal("no body log window");
    return *window;
}

// Stops the program with the missing name instead of returning null, so callers use the result
// unchecked.
template <typename T> T* Part(const char* name) {
    T* child = Window().findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

QString LogPath() {
    return QFile::decodeName(QByteArray::fromStdString(BodyLogPath()));
}

// Types into the field and leaves it with Return, as a person finishes an entry.
void Enter(const char* field, const QString& text) {
    QLineEdit* edit = Part<QLineEdit>(field);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QByteArray Header() {
    return QByteArrayLiteral("date\tkind\tvalue\tactivity\tminutes\n");
}

// The caller gives the four columns after the date, with a tab even for empty ones:
// "water\t750\t\t" leaves activity and minutes empty.
QByteArray Line(const CDiaryDate& date, const char* rest) {
    return QByteArray::fromStdString(FormatIsoDate(date)) + '\t' + rest + '\n';
}

} // namespace

class TestBodyLogWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void EntriesAreSavedAtOnceAndUndoPutsBackTheBytes();
    void ALoggedWeightGivesTheCaloricEquivalence();
    void OutOfRangeValuesAreRefusedAndNothingIsWritten();
    void TheDateFollowsTheActiveDiaryDay();
    void TheGoalShowsItsEnergyAndDates();
};

// Runs once, before the first init, so the diary folder is set in the environment and exists by
// the time InitInstance is called.
void TestBodyLogWindow::initTestCase() {
    const QString diary = TestPath(QStringLiteral("body-diary"));
    setenv("MEALWISE_DIARY", QFile::encodeName(diary).constData(), 1);
    QVERIFY(QDir().mkpath(diary));
}

void TestBodyLogWindow::init() {
    ResetProfile();
    // The log outlives a test, and several tests rely on starting with no log file at all.
    QFile::remove(LogPath());
    App().InitInstance({QStringLiteral("-e")});
}

void TestBodyLogWindow::cleanup() {
    // Looks the window up directly because Window() would stop the program if none is open.
    if (auto* window = Frame().findChild<CBodyLogWindow*>(QStringLiteral("bodyLogWindow")))
        window->close();
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

// A line the log cannot read is named when the window opens and kept through every change.
void TestBodyLogWindow::EntriesAreSavedAtOnceAndUndoPutsBackTheBytes() {
    const CDiaryDate today = LocalToday();
    // The second line does not have the log's columns; its line number is what the message must
    // name.
    const QByteArray original = Header() + "a line of its own\n";
    WriteTestFile(LogPath(), original);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_BODY_LOG);
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QStringLiteral("kept as they are: 2")), qPrintable(shown[0]));
    QCOMPARE(FromQDate(Part<QDateEdit>("bodyDateEdit")->date()), today);
    QVERIFY(!Part<QPushButton>("bodyUndoButton")->isEnabled());

    Enter("bodyWeightField", QStringLiteral("180.4"));
    const QByteArray weighed = ReadTestFile(LogPath());
    // The typed 180.4 is stored with two decimals and its unit, and the unreadable line stays in
    // place before it.
    QCOMPARE(weighed, original + Line(today, "weight\t180.40lb\t\t"));
    // Glass and bottle are separate undo steps, though together they make one total of 750.
    QTest::mouseClick(Part<QPushButton>("addGlassButton"), Qt::LeftButton);
    QTest::mouseClick(Part<QPushButton>("addBottleButton"), Qt::LeftButton);
    QCOMPARE(Part<QLineEdit>("bodyWaterField")->text(), QStringLiteral("750"));
    Part<QComboBox>("exerciseActivityCombo")->setCurrentIndex(0);
    // The product is 361800, and 361800 / 1100 is 328.9, cut down to 328. The weight counts in
    // whole pounds: 180.4 would give 329.
    QTest::mouseClick(Part<QPushButton>("addExerciseButton"), Qt::LeftButton);
    // 30 min x 180 lb x 67 / 1100.
    QCOMPARE(Part<QListWidget>("exerciseList")->item(0)->text(),
             QStringLiteral("jogging, 30 min, 328 kcal"));
    const QByteArray exercised = ReadTestFile(LogPath());
    // Water has a single line for the day: the bottle's total replaced the glass's line instead of
    // adding a second one.
    QCOMPARE(exercised, weighed + Line(today, "water\t750\t\t") + Line(today, "exercise\t\t0\t30"));
    Part<QListWidget>("exerciseList")->setCurrentRow(0);
    QTest::mouseClick(Part<QPushButton>("removeExerciseButton"), Qt::LeftButton);
    QCOMPARE(Part<QListWidget>("exerciseList")->count(), 0);

    // Five steps were made: weight, glass, bottle, exercise and removal. The five undos take them
    // back in reverse, starting with the removal.
    QVERIFY(Window().Undo());
    QCOMPARE(ReadTestFile(LogPath()), exercised);
    QVERIFY(Window().Undo()); // the exercise
    QCOMPARE(Part<QLineEdit>("bodyWaterField")->text(), QStringLiteral("750"));
    QVERIFY(Window().Undo()); // the bottle
    QVERIFY(Window().Undo()); // the glass
    QCOMPARE(ReadTestFile(LogPath()), weighed);
    QVERIFY(Window().Undo());
    // Undo restores the exact earlier bytes, with the unreadable line included.
    QCOMPARE(ReadTestFile(LogPath()), original);
    QVERIFY(Part<QLineEdit>("bodyWeightField")->text().isEmpty());
    QVERIFY(!Window().CanUndo());

    // Another program's change in between is not undone over.
    Enter("bodyFatField", QStringLiteral("21.5"));
    // The file no longer holds what the last entry wrote, so undo must refuse, say so and leave
    // the file alone.
    WriteTestFile(LogPath(), original);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    QVERIFY(!Window().Undo());
    QVERIFY(
        CMessageBox::TakeShownTexts()[0].contains(QStringLiteral("changed by another program")));
    QCOMPARE(ReadTestFile(LogPath()), original);
}

void TestBodyLogWindow::ALoggedWeightGivesTheCaloricEquivalence() {
    // Replaces the profile set in init, and does so before the window opens. Activity 0 is
    // jogging.
    ResetProfile("[CalExp]\nFavorite Activity=0\n");
    Trigger(ID_BODY_LOG);
    // Set before the weight, because entering the weight is what brings up the message worked out
    // from this energy.
    ProgramState().SetCurrentEnergy(1100);
    // A typed unit overrides the field's pounds. The field then shows 180.01, while the profile
    // keeps whole pounds, 180.
    Enter("bodyWeightField", QStringLiteral("81.65kg")); // 180.01 lb
    QCOMPARE(Profile().Get(EProfileInt::CurrentWeight), 180);
    // 1100 x 1100 / (180 x 67) minutes.
    QCOMPARE(Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_MESSAGE),
             QStringLiteral("Caloric equivalence: 100 minutes of jogging"));
    QCOMPARE(Part<QLineEdit>("bodyWeightField")->text(), QStringLiteral("180.01"));
}

void TestBodyLogWindow::OutOfRangeValuesAreRefusedAndNothingIsWritten() {
    Trigger(ID_BODY_LOG);
    // Besides large numbers, the cases hold a third decimal, plain words and a weight in
    // kilograms; 5 kg is about 11 lb.
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"bodyWeightField", "700.5"},  {"bodyWeightField", "180.123"},
                 {"bodyFatField", "80"},        {"bodyWaterField", "20001"},
                 {"bodyWaterField", "a glass"}, {"goalWeightField", "5kg"}};
    for (const auto& c : cases) {
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        Enter(c.field, QString::fromLatin1(c.text));
        QCOMPARE(CMessageBox::TakeShownTexts().size(), 1);
        // Opening the window creates no log, so the file's mere existence would show that a
        // refused value was written.
        QVERIFY2(!QFile::exists(LogPath()), c.text);
    }
    // The goal is stored in the profile, so the missing log file says nothing about it.
    QVERIFY(!ReadBodyGoal(Profile()));
    QVERIFY(!Window().CanUndo());
}

void TestBodyLogWindow::TheDateFollowsTheActiveDiaryDay() {
    // A day other than today, so that following the diary day can be told from the window's
    // starting date.
    const CDiaryDate earlier = AddDays(LocalToday(), -3);
    Trigger(ID_BODY_LOG);
    QVERIFY(App().OpenDiaryDay(earlier));
    QCOMPARE(Window().GetDate(), earlier);
    Enter("bodyWaterField", QStringLiteral("1500"));
    // With no log yet, the first entry also writes the header line.
    QCOMPARE(ReadTestFile(LogPath()), Header() + Line(earlier, "water\t1500\t\t"));
    QVERIFY(Frame().GetActiveDayWindow()->close());
    DeleteClosedWindows();
    // Once that day window is closed, the date returns to today.
    QCOMPARE(Window().GetDate(), LocalToday());
}

// At 180 lb, age 40 and activity 5 the reference energy is 2649; 1 lb a week is 500 kcal a day,
// and 10 lb at 1 lb a week is 70 days.
void TestBodyLogWindow::TheGoalShowsItsEnergyAndDates() {
    // The only weighing is 30 days old, so the goal must work from the latest logged weight and
    // not need one from today.
    WriteTestFile(LogPath(), Header() + Line(AddDays(LocalToday(), -30), "weight\t180.00lb\t\t"));
    Trigger(ID_BODY_LOG);
    QCOMPARE(Part<QComboBox>("paceCombo")->count(), 4);
    // The second pace is 1 lb a week, stored below as 1.00lb.
    Part<QComboBox>("paceCombo")->setCurrentIndex(1);
    Enter("goalWeightField", QStringLiteral("170"));
    QCOMPARE(Profile().Get(EProfileString::BodyGoalWeight), std::string("170.00lb"));
    QCOMPARE(Profile().Get(EProfileString::BodyGoalPace), std::string("1.00lb"));
    const QString goal = Part<QLabel>("goalLabel")->text();
    // 2649 less the 500 kcal a day of this pace.
    QVERIFY2(goal.contains(QStringLiteral("2149 kcal")), qPrintable(goal));
    // The 70 days count from today, not from the day of the weighing.
    QVERIFY2(goal.contains(QString::fromStdString(FormatIsoDate(AddDays(LocalToday(), 70)))),
             qPrintable(goal));
    QVERIFY2(goal.contains(QStringLiteral("not reached")), qPrintable(goal));

    // Shown in kilograms, the goal stays as it was stored until it is changed.
    Trigger(ID_WEIGHTS_IN_KILOGRAMS);
    QCOMPARE(Part<QLineEdit>("goalWeightField")->text(), QStringLiteral("77.11"));
    // 170 lb shows as 77.11 kg, which is rounded. Return on the unchanged field must not store
    // that figure in place of 170.00lb.
    QTest::keyClick(Part<QLineEdit>("goalWeightField"), Qt::Key_Return);
    QCOMPARE(Profile().Get(EProfileString::BodyGoalWeight), std::string("170.00lb"));
    // The command is a switch, so a second call goes back to pounds.
    Trigger(ID_WEIGHTS_IN_KILOGRAMS);

    // One undo removes the goal, so neither the unit switches nor Return on the unchanged field
    // added a step after it.
    QVERIFY(Window().Undo());
    QVERIFY(!ReadBodyGoal(Profile()));
    QVERIFY(Part<QLineEdit>("goalWeightField")->text().isEmpty());

    // Fills the window again after the undo, so that SaveShot gets one with a goal, water and
    // exercise in it.
    Enter("goalWeightField", QStringLiteral("170"));
    Enter("bodyWaterField", QStringLiteral("1250"));
    QTest::mouseClick(Part<QPushButton>("addExerciseButton"), Qt::LeftButton);
    Window().adjustSize();
    SaveShot(Window(), QStringLiteral("body-log"));
}

MEALWISE_SHELL_TEST_MAIN(TestBodyLogWindow)
#include "TestBodyLogWindow.moc"
