// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"
#include "support/ExampleDay.h"

#include "core/Food.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/RecentFileList.h"
#include "ui/dialogs/SplashDlg.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/MessageBox.h"

#include <QMdiArea>

#include <unistd.h>

namespace {

// Writes the example day unless other bytes are given, which is how the tests get damaged files.
QString DayFile(const QString& name, const QByteArray& bytes = EXAMPLE_DAY) {
    const QString path = TestPath(name);
    WriteTestFile(path, bytes);
    return path;
}

// Titles come in the order of the frame's window list, and the tests rely on that order matching
// the order of opening.
QStringList Titles() {
    QStringList titles;
    for (const CChildFrame* child : Frame().GetDayWindows())
        titles.append(child->GetTitle());
    return titles;
}

// An empty title means that no day is open, so a test can compare without checking for null.
QString ActiveTitle() {
    const CChildFrame* child = Frame().GetActiveDayWindow();
    return child ? child->GetTitle() : QString();
}

// Reads the file from the disk, so a check on it shows that a setting was written and not just
// remembered.
QString ProfileText() {
    return QString::fromUtf8(ReadTestFile(TestPath(QStringLiteral("PLN.INI"))));
}

} // namespace

class TestPlnApp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void StartsWithOneNewDayInAMaximisedFrame();
    void CommandLineOpensItsFiles_data();
    void CommandLineOpensItsFiles();
    void SplashOnlyWhenStartedWithoutFiles_data();
    void SplashOnlyWhenStartedWithoutFiles();
    void FirstKeyRemovesTheSplashAndStillActs();
    void NewDaysAreNumberedOnceEach();
    void OpenShowsTheFilesDay();
    void UnreadableFileOpensNoWindow_data();
    void UnreadableFileOpensNoWindow();
    void HandedOverDeviceOrPipeIsRefusedUnread();
    void OpenFileComesForwardInsteadOfOpeningTwice();
    void RecentFilesKeepTheLastFourInTheProfile();
    void RecentFileThatNoLongerOpensLeavesTheList();
    void ExitAsksOnceAboutSeveralModifiedDays();
    void PersonalFoodsOfTheStartFolderAreReadUntilTheyAreInTheirPlace();
};

void TestPlnApp::init() {
    ResetProfile();
    // Throws away texts left by an earlier test, so that each one starts with an empty record.
    CMessageBox::TakeShownTexts();
}

void TestPlnApp::cleanup() {
    // Every test has to take the message texts it expects. One that nobody took makes the test
    // fail, so an unexpected box cannot go by unnoticed. Taking them also keeps them from the next
    // test.
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

void TestPlnApp::StartsWithOneNewDayInAMaximisedFrame() {
    App().InitInstance({});
    QCOMPARE(Titles(), QStringList{QStringLiteral("MW1")});
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - MW1"));
    // The state is a set of flags, so only the maximised bit is tested.
    QVERIFY(Frame().windowState() & Qt::WindowMaximized);
    QVERIFY(Frame().GetActiveDayWindow()->isMaximized());
    QVERIFY(!Frame().GetActiveDayWindow()->isWindowModified());
}

void TestPlnApp::CommandLineOpensItsFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("messages");

    // The files are made once, when the table is built, and the rows use them afterwards.
    const QString first = DayFile(QStringLiteral("first.mw4"));
    const QString second = DayFile(QStringLiteral("second.mw4"));
    const QString missing = TestPath(QStringLiteral("missing.mw4"));
    // The shell's own form, started to be handed a file afterwards.
    QTest::newRow("-e") << QStringList{QStringLiteral("-e")} << QStringList() << QStringList();
    // The case of the letter does not matter.
    QTest::newRow("-E") << QStringList{QStringLiteral("-E")} << QStringList() << QStringList();
    // Only the whole argument is the shell's form.
    QTest::newRow("file named -e") << QStringList{DayFile(QStringLiteral("-e.mw4"))}
                                   << QStringList{QStringLiteral("-e.mw4")} << QStringList();
    QTest::newRow("two files") << QStringList{first, second}
                               << QStringList{QStringLiteral("first.mw4"),
                                              QStringLiteral("second.mw4")}
                               << QStringList();
    // A file that cannot be found is reported, and the ones after it are still opened.
    QTest::newRow("missing file") << QStringList{missing, first}
                                  << QStringList{QStringLiteral("first.mw4")}
                                  << QStringList{missing + QStringLiteral(" was not found.")};
}

