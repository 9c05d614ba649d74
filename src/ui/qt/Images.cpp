#include "ui/qt/Images.h"

#include <QImageReader>
#include <QPixmapCache>

// The images are all XPM, which Qt reads itself. Named so and without guessing, the reader
// asks none of the image format plugins: guessing loads and asks every one of them (SVG, JPEG,
// GIF, ICO and their libraries), a millisecond and 400 KiB at the program's first image.
QPixmap LoadImage(const QString& name) {
    const QString path = QStringLiteral(":/images/") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}
