// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// For start-up measurements: with MEALWISE_QUIT_AFTER_FIRST_PAINT set in the environment the
// program ends as soon as its first day window has been painted.
class CStartupProbe : public QObject {
    Q_OBJECT

public:
    // Installs the probe on the application when the variable is set; otherwise does nothing.
    static void InstallIfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bQuitting = false;
};
