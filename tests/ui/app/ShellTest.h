#pragma once

#include "ui/app/CommandActions.h"
#include "ui/app/MainFrame.h"
#include "ui/app/PlnApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The shell's Qt tests run the program objects as main() does, without the event loop, in a
// folder of their own with a profile in which the first-use dialogs are already answered and
// the personal food list of that folder.

inline QTemporaryDir& ShellTestFolder() {
    static QTemporaryDir folder;
    return folder;
}

inline QString ShellTestPath(const QString& name) {
    return ShellTestFolder().filePath(name);
}

inline const QByteArray& AnsweredProfile() {
    static const QByteArray profile("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                                    "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\n"
                                    "T1=2200\nT2=80\nT3=300\nT4=70\n");
    return profile;
}

inline void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Targets that are not files, to save to: a named pipe, and a null device made in the test
// folder where root may make one, else the system's own, which an ordinary user cannot replace.
inline QString MakePipe(const QString& name) {
    const QString path = ShellTestPath(name);
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the pipe %s", qPrintable(path));
    return path;
}

inline QString MakeDevice(const QString& name) {
    if (::geteuid() != 0)
        return QStringLiteral("/dev/null");
    const QString path = ShellTestPath(name);
    QFile::remove(path);
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        qFatal("cannot make the device %s", qPrintable(path));
    return path;
}

// The file type of what the path names itself, such as S_IFIFO; 0 when nothing is there.
inline mode_t FileTypeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// The profile as a test starts it: first-use answers and nothing else.
inline void ResetProfile(const QByteArray& extra = QByteArray()) {
    WriteTestFile(ShellTestPath(QStringLiteral("PLN.INI")), AnsweredProfile() + extra);
}

// Before the application object exists: the profile path is fixed at its first use.
inline void PrepareShellTestEnvironment() {
    if (!ShellTestFolder().isValid())
        qFatal("no temporary folder");
    setenv("MEALWISE_PROFILE", qPrintable(ShellTestPath(QStringLiteral("PLN.INI"))), 1);
    setenv("MEALWISE_FOODS", qPrintable(ShellTestPath(QStringLiteral("userfood.txt"))), 1);
    ResetProfile();
    QDir::setCurrent(ShellTestFolder().path());
}

inline CPlnApp& App() {
    return *static_cast<CPlnApp*>(QCoreApplication::instance());
}

inline CMainFrame& Frame() {
    return *App().GetMainFrame();
}

inline QAction* Action(int command) {
    return Frame().GetActions().Get(command);
}

// What a person sees of a menu: each visible item as its text, a tab and the key it shows, or
// "-" for a separator.
inline QStringList MenuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            items.append(QStringLiteral("-"));
            continue;
        }
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        items.append(key.isEmpty() ? action->text() : action->text() + u'\t' + key);
    }
    return items;
}

inline QStringList MenuBarTitles() {
    QStringList titles;
    for (const QAction* action : Frame().menuBar()->actions())
        titles.append(action->text());
    return titles;
}

inline QMenu* MenuBarMenu(const QString& title) {
    for (QAction* action : Frame().menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Runs the command as its menu item or key does.
inline void Trigger(int command) {
    QAction* action = Action(command);
    QVERIFY2(action && action->isEnabled(), qPrintable(QString::number(command)));
    action->trigger();
}

// Closed day windows are deleted later; the frame already no longer counts them.
inline void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#define MEALWISE_SHELL_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        PrepareShellTestEnvironment();                                                             \
        CPlnApp app(argc, argv);                                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
