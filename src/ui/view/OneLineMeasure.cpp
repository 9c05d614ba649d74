// SPDX-License-Identifier: MIT
#include "ui/view/OneLineMeasure.h"

#include <QFontMetrics>

namespace {

// Shaping may move glyphs apart by kerning: a text this close to the width is laid out in full.
constexpr double KERNING_ROOM_PIXELS = 2.0;
constexpr double KERNING_ROOM_SHARE = 0.05;
bool IsPrintableLatin1(char16_t code) {
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

} // namespace

COneLineMeasure::COneLineMeasure(const QFont& font, int textFlags)
    : m_nLineHeight(
          QFontMetrics(font).boundingRect(QRect(), textFlags, QStringLiteral("-")).height()),
      m_metrics(font), m_ownFont(QRawFont::fromFont(font)) {
    m_advances.fill(NOT_LOOKED_UP);
}

// A character the font lacks is drawn from another font, which may make the line taller; one it
// has is drawn from it, at its line height. The font's own table answers which, without a layout.
double COneLineMeasure::LookUp(char16_t code) const {
    m_advances[code] = IsPrintableLatin1(code) && m_ownFont.supportsCharacter(QChar{code})
                           ? m_metrics.horizontalAdvance(QChar{code})
                           : NOT_ONE_LINE;
    return m_advances[code];
}

double COneLineMeasure::Advances(QStringView text) const {
    double advances = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= m_advances.size())
            return -1;
        double advance = m_advances[code];
        if (advance < 0) {
            if (advance != NOT_LOOKED_UP || (advance = LookUp(code)) < 0)
                return -1;
        }
        advances += advance;
    }
    return advances;
}

std::optional<int> COneLineMeasure::OneLineHeight(QStringView prefix, QStringView text,
                                                  int width) const {
    const double prefixAdvances = Advances(prefix);
    const double textAdvances = Advances(text);
    if (prefixAdvances < 0 || textAdvances < 0)
        return std::nullopt;
    const double advances = prefixAdvances + textAdvances;
    const double room = KERNING_ROOM_PIXELS + KERNING_ROOM_SHARE * advances;
    if (advances + room > width)
        return std::nullopt;
    return m_nLineHeight;
}
