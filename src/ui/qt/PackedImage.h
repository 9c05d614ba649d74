// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

// An image's pixels in the form the program's pixmaps keep them: premultiplied ARGB when it has
// transparent pixels, RGB otherwise, so that showing it converts nothing. Written at build time
// and read by the same build, so the header's numbers are native.
bool WritePackedImage(QIODevice& out, const QImage& image);
// The image over `bytes`, which must outlive it; a null image when they are no packed image.
QImage ReadPackedImage(QByteArrayView bytes);
