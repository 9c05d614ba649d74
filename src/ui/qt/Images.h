#pragma once

#include <QPixmap>
#include <QString>

// Icons, tool bar images and button faces, all from the program's one resource: `name` is the
// path below resources/images, for example "toolbar/00.xpm" or "faces/142.xpm". Each image is
// decoded once; later loads share it.
QPixmap LoadImage(const QString& name);
