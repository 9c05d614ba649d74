#pragma once

#include <QPixmap>
#include <QString>

// Icons, tool bar images and button faces, all from the program's one resource: `name` is the
// path below resources/images, for example "toolbar/00.xpm" or "faces/142.xpm".
QPixmap LoadImage(const QString& name);
// Where LoadImage finds it, for Qt classes that load an image themselves when they need it.
QString ImagePath(const QString& name);
