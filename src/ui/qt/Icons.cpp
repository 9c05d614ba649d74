#include "ui/qt/Icons.h"

#include "ui/qt/Images.h"

QIcon LoadIcon(const QString& name) {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        const QPixmap image = LoadImage(QStringLiteral("icons/%1-%2.xpm").arg(name).arg(size));
        if (!image.isNull())
            icon.addPixmap(image);
    }
    return icon;
}
