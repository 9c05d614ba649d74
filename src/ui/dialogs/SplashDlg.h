// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

#include <QPointer>
#include <QTimer>

// The start-up splash: the enlarged icon, the program's name and notice and six lines about it,
// in a frame without a caption over the main frame. It is modeless; the first key or mouse
// button press anywhere in the program, which still does what it does, or the first idle moment
// SHOW_MS after it appeared removes it and repaints the frame.
class CSplashDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 129;
    static constexpr int SHOW_MS = 2500;

    explicit CSplashDlg(QWidget* frame);
    ~CSplashDlg() override;

    // Shows the splash at its template place over the frame's client area. It deletes itself
    // when it is removed.
    void ShowOverFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Remove();

    QPointer<QWidget> m_pFrame;
    QTimer m_idleTimer;
    bool m_bShown = false;
};
