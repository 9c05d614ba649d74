#include "ui/qt/Icons.h"

#include "ui/qt/Images.h"

// Given with its size, each image is decoded only when a window shows that size.
QIcon LoadIcon(const QString& name) {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(ImagePath(QStringLiteral("icons/%1-%2.xpm").arg(name).arg(size)),
                     QSize(size, size));
    return icon;
}
