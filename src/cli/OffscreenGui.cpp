// SPDX-License-Identifier: MIT
#include "cli/OffscreenGui.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

QtMessageHandler g_qtMessages = nullptr;

// A missing runtime folder or a substituted font is Qt's business, not the user's.
void KeepSeriousQtMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        g_qtMessages(type, context, message);
}

// Qt keeps references to argc and argv for the life of the application, so they are globals rather
// than locals of the constructor.
int g_argc = 1;
char g_name[] = "mealwise-cli";
char* g_argv[] = {g_name, nullptr};

} // namespace

COffscreenGui::COffscreenGui() {
    // The final 0 keeps a value that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_qtMessages = qInstallMessageHandler(KeepSeriousQtMessages);
    m_pApplication = std::make_unique<QGuiApplication>(g_argc, g_argv);
}

COffscreenGui::~COffscreenGui() {
    // The application goes first, so messages from its shutdown are still filtered.
    m_pApplication.reset();
    qInstallMessageHandler(g_qtMessages);
}
