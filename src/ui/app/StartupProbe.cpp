// SPDX-License-Identifier: MIT
#include "ui/app/StartupProbe.h"

#include "ui/view/PlnView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// An event filter on the whole application waits for the first paint of a CPlnView and then quits
// through a zero timer; the filter returns false, so that paint is still delivered first.
void CStartupProbe::InstallIfRequested() {
    if (!qEnvironmentVariableIsSet("MEALWISE_QUIT_AFTER_FIRST_PAINT"))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new CStartupProbe);
}

bool CStartupProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!m_bQuitting && event->type() == QEvent::Paint && qobject_cast<CPlnView*>(watched)) {
        m_bQuitting = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
}