void TestPlnApp::CommandLineOpensItsFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, messages);
    // One answer is needed for each message box expected, and it has to be ready before the start
    // that shows them.
    for (qsizetype i = 0; i < messages.size(); ++i)
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
    App().InitInstance(arguments);
    QCOMPARE(Titles(), titles);
    QCOMPARE(CMessageBox::TakeShownTexts(), messages);
    // The frame names the active day, which is the last one opened. Without a day only the
    // program's name is left.
    const QString expected = titles.isEmpty()
                                 ? QStringLiteral("Mealwise Calorie Counter")
                                 : QStringLiteral("Mealwise Calorie Counter - ") + titles.last();
    QCOMPARE(Frame().windowTitle(), expected);
}

void TestPlnApp::SplashOnlyWhenStartedWithoutFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing") << QStringList() << true;
    QTest::newRow("-e") << QStringList{QStringLiteral("-e")} << false;
    QTest::newRow("a file") << QStringList{DayFile(QStringLiteral("splash.mw4"))} << false;
}

void TestPlnApp::SplashOnlyWhenStartedWithoutFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    App().InitInstance(arguments);
    const CSplashDlg* splash = App().GetSplash();
    // There may be no splash at all or a hidden one, and both count as not shown.
    QCOMPARE(splash && splash->isVisible(), shown);
    // As a child of the frame the splash belongs to the main window and is not a top window of its
    // own.
    if (shown)
        QCOMPARE(splash->parentWidget(), &Frame());
}

// The splash must not keep the keyboard: the key that removes it belongs to the frame.
void TestPlnApp::FirstKeyRemovesTheSplashAndStillActs() {
    App().InitInstance({});
    QVERIFY(App().GetSplash() && App().GetSplash()->isVisible());
    // The frame has to be active before the key is sent, which also shows that the splash has not
    // kept the activation.
    QTRY_COMPARE(QApplication::activeWindow(), &Frame());
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    // The splash may be gone or only hidden by now. Either is accepted.
    QVERIFY(!App().GetSplash() || !App().GetSplash()->isVisible());
    // The second day proves that the key was not used up in removing the splash.
    QCOMPARE(Titles(), (QStringList{QStringLiteral("MW1"), QStringLiteral("MW2")}));
}

void TestPlnApp::NewDaysAreNumberedOnceEach() {
    App().InitInstance({});
    Trigger(ID_FILE_NEW);
    QCOMPARE(Titles(), (QStringList{QStringLiteral("MW1"), QStringLiteral("MW2")}));
    QCOMPARE(ActiveTitle(), QStringLiteral("MW2"));
    Trigger(ID_FILE_CLOSE);
    // Removes the closed window for good, so only MW1 exists when the next day is made.
    DeleteClosedWindows();
    Trigger(ID_FILE_NEW);
    // The number of the closed MW2 is not given out again. Counting the open windows would have
    // led to MW2 a second time.
    QCOMPARE(Titles(), (QStringList{QStringLiteral("MW1"), QStringLiteral("MW3")}));
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter - MW3"));
}

void TestPlnApp::OpenShowsTheFilesDay() {
    const QString path = DayFile(QStringLiteral("example.mw4"));
    // Started without a day, so the only window can be the one of the opened file.
    App().InitInstance({QStringLiteral("-e")});
    // The file dialog is answered in advance, because the command does not return until it has a
    // name.
    CFileDialog::SetNextFileName(path);
    Trigger(ID_FILE_OPEN);

    const CChildFrame* child = Frame().GetActiveDayWindow();
    QVERIFY(child);
    QCOMPARE(child->GetTitle(), QStringLiteral("example.mw4"));
    QCOMPARE(child->GetPathName(), path);
    // Loading a day must not count as a change, or closing it would ask to save.
    QVERIFY(!child->isWindowModified());
    const CPlnDoc& doc = child->GetDocument();
    // The three entries are counted over all the meals, and the checks below look into the first
    // and the third.
    QCOMPARE(doc.GetEntryCount(), 3);
    QCOMPARE(doc.GetMeal(0).GetAt(1).m_nFood, 46);
    // An amount of 0 g is kept as it was read, not dropped or replaced.
    QCOMPARE(doc.GetMeal(2).GetAt(0).m_nGrams, 0);
    // The full menu bar has six menus, against three without a day.
    QCOMPARE(MenuBarTitles().size(), 6);
}

