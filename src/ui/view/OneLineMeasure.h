#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Finds cheaply the height of a word-wrapped text that surely fits on one line, without shaping
// it: the sum of its characters' own advances, with room for what kerning may add, lies within
// the width, and every character is a printable Latin-1 character the font itself has, so that it
// is drawn at the font's own line height. Any other text is left to a full layout.
class COneLineMeasure {
public:
    COneLineMeasure(const QFont& font, int textFlags);

    // The height that `prefix` followed by `text` takes wrapped at `width`, if the two surely
    // fit on one line.
    std::optional<int> OneLineHeight(QStringView prefix, QStringView text, int width) const;

private:
    struct CCharacter {
        bool bOneLine = false; // printable and in the font itself
        double fAdvance = 0;
    };
    // The sum of the advances, or -1 when a character is not one this measure can vouch for.
    double Advances(QStringView text) const;

    int m_nLineHeight;
    std::array<CCharacter, 256> m_characters{};
};
