// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

// Icons, tool bar images and button faces, all from the program's one resource: `name` is the
// path of the image's source below resources/images, for example "toolbar/00.xpm" or
// "faces/142.xpm". The resource holds its pixels decoded at build time; each image is made a
// pixmap once, and later loads share it.
QPixmap LoadImage(const QString& name);
