// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"
#include "support/ExampleDay.h"

#include "core/FileLock.h"
#include "core/Food.h"
#include "core/PlnDoc.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/RecentFileList.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/PlnView.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Looked up on each call, as closing and reopening replaces the window. A day must be open, so
// this must not be called after a close that succeeded.
CChildFrame& ActiveDay() {
    return *Frame().GetActiveDayWindow();
}

// Makes a file that exists but may not be written. The content goes in first, since afterwards the
// permissions stand in the way of writing it.
QString ReadOnlyFile(const QString& name) {
    const QString path = TestPath(name);
    WriteTestFile(path, QByteArray(12, '\0'));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

} // namespace

// Saves and closes days through the frame's commands. Dialogs do not wait for a user: a test sets
// the next file name and the next answers before it triggers a command, then takes the texts of
// the messages that were shown and compares them. The files are read back from disk, so the
// window's own state and the stored bytes are checked apart.
class TestChildFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void SavedDayReadsBackTheSame();
    void CancelledSaveAsChangesNothing();
    void FailedSaveKeepsTheDayModified_data();
    void FailedSaveKeepsTheDayModified();
    void CloseAsksToSaveAModifiedDay_data();
    void CloseAsksToSaveAModifiedDay();
    void OutsideChangeIsOverwrittenOnlyOnTheUsersWord();
    void NonFileIsNotSavedOver_data();
    void NonFileIsNotSavedOver();
    void UnsafeFolderIsWrittenInPlaceOnlyOnTheUsersWord();
    void DayHeldByAnotherWriterIsBusy();
};

void TestChildFrame::init() {
    ResetProfile();
    App().InitInstance({});
}

// Runs after each test and data row. Taking the texts also empties their list, so a test that
// expects a message takes it itself, and whatever is left over here is a message nobody expected,
// which fails the test.
void TestChildFrame::cleanup() {
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

void TestChildFrame::SavedDayReadsBackTheSame() {
    EatExampleDay(ActiveDay());
    QVERIFY(ActiveDay().isWindowModified());
    // "[*]" is Qt's placeholder for the unsaved mark in a window title. The raw title keeps it
    // whether or not the day is modified.
    QCOMPARE(ActiveDay().windowTitle(), QStringLiteral("MW1[*]"));
    // The maximised day has no title bar of its own: the frame's shows the unsaved changes.
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - MW1*"));

    // The default extension is added to a name given without one.
    CFileDialog::SetNextFileName(TestPath(QStringLiteral("saved")));
    // The day has no path yet, so this save asks for a name and gets the one set above.
    Trigger(ID_FILE_SAVE);
    const QString path = TestPath(QStringLiteral("saved.mw4"));
    QCOMPARE(ReadTestFile(path), EXAMPLE_DAY);
    QVERIFY(!ActiveDay().isWindowModified());
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("saved.mw4"));
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - saved.mw4"));
    QCOMPARE(App().GetRecentFiles().GetAt(0), path.toStdString());

    // A second save goes to the same file without asking for a name.
    ActiveDay().GetDocument().GetMeal(5).Add(CFood{7, 50});
    // The meal is changed directly in the document, without the view, so the modified flag is set
    // by hand.
    ActiveDay().GetDocument().SetModifiedFlag();
    Trigger(ID_FILE_SAVE);
    // A copy of the meals, since the document they come from goes away with the window closed
    // next.
    const std::array<CMeal, MEAL_COUNT> saved = ActiveDay().GetDocument().GetMeals();

    Trigger(ID_FILE_CLOSE);
    // Destroys the closed window before the file is opened again, so the day compared below can
    // only come from the file.
    DeleteClosedWindows();
    QVERIFY(Frame().GetDayWindows().isEmpty());
    // Opens the first entry of the recent files, which was checked above to be the path just
    // saved.
    Trigger(ID_FILE_MRU_FIRST);
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("saved.mw4"));
    QVERIFY(ActiveDay().GetDocument().GetMeals() == saved);
}

void TestChildFrame::CancelledSaveAsChangesNothing() {
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(QString());
    Trigger(ID_FILE_SAVE_AS);
    // The flag, the title and the path are checked one by one, as a completed save changes all
    // three.
    QVERIFY(ActiveDay().isWindowModified());
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("MW1"));
    QVERIFY(ActiveDay().GetPathName().isEmpty());
}

// Qt Test calls a data function once, before init runs for its first row. The read-only file made
// here therefore has to outlast the profile reset in init.
void TestChildFrame::FailedSaveKeepsTheDayModified_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString readOnly = ReadOnlyFile(QStringLiteral("read-only.mw4"));
    QTest::newRow("read-only file")
        << readOnly << readOnly + QStringLiteral(", it is read-only or opened by someone else.");
    const QString noFolder = TestPath(QStringLiteral("no such folder/day.mw4"));
    QTest::newRow("missing folder")
        << noFolder
        << QStringLiteral("An unexpected error occurred while writing ") + noFolder + u'.';
}

