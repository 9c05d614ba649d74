#include "ui/view/OneLineMeasure.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace {

// Shaping may move glyphs apart by kerning: a text this close to the width is laid out in full.
constexpr double KERNING_ROOM_PIXELS = 2.0;
constexpr double KERNING_ROOM_SHARE = 0.05;
// Wide enough for every printable Latin-1 character side by side on one line.
constexpr int WIDE = 100000;

int TextHeight(const QFont& font, int textFlags, const QString& text) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, WIDE, 0), textFlags, text).height();
}

bool IsPrintableLatin1(char16_t code) {
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

} // namespace

// A character another font draws for this one may make the line taller. When all of them side by
// side stay at the line height, none does; otherwise each is measured alone.
COneLineMeasure::COneLineMeasure(const QFont& font, int textFlags)
    : m_nLineHeight(TextHeight(font, textFlags, QStringLiteral("-"))) {
    QString printable;
    for (char16_t code = 0; code < m_characters.size(); ++code) {
        if (IsPrintableLatin1(code))
            printable.append(QChar{code});
    }
    const bool allAtLineHeight = TextHeight(font, textFlags, printable) == m_nLineHeight;
    const QFontMetricsF metrics(font);
    for (const QChar c : printable) {
        CCharacter& character = m_characters[c.unicode()];
        character.bOneLine =
            allAtLineHeight || TextHeight(font, textFlags, QString(c)) == m_nLineHeight;
        character.fAdvance = metrics.horizontalAdvance(c);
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
