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
      m_metrics(font), m_ownFont(QRawFont::fromFont(font)) {}

// A character the font lacks is drawn from another font, which may make the line taller; one it
// has is drawn from it, at its line height. The font's own table answers which, without a layout.
const COneLineMeasure::CCharacter& COneLineMeasure::Character(char16_t code) const {
    CCharacter& character = m_characters[code];
    if (character.known == EKnown::NotYet) {
        character.known = EKnown::Other;
        if (IsPrintableLatin1(code) && m_ownFont.supportsCharacter(QChar{code}))
            character = {EKnown::OneLine, m_metrics.horizontalAdvance(QChar{code})};
    }
    return character;
}

double COneLineMeasure::Advances(QStringView text) const {
    double advances = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= m_characters.size() || Character(code).known != EKnown::OneLine)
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