void TestChildFrame::FailedSaveKeepsTheDayModified() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(target);
    // Answers the error message that the failed save brings up.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_SAVE_AS);
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.size(), 1);
    // Only the end of the message is compared, so anything that stands before the path is left
    // open.
    QVERIFY2(shown.first().endsWith(message), qPrintable(shown.first()));
    QVERIFY(ActiveDay().isWindowModified());
    QCOMPARE(ActiveDay().GetTitle(), QStringLiteral("MW1"));
    QVERIFY(ActiveDay().GetPathName().isEmpty());
    // A path enters the recent files after a save that worked, not when the name is chosen.
    QCOMPARE(App().GetRecentFiles().GetCount(), 0);
}

// An answer of 0 means that no question is due, and an empty saveAs that no file name is asked
// for. The saved column speaks of kept.mw4 only, so it is false in the last row, where the save
// goes to a read-only file.
void TestChildFrame::CloseAsksToSaveAModifiedDay_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("saveFails");

    const QString kept = TestPath(QStringLiteral("kept.mw4"));
    QTest::newRow("unmodified") << false << 0 << QString() << true << false << false;
    QTest::newRow("yes") << true << int(QMessageBox::Yes) << kept << true << true << false;
    QTest::newRow("no") << true << int(QMessageBox::No) << QString() << true << false << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << QString() << false << false
                            << false;
    QTest::newRow("yes, save fails")
        << true << int(QMessageBox::Yes) << ReadOnlyFile(QStringLiteral("locked.mw4")) << false
        << false << true;
}

void TestChildFrame::CloseAsksToSaveAModifiedDay() {
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QFETCH(bool, saveFails);
    // The "yes" row leaves this file behind, and the rows after it expect it to be missing.
    QFile::remove(TestPath(QStringLiteral("kept.mw4")));
    if (modified)
        EatExampleDay(ActiveDay());
    if (answer != 0)
        CMessageBox::SetNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    if (!saveAs.isEmpty())
        CFileDialog::SetNextFileName(saveAs);
    // Answers are used up in the order they are set. This one must come after the answer to the
    // save question, because the error message appears only once Yes has led to the failed save.
    if (saveFails)
        CMessageBox::SetNextAnswer(QMessageBox::Ok);

    Trigger(ID_FILE_CLOSE);
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.isEmpty(), !modified);
    if (modified)
        QCOMPARE(shown.first(), QStringLiteral("Save Changes to MW1?"));
    // No message for an unmodified day, one for a modified day, and two when the save fails: the
    // question and then the error.
    QCOMPARE(shown.size(), modified ? (saveFails ? 2 : 1) : 0);
    QCOMPARE(Frame().GetDayWindows().isEmpty(), closed);
    QCOMPARE(QFile::exists(TestPath(QStringLiteral("kept.mw4"))), saved);
    // Asked only when the day stayed open, as there is no active day otherwise. Neither Cancel nor
    // a failed save may clear the flag.
    if (!closed)
        QVERIFY(ActiveDay().isWindowModified());
    // The menu bar has six menus while a day is open and three without one, so it shows whether
    // the frame noticed the close.
    QCOMPARE(MenuBarTitles().size(), closed ? 3 : 6);
}

void TestChildFrame::OutsideChangeIsOverwrittenOnlyOnTheUsersWord() {
    const QString path = TestPath(QStringLiteral("shared.mw4"));
    // A file left by an earlier run could bring up a question of its own at the first save.
    QFile::remove(path);
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_SAVE);
    // Written behind the window's back, with bytes that differ from the saved day, so the file
    // shows later whose content it holds.
    const QByteArray outside = QByteArray::fromHex("0200ffff00000000000000000000");
    WriteTestFile(path, outside);

    ActiveDay().GetDocument().GetMeal(5).Add(CFood{7, 50});
    ActiveDay().GetDocument().SetModifiedFlag();
    const QString question =
        path +
        QStringLiteral(" was changed by another program. Overwrite it with this window's day?");
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_FILE_SAVE);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    // After No the other program's bytes are still in the file and the day still counts as
    // unsaved, so neither side loses anything.
    QCOMPARE(ReadTestFile(path), outside);
    QVERIFY(ActiveDay().GetDocument().IsModified());

    // The same question is expected again: answering No does not make the window accept the
    // outside change as known.
    CMessageBox::SetNextAnswer(QMessageBox::Yes);
    Trigger(ID_FILE_SAVE);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    QVERIFY(ReadTestFile(path) != outside);
    QVERIFY(!ActiveDay().GetDocument().IsModified());

    // Saved by this window since: no question.
    ActiveDay().GetDocument().SetModifiedFlag();
    Trigger(ID_FILE_SAVE);
    // No answer was set for this save. A question would leave its text behind, and cleanup would
    // fail on it.
    QVERIFY(!ActiveDay().GetDocument().IsModified());
}

void TestChildFrame::NonFileIsNotSavedOver_data() {
    QTest::addColumn<bool>("device");
    QTest::newRow("pipe") << false;
    QTest::newRow("device") << true;
}

