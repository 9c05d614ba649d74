// SPDX-License-Identifier: MIT
#include "ui/app/SettledGeometry.h"

#include <QEvent>
#include <QWidget>

CSettledGeometry::CSettledGeometry(QWidget& area) : QObject(&area), m_area(area) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(SETTLE_TIMEOUT_MS);
    connect(&m_timeout, &QTimer::timeout, this, &CSettledGeometry::Settle);
}

void CSettledGeometry::Start(bool windowManager) {
    if (!windowManager || m_bWaiting)
        return;
    m_bSettled = false;
    m_bWaiting = true;
    m_area.installEventFilter(this);
    m_timeout.start();
}

bool CSettledGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_area && event->type() == QEvent::Resize)
        Settle();
    return QObject::eventFilter(watched, event);
}

// The maximised day windows follow the area in the same round of events; they are read once
// that round is over.
void CSettledGeometry::Settle() {
    if (!m_bWaiting)
        return;
    m_bWaiting = false;
    m_timeout.stop();
    m_area.removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        m_bSettled = true;
        emit settled();
    });
}
