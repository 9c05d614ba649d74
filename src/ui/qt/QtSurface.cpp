// SPDX-License-Identifier: MIT
#include "ui/qt/QtSurface.h"

#include "ui/qt/QtStrings.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Heights in points or pixels, whichever the font was given in, scaled by num / den.
QFont ScaledFont(QFont font, int num, int den) {
    // A QFont carries its size in pixels or in points, and pixelSize() is -1 when points were
    // given, so the sign tells which to scale. Pixels are whole numbers and are cut down: 13 at
    // 4/5 gives 52 / 5 = 10. Points keep their fraction.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * num / den);
    else
        font.setPointSizeF(font.pointSizeF() * num / den);
    return font;
}

// Bresenham's line from `from` up to, not including, `to`.
std::vector<QPoint> LinePoints(CPoint from, CPoint to) {
    std::vector<QPoint> points;
    const int dx = std::abs(to.x - from.x);
    // Kept negative so that one error term, dx + dy, can be weighed against both axes.
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    // From (0,0) to (3,1) the error starts at 2 and the loop gives (0,0), (1,0) and (2,1),
    // stopping as it reaches (3,1). Equal ends give an empty list.
    while (x != to.x || y != to.y) {
        points.emplace_back(x, y);
        // Taken before either step, so both tests see the same error; when both hold, the step is
        // diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return points;
}

} // namespace

// Measures without a paint device, unlike CQtSurface::GetFontMetrics, so for a font in points the
// two can differ on a device of another resolution, such as a printer.
CFontMetrics GetQtFontMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.ascent() + metrics.descent(), metrics.leading(), metrics.averageCharWidth()};
}

QFont DeriveFont(const QFont& base, CFontVariant variant) {
    QFont font = base;
    // Changes a copy of the base font, so whatever the base already has, such as its family,
    // carries over into the variant.
    switch (variant) {
    case CFontVariant::Normal:
        break;
    case CFontVariant::Bold:
        font.setWeight(QFont::Bold);
        break;
    case CFontVariant::Heavy:
        font.setWeight(QFont::Black);
        break;
    case CFontVariant::SemiBold:
        font.setWeight(QFont::DemiBold);
        break;
    case CFontVariant::Italic:
        font.setItalic(true);
        break;
    case CFontVariant::Title:
        // A base of 10 points becomes 12.5 here, and 8 as a footnote.
        font = ScaledFont(font, 5, 4);
        font.setWeight(QFont::Black);
        break;
    case CFontVariant::Footnote:
        font = ScaledFont(font, 4, 5);
        font.setItalic(true);
        break;
    }
    return font;
}

int ToQtTextFlags(unsigned format) {
    int flags = 0;
    // Centre wins over right when both bits are set, and left is what remains when neither is.
    if (format & TEXT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & TEXT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical centring applies to single lines only, as on the platform this was designed for.
    if ((format & TEXT_VCENTER) && (format & TEXT_SINGLE_LINE))
        flags |= Qt::AlignVCenter;
    else
        flags |= Qt::AlignTop;
    // Single line wins over word wrap; MeasureText relies on the same precedence.
    if (format & TEXT_SINGLE_LINE)
        flags |= Qt::TextSingleLine;
    else if (format & TEXT_WORD_WRAP)
        flags |= Qt::TextWordWrap;
    // Unless the caller opts out, an ampersand is taken as a mnemonic mark: it is not drawn itself
    // and underlines the character after it.
    if (!(format & TEXT_NO_PREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QColor ToQColor(CColor color) {
    return QColor(color.r, color.g, color.b);
}

QRect ToQRect(const CRect& rect) {
    // Right and bottom of a CRect lie one past the last pixel, so it is passed as a size: left 10
    // and right 15 cover pixels 10 to 14, and QRect::right() then says 14.
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CQtSurface::CQtSurface(QPainter& painter, const QFont& font)
    : m_painter(painter), m_baseFont(font) {
    // Paired with the restore in the destructor. The painter is held by reference, so it must be
    // active now and outlive the surface, and any save made on it in between must be undone before
    // the surface ends.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setFont(m_baseFont);
}

CQtSurface::~CQtSurface() {
    m_painter.restore();
}

void CQtSurface::FillRect(const CRect& rect, CColor color) {
    if (rect.Width() > 0 && rect.Height() > 0)
        m_painter.fillRect(ToQRect(rect), ToQColor(color));
}

// Four fills rather than a stroked rectangle, so the outline lies exactly on the edge pixels
// whatever the pen and the painter's transform would make of a stroke.
void CQtSurface::FrameRect(const CRect& rect, CColor color) {
    // Without this check an empty rectangle would still get strips one pixel thick.
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QColor c = ToQColor(color);
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), 1), c);
    m_painter.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), c);
    m_painter.fillRect(QRect(rect.left, rect.top, 1, rect.Height()), c);
    m_painter.fillRect(QRect(rect.right - 1, rect.top, 1, rect.Height()), c);
}

