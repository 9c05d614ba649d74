// SPDX-License-Identifier: MIT
#include "ui/app/HelpController.h"

#include "ui/app/HelpContext.h"
#include "ui/app/MainFrame.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

const QKeyCombination HELP_KEY(Qt::Key_F1);
const QKeyCombination CONTEXT_HELP_KEY(Qt::SHIFT | Qt::Key_F1);

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

const CMainFrame* OwningFrame(const QWidget& widget) {
    for (const QWidget* owner = &widget; owner; owner = owner->parentWidget()) {
        if (const auto* frame = qobject_cast<const CMainFrame*>(owner))
            return frame;
    }
    return nullptr;
}

// F1 outside the main frame's own window: in the help window the page about it, in an open menu
// the highlighted item's, else the page of the dialog or window in front.
QString PageForHelpKey(const QWidget& widget) {
    if (qobject_cast<const CHelpWindow*>(widget.window()))
        return HelpPageOfWidget(&widget);
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        const QAction* item = menu->activeAction();
        if (item && !item->menu() && !item->isSeparator())
            return HelpPageOfAction(*item);
    }
    return CurrentHelpPage(OwningFrame(widget));
}

} // namespace

CHelpController::CHelpController() {
    qApp->installEventFilter(this);
}

CHelpController::~CHelpController() {
    qApp->removeEventFilter(this);
    LeaveContextMode();
    delete m_pWindow;
}

CHelpWindow* CHelpController::GetWindow() const {
    return m_pWindow;
}

void CHelpController::ShowPage(const QString& page) {
    LeaveContextMode();
    if (!m_pWindow)
        m_pWindow = new CHelpWindow;
    FollowModalDialog();
    m_pWindow->ShowPage(page);
    m_pWindow->show();
    m_pWindow->raise();
    m_pWindow->activateWindow();
}

// A modal dialog blocks every window but its own children, so the help window becomes one of
// them while the dialog runs, and moves on to the dialog below, or to no owner, when it ends.
void CHelpController::FollowModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_pWindow || m_pWindow->parentWidget() == modal)
        return;
    MoveWindowTo(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        connect(dialog, &QDialog::finished, this, &CHelpController::FollowModalDialog,
                Qt::SingleShotConnection);
}

void CHelpController::MoveWindowTo(QWidget* owner) {
    const QRect geometry = m_pWindow->geometry();
    const bool visible = m_pWindow->isVisible();
    m_pWindow->setParent(owner, m_pWindow->windowFlags() | Qt::Window);
    m_pWindow->setGeometry(geometry);
    if (visible)
        m_pWindow->show();
}

void CHelpController::EnterContextMode() {
    if (m_bContextMode)
        return;
    m_bContextMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CHelpController::LeaveContextMode() {
    if (!m_bContextMode)
        return;
    m_bContextMode = false;
    QApplication::restoreOverrideCursor();
}

bool CHelpController::TakeCommandInContextMode(int command) {
    if (!m_bContextMode)
        return false;
    const QString page = FindHelpPage(HelpSubject::Command, command);
    ShowPage(page.isEmpty() ? HelpIndexPage() : page);
    return true;
}

bool CHelpController::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto& widget = *static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (OnHelpKey(widget, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_bContextMode && OnContextClick(widget, *static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (m_bSwallowRelease) {
            m_bSwallowRelease = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The main frame runs F1 and Shift+F1 as its own keys; every other window gets them here.
bool CHelpController::OnHelpKey(const QWidget& widget, const QKeyEvent& key) {
    if (m_bContextMode && key.key() == Qt::Key_Escape) {
        LeaveContextMode();
        return true;
    }
    if (qobject_cast<const CMainFrame*>(widget.window()))
        return false;
    if (key.keyCombination() == HELP_KEY) {
        const QString page = PageForHelpKey(widget);
        CloseMenus();
        ShowPage(page);
        return true;
    }
    if (key.keyCombination() == CONTEXT_HELP_KEY) {
        EnterContextMode();
        return true;
    }
    return false;
}

// A click on the menu bar still opens its menu, so that an item in it can be clicked next.
bool CHelpController::OnContextClick(QWidget& widget, const QMouseEvent& mouse) {
    if (qobject_cast<QMenuBar*>(&widget))
        return false;
    QString page;
    if (auto* menu = qobject_cast<QMenu*>(&widget)) {
        const QAction* action = menu->actionAt(mouse.position().toPoint());
        if (!action || action->menu())
            return false;
        if (action->isSeparator())
            return true;
        page = HelpPageOfAction(*action);
        CloseMenus();
    } else {
        page = HelpPageOfWidget(&widget, mouse.globalPosition().toPoint());
    }
    m_bSwallowRelease = true;
    ShowPage(page);
    return true;
}
