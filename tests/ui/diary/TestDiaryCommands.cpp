// SPDX-License-Identifier: MIT
#include "support/PdfText.h"
#include "support/ShellTest.h"
#include "support/ExampleDay.h"

#include "core/DiaryDate.h"
#include "core/Food.h"
#include "core/PlnDoc.h"
#include "settings/DiaryFolder.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/RecentFileList.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/qt/LongDate.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewPrinter.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextCharFormat>
#include <QTimer>

namespace {

// Needs an open day window, as the pointer is not checked. The tests call it afresh after each
// command, because a command can make another window the active one.
CChildFrame& ActiveDay() {
    return *Frame().GetActiveDayWindow();
}

// Decodes the path bytes as Qt decodes file names, the reverse of the encodeName in init.
QString DiaryFolder() {
    return QFile::decodeName(QByteArray::fromStdString(DefaultDiaryFolder()));
}

QString DiaryFile(const CDiaryDate& date) {
    return QFile::decodeName(QByteArray::fromStdString(DiaryDayPath(date)));
}

// Hidden files are listed too, so a leftover temporary file would spoil a comparison. A folder
// that does not exist gives an empty list.
QStringList DiaryFiles() {
    return QDir(DiaryFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString IsoName(const CDiaryDate& date) {
    return QString::fromStdString(FormatIsoDate(date)) + QStringLiteral(".mw4");
}

// Answers the Go to Date dialog once it is up: picks `date` and presses OK.
void AnswerGoToDate(const QDate& date, int tries = 200) {
    // Call this before the command that opens the dialog: the command blocks, and the timer then
    // fires inside the dialog's own event loop. Each try waits 5 ms, so 200 further tries last
    // about a second, after which it gives up silently.
    QTimer::singleShot(5, [date, tries] {
        auto* dialog = qobject_cast<CGoToDateDlg*>(QApplication::activeModalWidget());
        // The cast is also null for another kind of modal window, in which case the wait goes on.
        if (!dialog) {
            if (tries > 0)
                AnswerGoToDate(date, tries - 1);
            return;
        }
        dialog->GetCalendar().setSelectedDate(date);
        dialog->accept();
    });
}

} // namespace

// Plays the diary commands through the real shell: Trigger runs a menu command, then the test
// looks at window titles, day files and the texts of message boxes. Answers to message boxes are
// queued before the command that needs them. Every text shown has to be taken by the test that
// caused it, or cleanup fails it, so a test that takes no texts also proves that no question was
// asked.
class TestDiaryCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void TodayOpensAnEmptyDayThatLeavesNoFile();
    void WeekRecordedWithNextDayIsSevenDayFiles();
    void PreviousAndNextStepFromTheActiveDiaryDay();
    void MovingToAnotherDateSavesTheDayOnTheWay();
    void WithoutAutomaticSavingMovingAsks();
    void FailedSaveKeepsTheWindowOnItsDay();
    void ExitSavesDiaryDaysAndAsksAboutTheRest();
    void NewProfileStartsWithToday();
    void GoToDateOpensTheChosenDate();
    void CalendarMarksExactlyTheDatesWithEntries();
    void StartWithTodayIsStoredInTheProfile();
    void CommandLineTakesDatesButAnExistingFileWins();
    void FolderThatCannotBeMadeKeepsTheDayModified();
    void PrintedDiaryDayShowsItsDate();

private:
    // Goes up by one in every init, so that no test meets the files of an earlier one. The tests
    // of failed saves use it to find the parent of their own folder.
    int m_nFolder = 0;
};

// Each test starts with a diary folder of its own that does not exist yet.
void TestDiaryCommands::init() {
    ResetProfile();
    // Drops texts left from before, so that cleanup judges this test alone.
    CMessageBox::TakeShownTexts();
    const QString folder = TestPath(QStringLiteral("diary-%1/days").arg(++m_nFolder));
    // The variable holds for the whole process and is replaced for each test, before the program
    // is started again below.
    setenv("MEALWISE_DIARY", QFile::encodeName(folder).constData(), 1);
    // With "-e" the program starts without a day window, which the window counts in the tests rely
    // on.
    App().InitInstance({QStringLiteral("-e")});
}

void TestDiaryCommands::cleanup() {
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

void TestDiaryCommands::TodayOpensAnEmptyDayThatLeavesNoFile() {
    Trigger(ID_DIARY_TODAY);
    const QString title = LongDateText(LocalToday());
    QCOMPARE(ActiveDay().GetTitle(), title);
    // The day has its path from the start, although no file exists there yet.
    QCOMPARE(ActiveDay().GetPathName(), DiaryFile(LocalToday()));
    QVERIFY(!ActiveDay().isWindowModified());
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - ") + title);

    Trigger(ID_DIARY_TODAY);
    // Asking for today again brings back the open window instead of adding a second one.
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    // With automatic saving off, a changed diary day is asked about as any other.
    Trigger(ID_SAVE_DIARY_DAYS_AUTOMATICALLY);
    EatExampleDay(ActiveDay());
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - ") + title + u'*');
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_FILE_CLOSE);
    DeleteClosedWindows();
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Save Changes to ") + title + u'?'});

    // The entries were dropped by the No above, so today opens empty once more. Closing it raises
    // no question, makes not even the folder, and adds nothing to the recent files.
    Trigger(ID_DIARY_TODAY);
    Trigger(ID_FILE_CLOSE);
    DeleteClosedWindows();
    QVERIFY(!QFileInfo::exists(DiaryFolder()));
    QVERIFY(App().GetRecentFiles().GetCount() == 0);
}

// Save never asks for a name: no file name is queued, and a dialog would block the test.
void TestDiaryCommands::WeekRecordedWithNextDayIsSevenDayFiles() {
    Trigger(ID_DIARY_TODAY);
    QStringList expected;
    for (int i = 0; i < 7; ++i) {
        // The first round stays on today; the six others each move on by one day.
        if (i > 0)
            Trigger(ID_DIARY_NEXT_DAY);
        const CDiaryDate date = AddDays(LocalToday(), i);
        QCOMPARE(ActiveDay().GetTitle(), LongDateText(date));
        EatExampleDay(ActiveDay());
        Trigger(ID_FILE_SAVE);
        QVERIFY(!ActiveDay().isWindowModified());
        // Comparing the file's bytes on every round shows that each day went to a file of its own.
        QCOMPARE(ReadTestFile(DiaryFile(date)), EXAMPLE_DAY);
        expected.append(IsoName(date));
    }
    expected.sort();
    // Both lists are in name order, so the comparison also fails on any file beyond the seven.
    QCOMPARE(DiaryFiles(), expected);
    // In Qt's permission bits the last two hex digits belong to the group and to others, so
    // neither may have any access to the folder.
    QCOMPARE(QFile::permissions(DiaryFolder()) & 0x0077, QFileDevice::Permissions());
}

// The active diary window moves from date to date; from a day that is not of the diary a window
// opens, and a date open in another window comes forward.
void TestDiaryCommands::PreviousAndNextStepFromTheActiveDiaryDay() {
    // No day is open yet, so the step counts from today and gives yesterday. The second step
    // counts from the window's own date and gives the day before that.
    Trigger(ID_DIARY_PREVIOUS_DAY);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(AddDays(LocalToday(), -1)));
    Trigger(ID_DIARY_PREVIOUS_DAY);
    DeleteClosedWindows();
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(AddDays(LocalToday(), -2)));
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QVERIFY(ActiveDay().isMaximized());
    // Kept to check later that this very window comes forward, not a new one with the same date.
    CChildFrame* twoDaysAgo = &ActiveDay();
    // From a day that is not of the diary, tomorrow in a window of its own.
    Trigger(ID_FILE_NEW);
    Trigger(ID_DIARY_NEXT_DAY);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(AddDays(LocalToday(), 1)));
    // The three are two days ago, the new day that is not of the diary, and tomorrow.
    QCOMPARE(Frame().GetDayWindows().size(), 3);
    // Two days ago is open already.
    AnswerGoToDate(QDate::currentDate().addDays(-2));
    Trigger(ID_DIARY_GO_TO_DATE);
    DeleteClosedWindows();
    QCOMPARE(&ActiveDay(), twoDaysAgo);
    // Still three: the window showing tomorrow was neither moved to the other date nor closed.
    QCOMPARE(Frame().GetDayWindows().size(), 3);
    // Nothing was entered on any of these days, so none of the moves wrote a file.
    QVERIFY(DiaryFiles().isEmpty());
}