void TestPlnApp::UnreadableFileOpensNoWindow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a day") << QByteArray("Hello, world! This is no day file.");
    // The first 20 bytes end inside an entry, so the reading starts well and fails later.
    QTest::newRow("cut off in an entry") << EXAMPLE_DAY.left(20);
    QByteArray otherClass = EXAMPLE_DAY;
    // Changing one byte makes this another class. The assignment above gave a separate copy, so
    // the shared example stays as it was.
    otherClass[8] = 'X';
    QTest::newRow("other class") << otherClass;
}

void TestPlnApp::UnreadableFileOpensNoWindow() {
    QFETCH(QByteArray, bytes);
    const QString path = DayFile(QStringLiteral("bad.mw4"), bytes);
    // The start opens MW1, so the test can show that the failed file neither adds a window nor
    // takes the place of an open day.
    App().InitInstance({});
    CFileDialog::SetNextFileName(path);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_OPEN);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{QStringLiteral("Unexpected file format.")});
    QCOMPARE(Titles(), QStringList{QStringLiteral("MW1")});
    // A file enters the recent list only if it could be opened.
    QCOMPARE(App().GetRecentFiles().GetCount(), 0);
}

// Neither is read (a pipe would wait for a writer, a device never ends) nor given a window
// that could save over it.
void TestPlnApp::HandedOverDeviceOrPipeIsRefusedUnread() {
    const QString pipe = MakePipe(QStringLiteral("handed-pipe.mw4"));
    const QString device = MakeDevice(QStringLiteral("handed-device.mw4"));
    App().InitInstance({QStringLiteral("-e")});
    // One pipe and two devices, one of them the system's own, all go through the path that a later
    // start uses to hand over files.
    for (const QString& target : {pipe, QStringLiteral("/dev/zero"), device}) {
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        App().OpenHandedOverFiles({target});
        QCOMPARE(CMessageBox::TakeShownTexts(),
                 QStringList{QStringLiteral("Unexpected file format.")});
    }
    QCOMPARE(Titles(), QStringList());
    // The two are still a pipe and a device afterwards, so neither was replaced by an ordinary
    // file.
    QCOMPARE(FileTypeOf(pipe), mode_t{S_IFIFO});
    QCOMPARE(FileTypeOf(device), mode_t{S_IFCHR});
}

// The same file by any path that names it: another spelling, a symbolic link, a hard link; by
// Open and by a later start's hand-over alike.
void TestPlnApp::OpenFileComesForwardInsteadOfOpeningTwice() {
    const QString first = DayFile(QStringLiteral("first.mw4"));
    const QString second = DayFile(QStringLiteral("second.mw4"));
    const QString symbolic = TestPath(QStringLiteral("symbolic.mw4"));
    const QString hard = TestPath(QStringLiteral("hard.mw4"));
    // Making a link fails if the name exists, so links left by an earlier run have to go first.
    QFile::remove(symbolic);
    QFile::remove(hard);
    // QFile::link makes a symbolic link here. The hard link needs the system call, which returns 0
    // on success.
    QVERIFY(QFile::link(first, symbolic));
    QCOMPARE(::link(QFile::encodeName(second).constData(), QFile::encodeName(hard).constData()), 0);
    App().InitInstance({first, second});
    QCOMPARE(ActiveTitle(), QStringLiteral("second.mw4"));

    // Each step asks for the day that is not active, so a command that did nothing would fail the
    // next check. This path differs from the first as text but names the same file.
    CFileDialog::SetNextFileName(TestPath(QStringLiteral("./first.mw4")));
    Trigger(ID_FILE_OPEN);
    QCOMPARE(ActiveTitle(), QStringLiteral("first.mw4"));
    CFileDialog::SetNextFileName(hard);
    Trigger(ID_FILE_OPEN);
    QCOMPARE(ActiveTitle(), QStringLiteral("second.mw4"));
    App().OpenHandedOverFiles({symbolic});
    QCOMPARE(ActiveTitle(), QStringLiteral("first.mw4"));
    App().OpenHandedOverFiles({hard});
    QCOMPARE(ActiveTitle(), QStringLiteral("second.mw4"));
    // Four requests and still two windows, so every one found the day already open.
    QCOMPARE(Titles().size(), 2);

    // A copy is another file, though its bytes are the same.
    const QString copy = DayFile(QStringLiteral("copy.mw4"));
    App().OpenHandedOverFiles({copy});
    QCOMPARE(Titles().size(), 3);
    QCOMPARE(ActiveTitle(), QStringLiteral("copy.mw4"));
}

