// SPDX-License-Identifier: MIT
#include "ui/qt/Images.h"

#include "ui/qt/PackedImage.h"

#include <QPixmapCache>
#include <QResource>

// The resource holds each image decoded at build time (tools/PackImage.cpp) under ":/pixels/",
// stored uncompressed, so loading one copies its pixels and parses nothing.
QPixmap LoadImage(const QString& name) {
    const QString path = QStringLiteral(":/pixels/") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QByteArrayView bytes(resource.data(), resource.size());
        pixmap = QPixmap::fromImage(ReadPackedImage(bytes));
    }
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}