// No question: the day is saved, enters the recent files under its date, and is read back.
void TestDiaryCommands::MovingToAnotherDateSavesTheDayOnTheWay() {
    Trigger(ID_DIARY_TODAY);
    EatExampleDay(ActiveDay());
    Trigger(ID_DIARY_PREVIOUS_DAY);
    DeleteClosedWindows();
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(AddDays(LocalToday(), -1)));
    // The move alone wrote this file; the test never triggers Save.
    QCOMPARE(ReadTestFile(DiaryFile(LocalToday())), EXAMPLE_DAY);
    QCOMPARE(App().GetRecentFiles().GetCount(), 1);
    QCOMPARE(Action(ID_FILE_MRU_FIRST)->text(), QStringLiteral("&1 ") + LongDateText(LocalToday()));

    Trigger(ID_DIARY_NEXT_DAY);
    DeleteClosedWindows();
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(LocalToday()));
    QVERIFY(!ActiveDay().isWindowModified());
    // An empty day here would mean that the return to today did not load the file.
    QCOMPARE(ActiveDay().GetDocument().GetMeal(0).GetSize(), 2);
}

void TestDiaryCommands::WithoutAutomaticSavingMovingAsks() {
    // Automatic saving is on by default, so the command below switches it off.
    QVERIFY(Action(ID_SAVE_DIARY_DAYS_AUTOMATICALLY)->isChecked());
    Trigger(ID_DIARY_TODAY);
    Trigger(ID_SAVE_DIARY_DAYS_AUTOMATICALLY);
    QVERIFY(!Action(ID_SAVE_DIARY_DAYS_AUTOMATICALLY)->isChecked());
    // The choice is in the profile at once, without waiting for the program to exit.
    QVERIFY(ReadTestFile(TestPath(QStringLiteral("PLN.INI")))
                .contains("Save Diary Days Automatically=0"));
    EatExampleDay(ActiveDay());
    const QString question = QStringLiteral("Save Changes to ") + LongDateText(LocalToday()) + u'?';
    // Cancel calls off the move: the window stays on today and keeps its changes.
    CMessageBox::SetNextAnswer(QMessageBox::Cancel);
    Trigger(ID_DIARY_PREVIOUS_DAY);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(LocalToday()));
    QVERIFY(ActiveDay().isWindowModified());

    // No drops the changes and lets the move go on, so one window is left and no file is written.
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_DIARY_PREVIOUS_DAY);
    DeleteClosedWindows();
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(AddDays(LocalToday(), -1)));
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QVERIFY(DiaryFiles().isEmpty());
}

