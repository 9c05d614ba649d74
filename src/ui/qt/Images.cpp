#include "ui/qt/Images.h"

QPixmap LoadImage(const QString& name) {
    return QPixmap(QStringLiteral(":/images/") + name);
}
