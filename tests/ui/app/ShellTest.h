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