void TestPlnApp::RecentFilesKeepTheLastFourInTheProfile() {
    QStringList paths;
    // Five files for a list of four, so the oldest, day1, has to fall out.
    for (int i = 1; i <= 5; ++i)
        paths.append(DayFile(QStringLiteral("day%1.mw4").arg(i)));
    App().InitInstance(paths);
    QMenu* file = MenuBarMenu(QStringLiteral("&File"));
    // With a day open, 14 items of the File menu, separators included, come before the recent
    // files. The menu is read anew at each call.
    const auto recentItems = [file] { return MenuItems(file).mid(14, 4); };
    // The menu names the files; the status tip has the whole path.
    QCOMPARE(recentItems(), (QStringList{QStringLiteral("&1 day5.mw4"), QStringLiteral("&2 day4.mw4"),
                                         QStringLiteral("&3 day3.mw4"), QStringLiteral("&4 day2.mw4")}));
    QCOMPARE(Action(ID_FILE_MRU_FIRST)->statusTip(), paths[4]);
    // The newest comes first: File1 is paths[4], day5, and File4 is paths[1], day2.
    for (int i = 0; i < 4; ++i)
        QVERIFY(ProfileText().contains(QStringLiteral("File%1=%2\n").arg(i + 1).arg(paths[4 - i])));

    // Opening a listed file, here the one already open, moves it to the top.
    Trigger(ID_FILE_MRU_FIRST + 2);
    QCOMPARE(ActiveTitle(), QStringLiteral("day3.mw4"));
    QVERIFY(ProfileText().contains(QStringLiteral("File1=") + paths[2]));
    QVERIFY(ProfileText().contains(QStringLiteral("File2=") + paths[4]));

    // The next start reads the list back.
    App().InitInstance({QStringLiteral("-e")});
    file = MenuBarMenu(QStringLiteral("&File"));
    // Without a day the menu lacks Close, Save, Save As and Print, so the recent files begin at 10
    // and not at 14.
    QCOMPARE(MenuItems(file).mid(10, 4),
             (QStringList{QStringLiteral("&1 day3.mw4"), QStringLiteral("&2 day5.mw4"),
                          QStringLiteral("&3 day4.mw4"), QStringLiteral("&4 day2.mw4")}));
}

void TestPlnApp::RecentFileThatNoLongerOpensLeavesTheList() {
    const QString path = DayFile(QStringLiteral("gone.mw4"));
    App().InitInstance({path});
    // The day has to be closed first, because a file that is still open would simply come forward.
    Trigger(ID_FILE_CLOSE);
    QVERIFY(QFile::remove(path));
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    Trigger(ID_FILE_MRU_FIRST);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{path + QStringLiteral(" was not found.")});
    QCOMPARE(App().GetRecentFiles().GetCount(), 0);
    // With the list empty, the entry goes back to its placeholder text and is disabled.
    QCOMPARE(Action(ID_FILE_MRU_FIRST)->text(), QStringLiteral("Recent File"));
    QVERIFY(!Action(ID_FILE_MRU_FIRST)->isEnabled());
    QVERIFY(!ProfileText().contains(path));
}