void CQtSurface::DrawLine(CPoint from, CPoint to, CColor color) {
    // The end point is not part of a line, so a line of no length has no pixels.
    if (from == to)
        return;
    const QColor c = ToQColor(color);
    if (from.y == to.y) {
        // The start pixel is drawn and the end pixel is not, in either direction: from 2 to 6
        // fills 2 to 5, and from 6 to 2 gives left 3 and right 7, which fills 3 to 6.
        const int left = std::min(from.x, to.x + 1);
        const int right = std::max(from.x + 1, to.x);
        m_painter.fillRect(QRect(left, from.y, right - left, 1), c);
    } else if (from.x == to.x) {
        const int top = std::min(from.y, to.y + 1);
        const int bottom = std::max(from.y + 1, to.y);
        m_painter.fillRect(QRect(from.x, top, 1, bottom - top), c);
    } else {
        const std::vector<QPoint> points = LinePoints(from, to);
        // A pen of width 0 is cosmetic: one device pixel wide whatever the painter's transform.
        m_painter.setPen(QPen(c, 0));
        m_painter.drawPoints(points.data(), static_cast<int>(points.size()));
    }
}

void CQtSurface::SelectFont(CFontVariant variant) {
    // Derived from the base font and not from the painter's current one, so selecting Title twice
    // does not enlarge it twice.
    m_painter.setFont(DeriveFont(m_baseFont, variant));
}

CFontMetrics CQtSurface::GetFontMetrics() {
    // Measures the font last selected, at the resolution of the device painted on.
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    return {metrics.ascent() + metrics.descent(), metrics.leading(), metrics.averageCharWidth()};
}

void CQtSurface::SetTextColor(CColor color) {
    m_textColor = ToQColor(color);
}

void CQtSurface::SetTextBackground(std::optional<CColor> color) {
    if (color)
        m_textBackground = ToQColor(*color);
    else
        m_textBackground.reset();
}

void CQtSurface::DrawText(std::string_view text, const CRect& rect, unsigned format) {
    const QString qtext = FromUtf8(text);
    const QRect box = ToQRect(rect);
    // The same flags go to measuring and drawing, so the background falls where the text does.
    const int flags = ToQtTextFlags(format);
    // An opaque background covers the cells of the text, not the whole rectangle.
    if (m_textBackground)
        m_painter.fillRect(m_painter.boundingRect(box, flags, qtext) & box, *m_textBackground);
    // Keeps the clip and the pen of this text from reaching later drawing.
    m_painter.save();
    // Intersecting keeps a clip that is already set on the painter in force.
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.setPen(m_textColor);
    m_painter.drawText(box, flags, qtext);
    m_painter.restore();
}

CSize CQtSurface::MeasureText(std::string_view text, unsigned format, int wrapWidth) {
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    // The wrap width counts just when the text will really wrap; otherwise the width passed is 0.
    const bool wrap = (format & TEXT_WORD_WRAP) && !(format & TEXT_SINGLE_LINE);
    // A size does not depend on where the text stands, so vertical centring is masked out of the
    // flags.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, wrap ? wrapWidth : 0, 0),
                             ToQtTextFlags(format) & ~Qt::AlignVCenter, FromUtf8(text));
    return {bounds.width(), bounds.height()};
}
