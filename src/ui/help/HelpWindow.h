// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

class QAction;
class QTextBrowser;
class QUrl;

// The program's help: one window that shows the pages of the help resource, with Back, Forward
// and Index, and follows the links between the pages.
class CHelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // `page` is a file of the help resource, optionally followed by "#" and an anchor.
    void ShowPage(const QString& page);
    // The page shown, in the same form.
    QString GetPage() const;

    static QUrl PageUrl(const QString& page);

private:
    void CreateToolBar();
    void PlaceOnScreen();
    void UpdateTitle();

    QTextBrowser* m_pBrowser;
    QAction* m_pBackAction = nullptr;
    QAction* m_pForwardAction = nullptr;
    bool m_bPlaced = false;
};