void TestChildFrame::NonFileIsNotSavedOver() {
    QFETCH(bool, device);
    const QString target =
        device ? MakeDevice(QStringLiteral("device.mw4")) : MakePipe(QStringLiteral("pipe.mw4"));
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(target);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_SAVE_AS);
    QCOMPARE(
        CMessageBox::TakeShownTexts(),
        QStringList{target + QStringLiteral(" is not a regular file; nothing was written to it.")});
    // The target was not written, so the day must not pass for saved.
    QVERIFY(ActiveDay().isWindowModified());
    // The pipe or device must still be one afterwards. A save that puts a new file in place of the
    // old one would turn it into a regular file.
    QCOMPARE(FileTypeOf(target), device ? mode_t{S_IFCHR} : mode_t{S_IFIFO});
    // The target is removed only when it lies in the test folder, since a device path may point
    // elsewhere in the system.
    if (target.startsWith(TestFolderPath()))
        QFile::remove(target);
}

// Root adds files to any folder, so under root the case runs again in this program as an
// ordinary user.
void TestChildFrame::UnsafeFolderIsWrittenInPlaceOnlyOnTheUsersWord() {
    // The second run has another user id, so it does not enter this branch again and goes on to
    // the test itself.
    if (geteuid() == 0) {
        QProcess asUser;
        asUser.setProcessChannelMode(QProcess::MergedChannels);
        // Switches to user and group 65534 without further groups and starts this program with the
        // current function's name, so that only this test runs. XDG_RUNTIME_DIR is removed from
        // the environment because that folder belongs to the user who started the first run.
        asUser.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral("env"), QStringLiteral("-u"),
                      QStringLiteral("XDG_RUNTIME_DIR"), QCoreApplication::applicationFilePath(),
                      QString::fromLatin1(QTest::currentTestFunction())});
        // Also false when setpriv could not be started, not only after 60 seconds.
        QVERIFY(asUser.waitForFinished(60000));
        const QByteArray output = asUser.readAll();
        QVERIFY2(asUser.exitStatus() == QProcess::NormalExit && asUser.exitCode() == 0,
                 output.constData());
        // The exit code alone is not enough, because a skipped test ends with 0 as well. The text
        // contains the beginning of this function's name, so renaming the function means changing
        // it here.
        QVERIFY2(output.contains("PASS   : TestChildFrame::UnsafeFolder"), output.constData());
        return;
    }
    const QString folder = TestPath(QStringLiteral("closed"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/day.mw4");
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_SAVE);
    // Without write permission on the folder no new file can be made beside the day, while the
    // day's file itself can still be written. The first save had to come before this, as it
    // creates the file.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    ActiveDay().GetDocument().GetMeal(5).Add(CFood{7, 50});
    ActiveDay().GetDocument().SetModifiedFlag();
    const QByteArray before = ReadTestFile(path);
    const QString question = QStringLiteral("The folder of ") + path +
                             QStringLiteral(" does not allow a safe save. Write over the file "
                                            "directly? If the program is stopped while writing, "
                                            "the day can be damaged.");
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_FILE_SAVE);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    QCOMPARE(ReadTestFile(path), before);
    QVERIFY(ActiveDay().GetDocument().IsModified());
    CMessageBox::SetNextAnswer(QMessageBox::Yes);
    Trigger(ID_FILE_SAVE);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{question});
    // The folder is made writable again before the last checks, since a failing QVERIFY leaves the
    // function at once and would leave behind a folder whose files cannot be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ReadTestFile(path) != before);
    QVERIFY(!ActiveDay().GetDocument().IsModified());
}

// Save waits for the other writer's lock as long as the lock wait and then gives up.
void TestChildFrame::DayHeldByAnotherWriterIsBusy() {
    // Keeps the wait for the lock to 100 milliseconds, so the test is quick.
    qputenv("MEALWISE_LOCK_WAIT_MS", "100");
    // Takes the setting back on each way out, also when a failing check returns early, so later
    // tests get the normal wait.
    const auto restoreWait = qScopeGuard([] { qunsetenv("MEALWISE_LOCK_WAIT_MS"); });
    const QString path = TestPath(QStringLiteral("held.mw4"));
    QFile::remove(path);
    EatExampleDay(ActiveDay());
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_SAVE);
    const QByteArray saved = ReadTestFile(path);
    ActiveDay().GetDocument().GetMeal(5).Add(CFood{7, 50});
    ActiveDay().GetDocument().SetModifiedFlag();

    // A lock object in this same process plays the other program. It is taken after the first
    // save, which would otherwise find the file busy.
    CFileLock otherWriter;
    QVERIFY(otherWriter.Acquire(QFile::encodeName(path).toStdString()).Ok());
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_SAVE);
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{path + QStringLiteral(" is busy: another program is saving it. Try "
                                               "again in a moment.")});
    QCOMPARE(ReadTestFile(path), saved);
    QVERIFY(ActiveDay().GetDocument().IsModified());

    otherWriter.Release();
    // No answer is set, since no message is due: once the lock is free the same save goes through,
    // and the day kept its changes while it was refused.
    Trigger(ID_FILE_SAVE);
    QVERIFY(ReadTestFile(path) != saved);
    QVERIFY(!ActiveDay().GetDocument().IsModified());
}

MEALWISE_SHELL_TEST_MAIN(TestChildFrame)
#include "TestChildFrame.moc"