void TestDiaryCommands::FailedSaveKeepsTheWindowOnItsDay() {
    // A plain file takes the place of the diary folder's parent. For the first test that would be
    // "diary-1", with "diary-1/days" as the folder, which then cannot be made.
    const QString blocker = TestPath(QStringLiteral("diary-%1").arg(m_nFolder));
    WriteTestFile(blocker, "a file");
    Trigger(ID_DIARY_TODAY);
    EatExampleDay(ActiveDay());
    // Answers the one error message that the failed save brings up.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_DIARY_NEXT_DAY);
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QStringLiteral(" cannot be made: ")), qPrintable(shown[0]));
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(LocalToday()));
    QVERIFY(ActiveDay().isWindowModified());
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    // Closing it then asks, so that it can go without its changes.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_FILE_CLOSE);
    DeleteClosedWindows();
    QCOMPARE(CMessageBox::TakeShownTexts().size(), 2);
    QVERIFY(Frame().GetDayWindows().isEmpty());
}

// Diary days that save themselves are not asked about; the one other changed day gets its own
// question.
void TestDiaryCommands::ExitSavesDiaryDaysAndAsksAboutTheRest() {
    Trigger(ID_DIARY_TODAY);
    EatExampleDay(ActiveDay());
    // Leaves a changed day outside the diary, MW1, between two changed diary days.
    Trigger(ID_FILE_NEW);
    EatExampleDay(ActiveDay());
    AnswerGoToDate(QDate(2024, 2, 29));
    Trigger(ID_DIARY_GO_TO_DATE);
    EatExampleDay(ActiveDay());
    // Cancel stops the exit, yet both diary days are on disk by then, and all three windows stay
    // open.
    CMessageBox::SetNextAnswer(QMessageBox::Cancel);
    Trigger(ID_APP_EXIT);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{QStringLiteral("Save Changes to MW1?")});
    QCOMPARE(ReadTestFile(DiaryFile(LocalToday())), EXAMPLE_DAY);
    QCOMPARE(ReadTestFile(DiaryFile({2024, 2, 29})), EXAMPLE_DAY);
    QCOMPARE(Frame().GetDayWindows().size(), 3);

    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_APP_EXIT);
    // One question only: the diary days were saved at the first attempt and are no longer changed.
    QCOMPARE(CMessageBox::TakeShownTexts().size(), 1);
    QVERIFY(!Frame().isVisible());
}

