// SPDX-License-Identifier: MIT
// Decodes one of the program's images at build time and writes its pixels as the program shows
// them, so that start-up copies pixels instead of parsing XPM text. A slip in the XPM fails the
// build here. The packed form is this build's own: a header of native 32-bit numbers (width,
// height, QImage format, bytes per line) after a tag, then the rows.
#include "ui/qt/PackedImage.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: mealwise-pack-image SOURCE.xpm OUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "xpm");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "mealwise-pack-image: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || !WritePackedImage(out, image)) {
        std::fprintf(stderr, "mealwise-pack-image: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