// One changed day gets its own question; several get one, listing them, whose Save All saves
// each and keeps the program open when one of them is not saved.
void TestPlnApp::ExitAsksOnceAboutSeveralModifiedDays() {
    App().InitInstance({});
    Trigger(ID_FILE_NEW);
    Trigger(ID_FILE_NEW);
    // The document is changed directly and not through the view, so the modified flag has to be
    // set by hand.
    for (CChildFrame* child : Frame().GetDayWindows()) {
        child->GetDocument().GetMeal(0).Add(CFood());
        child->GetDocument().SetModifiedFlag();
    }

    CMessageBox::SetNextAnswer(QMessageBox::Cancel);
    Trigger(ID_APP_EXIT);
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Save changes to these days?\n\nMW1\nMW2\nMW3")});
    // Cancel closes nothing, not even some of the days.
    QCOMPARE(Titles().size(), 3);

    // Save All: the second Save As is cancelled, so the first day is saved and all stay open.
    const QString first = TestPath(QStringLiteral("first.mw4"));
    CFileDialog::SetNextFileName(first);
    // Names are used up in order: the first Save As gets first.mw4, and the empty name cancels the
    // second.
    CFileDialog::SetNextFileName(QString());
    CMessageBox::SetNextAnswer(QMessageBox::SaveAll);
    Trigger(ID_APP_EXIT);
    // This question is the same as before, so its text is only taken away to keep cleanup() from
    // failing.
    CMessageBox::TakeShownTexts();
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(Frame().isVisible());
    // The first day now bears the name of its file, which shows that a save made before the cancel
    // is not undone.
    QCOMPARE(Titles(), (QStringList{QStringLiteral("first.mw4"), QStringLiteral("MW2"),
                                    QStringLiteral("MW3")}));

    // Two left: Discard All closes everything.
    CMessageBox::SetNextAnswer(QMessageBox::NoToAll);
    Trigger(ID_APP_EXIT);
    // The saved day is no longer modified, so the question lists only the other two.
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Save changes to these days?\n\nMW2\nMW3")});
    QVERIFY(!Frame().isVisible());
    QVERIFY(Titles().isEmpty());

    // A fresh start after the exit. Numbering begins again at MW1, and with one changed day the
    // question names it instead of giving a list.
    App().InitInstance({});
    Frame().GetActiveDayWindow()->GetDocument().SetModifiedFlag();
    CMessageBox::SetNextAnswer(QMessageBox::No);
    Trigger(ID_APP_EXIT);
    QCOMPARE(CMessageBox::TakeShownTexts(), QStringList{QStringLiteral("Save Changes to MW1?")});
    QVERIFY(!Frame().isVisible());
}

// Without MEALWISE_FOODS the list belongs in the data home; one left in the start folder is read
// for the run, and the status bar says where it belongs.
void TestPlnApp::PersonalFoodsOfTheStartFolderAreReadUntilTheyAreInTheirPlace() {
    // Both variables are kept before they are changed, as they belong to the whole process and
    // later code would see the test's values.
    const QByteArray named = qgetenv("MEALWISE_FOODS");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("MEALWISE_FOODS");
    // Moves the data home into the test folder, so that no real personal list is read.
    qputenv("XDG_DATA_HOME", QFile::encodeName(TestPath(QStringLiteral("data"))));
    const QString here = TestPath(QStringLiteral("userfood.txt"));
    const QString place = TestPath(QStringLiteral("data/mealwise/userfood.txt"));
    // One food here and two in the other file: the count alone tells which list was read.
    WriteTestFile(here, "\"Stew\",250,90,3,12,2,4\n");

    App().InitInstance({});
    QCOMPARE(PersonalFoods().GetCount(), 1);
    QCOMPARE(Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_MESSAGE),
             QStringLiteral("The personal food list was read from %1 this time; move it to %2.")
                 .arg(here, place));

    // The folder is made only now, so the first start had nothing to find in the proper place.
    QVERIFY(QDir().mkpath(TestPath(QStringLiteral("data/mealwise"))));
    WriteTestFile(place, "\"Soup\",250,90,3,12,2,4\n\"Broth\",250,90,3,12,2,4\n");
    App().InitInstance({});
    // The file in the start folder still exists, but the one in the data home is preferred, and
    // the message about moving it is gone.
    QCOMPARE(PersonalFoods().GetCount(), 2);
    QVERIFY(!Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_MESSAGE).contains(here));

    QFile::remove(here);
    qputenv("MEALWISE_FOODS", named);
    // An unset variable is read as empty. Putting back an empty value would leave it defined, so
    // it is removed instead.
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    // The list is shared within the program, so it is closed to keep these foods out of what
    // follows.
    PersonalFoods().Close();
}

MEALWISE_SHELL_TEST_MAIN(TestPlnApp)
#include "TestPlnApp.moc"
