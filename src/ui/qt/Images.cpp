#include "ui/qt/Images.h"

QString ImagePath(const QString& name) {
    return QStringLiteral(":/images/") + name;
}

QPixmap LoadImage(const QString& name) {
    return QPixmap(ImagePath(name));
}
