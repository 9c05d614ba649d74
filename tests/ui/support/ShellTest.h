// SPDX-License-Identifier: MIT
#pragma once

#include "support/TestFolder.h"

#include "ui/app/CommandActions.h"
#include "ui/app/MainFrame.h"
#include "ui/app/PlnApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <sys/stat.h>

// The shell's Qt tests run the program objects as main() does, without the event loop, in the
// test folder with a profile in which the first-use dialogs are already answered and the
// personal food list of that folder.

// Targets that are not files, to save to: a named pipe, and a null device made in the test
// folder where root may make one, else the system's own, which an ordinary user cannot replace.
QString MakePipe(const QString& name);
QString MakeDevice(const QString& name);
// The file type of what the path names itself, such as S_IFIFO; 0 when nothing is there.
mode_t FileTypeOf(const QString& path);

// The profile as a test starts it: first-use answers and nothing else.
void ResetProfile(const QByteArray& extra = QByteArray());

CPlnApp& App();
CMainFrame& Frame();
QAction* Action(int command);

// What a person sees of a menu: each visible item as its text, a tab and the key it shows, or
// "-" for a separator.
QStringList MenuItems(const QMenu* menu);
QStringList MenuBarTitles();
QMenu* MenuBarMenu(const QString& title);

// Runs the command as its menu item or key does.
inline void Trigger(int command) {
    QAction* action = Action(command);
    QVERIFY2(action && action->isEnabled(), qPrintable(QString::number(command)));
    action->trigger();
}

// Closed day windows are deleted later; the frame already no longer counts them.
void DeleteClosedWindows();

#define MEALWISE_SHELL_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        PrepareTestFolder(AnsweredProfile());                                                      \
        CPlnApp app(argc, argv);                                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
