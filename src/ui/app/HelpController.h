// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class CHelpWindow;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Help for the whole program: the one help window, F1 and Shift+F1 inside dialogs (the main
// frame has them as keys of its own), and the context help mode, in which the next click on a
// control, menu item or tool bar button, or the next command, opens the page about it.
class CHelpController : public QObject {
    Q_OBJECT

public:
    CHelpController();
    ~CHelpController() override;

    // Opens the help window at `page` (see CHelpWindow::ShowPage) and brings it forward; while a
    // modal dialog is open the window belongs to it, so that it can be read and used.
    void ShowPage(const QString& page);

    void EnterContextMode();
    bool IsInContextMode() const { return m_bContextMode; }
    // In context help mode a command shows its page instead of running, and the mode ends:
    // true when that happened.
    bool TakeCommandInContextMode(int command);

    // Null until help is first shown.
    CHelpWindow* GetWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnHelpKey(const QWidget& widget, const QKeyEvent& key);
    bool OnContextClick(QWidget& widget, const QMouseEvent& mouse);
    void LeaveContextMode();
    void FollowModalDialog();
    void MoveWindowTo(QWidget* owner);

    QPointer<CHelpWindow> m_pWindow;
    bool m_bContextMode = false;
    // The release of the click that context help took.
    bool m_bSwallowRelease = false;
};
