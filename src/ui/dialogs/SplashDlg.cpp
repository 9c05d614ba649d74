// SPDX-License-Identifier: MIT
#include "ui/dialogs/SplashDlg.h"

#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/IconButton.h"
#include "ui/qt/QtStrings.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

bool IsRemovingPress(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    // A key that a shortcut takes reaches no widget as a key press, only as this.
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

} // namespace

// The texts start at 57 units rather than 53, clear of the enlarged icon's shadow, and the
// splash is 3 units wider than its template to keep their full width.
CSplashDlg::CSplashDlg(QWidget* frame)
    : CTemplateDialog(IDD, QString(), QSize(240, 92), frame), m_pFrame(frame) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    auto* icon = new CIconButton(this);
    icon->setObjectName(QStringLiteral("iconButton"));
    icon->move(FromUnits(QPoint(6, 6)));
    AddText(LoadString(IDS_ABOUT_PRODUCT), QRect(57, 6, 164, 8), Qt::AlignLeft,
            QStringLiteral("productText"));
    AddText(LoadString(IDS_ABOUT_COPYRIGHT), QRect(57, 14, 164, 8), Qt::AlignLeft,
            QStringLiteral("copyrightText"));
    auto* line = Place(new QFrame, QRect(57, 30, 183, 1), QString());
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QPalette black = line->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(black);
    for (int i = 0; i < SPLASH_NOTICE_LINES; ++i)
        AddText(LoadString(IDS_SPLASH_NOTICE + i), QRect(57, 36 + 8 * i, 182, 8), Qt::AlignLeft,
                QStringLiteral("noticeText%1").arg(i + 1));

    // Timers fire only when the event loop has nothing more urgent to do: an idle moment.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(SHOW_MS);
    connect(&m_idleTimer, &QTimer::timeout, this, &CSplashDlg::Remove);
}

CSplashDlg::~CSplashDlg() {
    qApp->removeEventFilter(this);
}

void CSplashDlg::ShowOverFrame() {
    if (m_pFrame)
        move(m_pFrame->mapToGlobal(FromUnits(QPoint(80, 40))));
    show();
    m_bShown = true;
    qApp->installEventFilter(this);
    m_idleTimer.start();
}

bool CSplashDlg::eventFilter(QObject* watched, QEvent* event) {
    if (m_bShown && IsRemovingPress(*event))
        Remove();
    return QObject::eventFilter(watched, event);
}

void CSplashDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// The press that removes the splash may be on its way to the splash itself, so the window only
// hides now and is deleted once that event is done.
void CSplashDlg::Remove() {
    if (!m_bShown)
        return;
    m_bShown = false;
    qApp->removeEventFilter(this);
    m_idleTimer.stop();
    hide();
    if (m_pFrame)
        m_pFrame->repaint();
    deleteLater();
}
