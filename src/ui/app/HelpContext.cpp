// SPDX-License-Identifier: MIT
#include "ui/app/HelpContext.h"

#include "ui/app/ChildFrame.h"
#include "ui/app/MainFrame.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/dialogs/TemplateDialog.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/trends/TrendsWindow.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewState.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Chooses a help page by climbing from a widget through its parents until one of them yields a
// page that is not empty. OwnPage judges a single widget, testing special types before general
// ones, and an empty answer means that the climb goes on. Menu items and buttons are looked up by
// the command number stored in their action. CurrentHelpPage has no pointer position to go by, so
// it starts from the active window, the modal dialog or the focus.
QString WindowPage(HelpWindowKind kind) {
    return FindHelpPage(HelpSubject::Window, kind);
}

// Dialogs of the system that the program opens for a task of its own.
std::optional<HelpWindowKind> SystemDialogKind(const QWidget& widget) {
    if (qobject_cast<const QColorDialog*>(&widget))
        return HELP_COLOR_CHOOSER;
    if (qobject_cast<const QFontDialog*>(&widget))
        return HELP_FONT_CHOOSER;
    if (qobject_cast<const QAbstractPrintDialog*>(&widget) ||
        qobject_cast<const QPageSetupDialog*>(&widget))
        return HELP_PRINT_DIALOG;
    if (qobject_cast<const QFileDialog*>(&widget))
        return HELP_FILE_DIALOG;
    return std::nullopt;
}

// An optional keeps "no number" apart from command 0: toInt returns 0 in both cases, and only ok
// tells them apart.
std::optional<int> CommandOf(const QAction& action) {
    bool ok = false;
    const int command = action.data().toInt(&ok);
    return ok ? std::optional<int>(command) : std::nullopt;
}

// Without a position or a computed layout the answer is false, so the caller falls back to the
// page of the whole day view. The right and bottom edges are outside: a panel from 10 to 20
// contains 19 but not 20.
bool IsInAnalysisPanel(const CPlnView& view, std::optional<QPoint> globalPos) {
    const std::optional<CViewLayout>& layout = ViewState().GetViewLayout();
    if (!globalPos || !layout)
        return false;
    const QPoint at = view.mapFromGlobal(*globalPos);
    const CRect& panel = layout->panel.panel;
    return at.x() >= panel.left && at.x() < panel.right && at.y() >= panel.top &&
           at.y() < panel.bottom;
}

// A control of the day view carries its control id.
std::optional<int> ViewControlId(const QWidget& widget) {
    // Only a direct child of the day view counts. For a widget nested inside a control, the climb
    // in HelpPageOfWidget reaches the control itself a step later.
    if (!qobject_cast<const CPlnView*>(widget.parentWidget()))
        return std::nullopt;
    bool ok = false;
    const int id = widget.property("controlId").toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// The page of one widget on the way up from the one pointed at, or nothing to look further up.
QString OwnPage(const QWidget& widget, std::optional<QPoint> globalPos) {
    if (const auto* dialog = qobject_cast<const CTemplateDialog*>(&widget))
        return FindHelpPage(HelpSubject::Dialog, dialog->GetDialogId());
    if (const std::optional<HelpWindowKind> kind = SystemDialogKind(widget))
        return WindowPage(*kind);
    if (qobject_cast<const CGoToDateDlg*>(&widget))
        return WindowPage(HELP_GO_TO_DATE);
    if (qobject_cast<const CTrendsWindow*>(&widget))
        return WindowPage(HELP_TRENDS_WINDOW);
    // The control is tested here, before the climb can reach its parent, the day view, whose page
    // is more general.
    if (const std::optional<int> control = ViewControlId(widget))
        return FindHelpPage(HelpSubject::ViewControl, *control);
    if (const auto* view = qobject_cast<const CPlnView*>(&widget))
        return WindowPage(IsInAnalysisPanel(*view, globalPos) ? HELP_ANALYSIS_PANEL
                                                              : HELP_DAY_VIEW);
    if (qobject_cast<const CChildFrame*>(&widget))
        return WindowPage(HELP_DAY_VIEW);
    if (const auto* button = qobject_cast<const QToolButton*>(&widget)) {
        // A button without an action or a command number gets no page here, so the climb goes on
        // to the tool bar that holds it.
        if (const QAction* action = button->defaultAction(); action && CommandOf(*action))
            return HelpPageOfAction(*action);
    }
    if (qobject_cast<const QToolBar*>(&widget))
        return WindowPage(HELP_TOOL_BAR);
    if (qobject_cast<const QStatusBar*>(&widget))
        return WindowPage(HELP_STATUS_BAR);
    if (qobject_cast<const CMainFrame*>(&widget))
        return WindowPage(HELP_MAIN_WINDOW);
    // A property that was not set converts to an empty string, which sends the caller on to the
    // parent.
    return widget.property(HELP_PAGE_PROPERTY).toString();
}

} // namespace

QString HelpPageOfWidget(const QWidget* widget, std::optional<QPoint> globalPos) {
    // This must come before the climb: the help window can be a child of a modal dialog, and
    // climbing out of it would give that dialog's page.
    if (widget && qobject_cast<const CHelpWindow*>(widget->window()))
        return WindowPage(HELP_HELP_WINDOW);
    // parentWidget also leads from a dialog to the window that owns it, so a dialog without a page
    // gets its owner's. A null widget skips the loop and gives the index.
    for (; widget; widget = widget->parentWidget()) {
        const QString page = OwnPage(*widget, globalPos);
        if (!page.isEmpty())
            return page;
    }
    return HelpIndexPage();
}

// Items without a command number, such as the window list, belong to the main window.
QString HelpPageOfAction(const QAction& action) {
    const std::optional<int> command = CommandOf(action);
    const QString page = command ? FindHelpPage(HelpSubject::Command, *command) : QString();
    return page.isEmpty() ? WindowPage(HELP_MAIN_WINDOW) : page;
}

QString CurrentHelpPage(const CMainFrame* frame) {
    // This is tested before the modal dialog, because a dialog that owns the help window is still
    // the active modal widget while the user reads help.
    if (qobject_cast<const CHelpWindow*>(QApplication::activeWindow()))
        return WindowPage(HELP_HELP_WINDOW);
    if (const QWidget* modal = QApplication::activeModalWidget())
        return HelpPageOfWidget(modal);
    // A window of the frame's that names its page shares the frame's keys, F1 among them.
    if (const QWidget* active = QApplication::activeWindow();
        active && active->property(HELP_PAGE_PROPERTY).isValid()) {
        const QWidget* focus = QApplication::focusWidget();
        // Starting at the focused widget lets a part with its own page win over the window. A
        // focus outside the active window is not used.
        return HelpPageOfWidget(focus && focus->window() == active ? focus : active);
    }
    return WindowPage(frame && frame->GetActiveDayWindow() ? HELP_DAY_VIEW : HELP_MAIN_WINDOW);
}
