// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Tells when the maximised main frame's size has settled, so that the day view's layout is
// computed from the client area a person will see. Under a window manager the frame's title bar
// and maximised size arrive after it is shown: the first resize of the watched area after that
// settles it, and at the latest SETTLE_TIMEOUT_MS after the frame was shown. Without a window
// manager nothing changes after showing, so it is settled at once.
class CSettledGeometry : public QObject {
    Q_OBJECT

public:
    static constexpr int SETTLE_TIMEOUT_MS = 500;

    explicit CSettledGeometry(QWidget& area);

    // Right after the frame was shown; until then, and without a window manager, it counts as
    // settled.
    void Start(bool windowManager);
    bool IsSettled() const { return m_bSettled; }

signals:
    // Once, from the event loop, after every widget has taken its settled size.
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Settle();

    QWidget& m_area;
    QTimer m_timeout;
    bool m_bSettled = true;
    bool m_bWaiting = false;
};
