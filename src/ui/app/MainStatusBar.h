// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// Four panes: the message pane, then the CAP, NUM and SCRL indicators, which are drawn dimmed
// while their key is off or its state unknown.
class CMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    enum Pane { PANE_MESSAGE, PANE_CAPS, PANE_NUM, PANE_SCROLL, PANE_COUNT };

    explicit CMainStatusBar(QWidget* parent = nullptr);

    QString GetPaneText(int pane) const;
    void SetPaneText(int pane, const QString& text);
    bool IsIndicatorLit(int pane) const;
    void SetIndicatorLit(int pane, bool lit);

    // "For Help, press F1".
    void ShowIdleMessage();

private:
    std::array<QLabel*, PANE_COUNT> m_panes{};
};
