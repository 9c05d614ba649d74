// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

// A window icon from the images "icons/<name>-16.xpm", "-32" and "-48", each size where it fits.
QIcon LoadIcon(const QString& name);
