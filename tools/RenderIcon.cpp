// SPDX-License-Identifier: MIT
// Renders an icon into a PNG of the size asked for: the hand-drawn pixels of an image in a
// format Qt reads (XPM) when it has that size, else the scalable drawing (SVG) at that size.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: mealwise-render-icon SOURCE SIZE OUT.png\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLatin1(argv[2]).toInt();
    QImage image;
    if (source.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "mealwise-render-icon: cannot read %s\n", argv[1]);
            return 1;
        }
        image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    } else if (!image.load(source) || image.size() != QSize(size, size)) {
        std::fprintf(stderr, "mealwise-render-icon: %s is not a %d pixel image\n", argv[1], size);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "mealwise-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