// The first start of a new user opens today and keeps that choice; the first-use dialogs are
// answered as they come.
void TestDiaryCommands::NewProfileStartsWithToday() {
    const QString profile = TestPath(QStringLiteral("PLN.INI"));
    // init has already left a profile behind; without it the program takes the user for a new one.
    QVERIFY(QFile::remove(profile));
    QTimer answer;
    connect(&answer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start(10);
    App().InitInstance({});
    answer.stop();
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(LocalToday()));
    QVERIFY(ReadTestFile(profile).contains("Start with Today=1"));
    QVERIFY(Action(ID_START_WITH_TODAY)->isChecked());
}

void TestDiaryCommands::GoToDateOpensTheChosenDate() {
    // 2024 is a leap year, so the day after 29 February must be 1 March.
    AnswerGoToDate(QDate(2024, 2, 29));
    Trigger(ID_DIARY_GO_TO_DATE);
    QCOMPARE(ActiveDay().GetPathName(), DiaryFile({2024, 2, 29}));
    QCOMPARE(ActiveDay().GetTitle(), LongDateText({2024, 2, 29}));
    Trigger(ID_DIARY_NEXT_DAY);
    QCOMPARE(ActiveDay().GetPathName(), DiaryFile({2024, 3, 1}));
}

void TestDiaryCommands::CalendarMarksExactlyTheDatesWithEntries() {
    // init only names the folder, so it has to be made before files can be placed in it.
    QVERIFY(QDir().mkpath(DiaryFolder()));
    WriteTestFile(DiaryFile({2024, 2, 29}), EXAMPLE_DAY);
    WriteTestFile(DiaryFile({2024, 3, 1}), EXAMPLE_DAY);
    WriteTestFile(DiaryFile({2024, 2, 10}), QByteArray());
    CGoToDateDlg dialog(&Frame(), {2024, 2, 15});
    const QCalendarWidget& calendar = dialog.GetCalendar();
    QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 15));
    const auto bold = [&calendar](const QDate& date) {
        return calendar.dateTextFormat(date).fontWeight() == QFont::Bold;
    };
    QVERIFY(bold(QDate(2024, 2, 29)));
    QVERIFY(bold(QDate(2024, 3, 1)));   // shown on February's page too
    QVERIFY(!bold(QDate(2024, 2, 10))); // a file that is not a day has no entries
    QVERIFY(!bold(QDate(2024, 2, 28)));
    // Without a date this returns all dates that have a format of their own, so two means that no
    // date besides those two was marked.
    QCOMPARE(calendar.dateTextFormat().size(), 2);

    // Today is checked in a second dialog, which opens on the current month.
    CGoToDateDlg today(&Frame(), LocalToday());
    QVERIFY(today.GetCalendar().dateTextFormat(QDate::currentDate()).fontUnderline());
}

