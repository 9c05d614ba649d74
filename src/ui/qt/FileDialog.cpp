// SPDX-License-Identifier: MIT
#include "ui/qt/FileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// Asks for file names through Qt's dialogs, or hands out queued ones. Open and save share one
// first-in, first-out queue, so names must be queued in the order the calls come, whichever kind
// each is.
QStringList& NextNames() {
    static QStringList names;
    return names;
}

} // namespace

QString CFileDialog::GetOpenFileName(QWidget* parent, const QString& filter) {
    if (!NextNames().isEmpty())
        return NextNames().takeFirst();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString CFileDialog::GetSaveFileName(QWidget* parent, const QString& suggested, const QString& filter) {
    if (!NextNames().isEmpty())
        return NextNames().takeFirst();
    return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

void CFileDialog::SetNextFileName(const QString& name) {
    NextNames().append(name);
}
