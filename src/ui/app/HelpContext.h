// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class CMainFrame;
class QAction;
class QWidget;

// The page for what the user points at in context help mode: the control, dialog or window
// `widget` belongs to. Inside a day view `globalPos` tells the analysis panel from the rest.
QString HelpPageOfWidget(const QWidget* widget, std::optional<QPoint> globalPos = std::nullopt);

// The page for a menu item or tool bar button.
QString HelpPageOfAction(const QAction& action);

// The page for F1: the help window's own while it is active, else the active modal dialog's,
// else that of the focused part of an active window that names its page, else the active day's,
// else the main window's.
QString CurrentHelpPage(const CMainFrame* frame);
