// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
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
    // A character's advance, or one of these.
    static constexpr double NOT_LOOKED_UP = -2;
    static constexpr double NOT_ONE_LINE = -1; // not printable, or not in the font itself
    // The sum of the advances, or -1 when a character is not one this measure can vouch for.
    double Advances(QStringView text) const;
    double LookUp(char16_t code) const;

    int m_nLineHeight;
    QFontMetricsF m_metrics;
    QRawFont m_ownFont;
    // Looked up at a character's first use: a list shows few of the 256, and each lookup loads
    // the glyph's metrics.
    mutable std::array<double, 256> m_advances;
};
