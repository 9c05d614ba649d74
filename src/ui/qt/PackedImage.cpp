// SPDX-License-Identifier: MIT
#include "ui/qt/PackedImage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Stores an image as a fixed header followed by its raw pixel rows, and reads it back without
// decoding. The writer converts to one of two 32-bit formats, and the reader accepts only those
// two. The tag, format and sizes must all agree before an image is built over the caller's bytes.
constexpr std::array<char, 4> TAG{'M', 'W', 'P', 'I'};

// Five four-byte fields make 20 bytes without padding, so the pixels after it keep the 32-bit
// alignment QImage needs if the buffer has it.
struct CPackedHeader {
    std::array<char, 4> tag = TAG;
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
    uint32_t nFormat = 0;
    uint32_t nBytesPerLine = 0;
};

} // namespace

bool WritePackedImage(QIODevice& out, const QImage& image) {
    const QImage shown = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const CPackedHeader header{
        TAG, static_cast<uint32_t>(shown.width()), static_cast<uint32_t>(shown.height()),
        static_cast<uint32_t>(shown.format()), static_cast<uint32_t>(shown.bytesPerLine())};
    const auto rows = static_cast<qint64>(shown.sizeInBytes());
    return out.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header &&
           out.write(reinterpret_cast<const char*>(shown.constBits()), rows) == rows;
}

QImage ReadPackedImage(QByteArrayView bytes) {
    CPackedHeader header;
    if (static_cast<size_t>(bytes.size()) < sizeof header)
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    // A 16 by 16 image has 64 bytes per line and 1024 bytes of rows, so exactly 1044 bytes with
    // the header; a shorter or longer buffer gives a null image.
    const auto rows = static_cast<qsizetype>(header.nBytesPerLine) * header.nHeight;
    const bool whole = header.tag == TAG &&
                       (header.nFormat == QImage::Format_ARGB32_Premultiplied ||
                        header.nFormat == QImage::Format_RGB32) &&
                       header.nBytesPerLine >= 4 * header.nWidth &&
                       bytes.size() - static_cast<qsizetype>(sizeof header) == rows;
    if (!whole)
        return {};
    return QImage(reinterpret_cast<const uchar*>(bytes.data()) + sizeof header,
                  static_cast<int>(header.nWidth), static_cast<int>(header.nHeight),
                  header.nBytesPerLine, static_cast<QImage::Format>(header.nFormat));
}
