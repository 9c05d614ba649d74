// SPDX-License-Identifier: MIT
#include "ui/qt/Icons.h"

#include "ui/qt/Images.h"

// Gathers the three pixmaps LoadImage returns into one icon; QIcon ignores null ones.
QIcon LoadIcon(const QString& name) {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(LoadImage(QStringLiteral("icons/%1-%2.xpm").arg(name).arg(size)));
    return icon;
}
