// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include <QFile>
#include <QMenuBar>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Gives shell tests the running program's frame, actions and menus, and makes special files for
// them to save to. App() casts the one application instance, so a CPlnApp must exist before
// Frame(), Action() or the menu bar functions are called. The special files and the profile lie in
// the test folder.
QString MakePipe(const QString& name) {
    const QString path = TestPath(name);
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the pipe %s", qPrintable(path));
    return path;
}

QString MakeDevice(const QString& name) {
    if (::geteuid() != 0)
        return QStringLiteral("/dev/null");
    const QString path = TestPath(name);
    QFile::remove(path);
    // Device 1, 3 is Linux's null device. mknod fails on an existing name, hence the removal
    // before it.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        qFatal("cannot make the device %s", qPrintable(path));
    return path;
}

mode_t FileTypeOf(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link gives S_IFLNK and not its target's type.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

void ResetProfile(const QByteArray& extra) {
    // `extra` lands after the last section, so keys without a header of their own join [NIP].
    WriteProfile(AnsweredProfile() + extra);
}

CPlnApp& App() {
    return *static_cast<CPlnApp*>(QCoreApplication::instance());
}

CMainFrame& Frame() {
    return *App().GetMainFrame();
}

QAction* Action(int command) {
    return Frame().GetActions().Get(command);
}

QStringList MenuItems(const QMenu* menu) {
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

QStringList MenuBarTitles() {
    QStringList titles;
    for (const QAction* action : Frame().menuBar()->actions())
        titles.append(action->text());
    return titles;
}

QMenu* MenuBarMenu(const QString& title) {
    for (QAction* action : Frame().menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

void DeleteClosedWindows() {
    // Deferred deletes wait for an event loop, which these tests do not run; a null receiver means
    // the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
