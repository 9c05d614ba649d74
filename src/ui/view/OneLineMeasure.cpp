#include "ui/view/OneLineMeasure.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>

namespace {

// Shaping may move glyphs apart by kerning: a text this close to the width is laid out in full.
constexpr double KERNING_ROOM_PIXELS = 2.0;
constexpr double KERNING_ROOM_SHARE = 0.05;
bool IsPrintableLatin1(char16_t code) {
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

} // namespace

// A character the font lacks is drawn from another font, which may make the line taller; one it
// has is drawn from it, at its line height. The font's own table answers which, without a layout.
// The advances are all looked up here, once per font, so that a first fill of names with
// characters the lists have not shown yet does not load their glyphs one by one.
COneLineMeasure::COneLineMeasure(const QFont& font, int textFlags)
    : m_nLineHeight(
          QFontMetrics(font).boundingRect(QRect(), textFlags, QStringLiteral("-")).height()) {
    const QRawFont own = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    for (char16_t code = 0; code < m_characters.size(); ++code) {
        if (IsPrintableLatin1(code) && own.supportsCharacter(QChar{code}))
            m_characters[code] = {true, metrics.horizontalAdvance(QChar{code})};
    }
}

double COneLineMeasure::Advances(QStringView text) const {
    double advances = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= m_characters.size() || !m_characters[code].bOneLine)
            return -1;
        advances += m_characters[code].fAdvance;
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