void TestDiaryCommands::StartWithTodayIsStoredInTheProfile() {
    Trigger(ID_FILE_NEW);
    // Off after ResetProfile, unlike the start without any profile, which turns it on.
    QVERIFY(!Action(ID_START_WITH_TODAY)->isChecked());
    Trigger(ID_START_WITH_TODAY);
    QVERIFY(Action(ID_START_WITH_TODAY)->isChecked());
    QVERIFY(ReadTestFile(TestPath(QStringLiteral("PLN.INI"))).contains("Start with Today=1"));

    // Starts the program again within the same process. The single window shows today, so the new
    // day opened above is gone.
    App().InitInstance({});
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QCOMPARE(ActiveDay().GetTitle(), LongDateText(LocalToday()));
    QVERIFY(Action(ID_START_WITH_TODAY)->isChecked());
    // Switched off again, the next start opens a new untitled day instead.
    Trigger(ID_START_WITH_TODAY);
    App().InitInstance({});
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("MW1"));
}

void TestDiaryCommands::CommandLineTakesDatesButAnExistingFileWins() {
    // The arguments open their windows in the order given, whether a word or an ISO date.
    App().InitInstance({QStringLiteral("yesterday"), QStringLiteral("2024-02-29")});
    QCOMPARE(Frame().GetDayWindows().size(), 2);
    QCOMPARE(Frame().GetDayWindows()[0]->GetTitle(), LongDateText(AddDays(LocalToday(), -1)));
    QCOMPARE(Frame().GetDayWindows()[1]->GetTitle(), LongDateText({2024, 2, 29}));

    // The test runs in its shell folder.
    WriteTestFile(TestPath(QStringLiteral("today")), EXAMPLE_DAY);
    App().InitInstance({QStringLiteral("today")});
    // The title is the file's name, not a long date, so the file was opened and not the diary day.
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("today"));
    // Otherwise the word would go on meaning this file in later starts.
    QFile::remove(TestPath(QStringLiteral("today")));
}

void TestDiaryCommands::FolderThatCannotBeMadeKeepsTheDayModified() {
    // Blocks the folder with a file as in the test of a failed move, but here the Save command
    // runs into it.
    const QString blocker = TestPath(QStringLiteral("diary-%1").arg(m_nFolder));
    WriteTestFile(blocker, "a file");
    Trigger(ID_DIARY_TODAY);
    EatExampleDay(ActiveDay());
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_SAVE);
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith(QStringLiteral("The diary folder ") + DiaryFolder() +
                                 QStringLiteral(" cannot be made: ")),
             qPrintable(shown[0]));
    QVERIFY(ActiveDay().isWindowModified());
    // The failed attempt must not replace or change what stands in the way.
    QCOMPARE(ReadTestFile(blocker), QByteArray("a file"));
    // Only clears up: closing brings the error and then the question. Their texts are taken
    // afterwards so that cleanup finds none.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_FILE_CLOSE);
    CMessageBox::TakeShownTexts();
}

void TestDiaryCommands::PrintedDiaryDayShowsItsDate() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString pdf = TestPath(QStringLiteral("diary.pdf"));
    // Printing goes to a file whose text can be read back, so no real printer is needed.
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    AnswerGoToDate(QDate(2026, 12, 24));
    Trigger(ID_DIARY_GO_TO_DATE);
    EatExampleDay(ActiveDay());
    // Has to be set before the print command, which waits in its dialog; the timer fires there and
    // accepts it.
    QTimer::singleShot(50, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    Trigger(ID_FILE_PRINT);
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Date: Thursday, 24 December 2026")), qPrintable(text));
    // A diary day is printed under its date in place of a file name.
    QVERIFY(!text.contains(QStringLiteral("File name")));
    // The day was changed but is saved automatically, so closing it asks nothing.
    Trigger(ID_FILE_CLOSE);
}

MEALWISE_SHELL_TEST_MAIN(TestDiaryCommands)
#include "TestDiaryCommands.moc"
