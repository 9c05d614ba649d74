// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <optional>

class QPainter;

// The drawing surface on a QPainter: the screen, a printer or a PDF. Every font variant derives
// from the one font it is given; the painter's own state is restored when the surface ends.
class CQtSurface : public CSurface {
public:
    CQtSurface(QPainter& painter, const QFont& font);
    ~CQtSurface() override;
    CQtSurface(const CQtSurface&) = delete;
    CQtSurface& operator=(const CQtSurface&) = delete;

    void FillRect(const CRect& rect, CColor color) override;
    void FrameRect(const CRect& rect, CColor color) override;
    void DrawLine(CPoint from, CPoint to, CColor color) override;

    void SelectFont(CFontVariant variant) override;
    CFontMetrics GetFontMetrics() override;
    void SetTextColor(CColor color) override;
    void SetTextBackground(std::optional<CColor> color) override;
    void DrawText(std::string_view text, const CRect& rect, unsigned format) override;
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override;

private:
    QPainter& m_painter;
    QFont m_baseFont;
    QColor m_textColor = Qt::black;
    std::optional<QColor> m_textBackground;
};

// Height is ascent plus descent, external leading is the font's leading.
CFontMetrics GetQtFontMetrics(const QFont& font);
QFont DeriveFont(const QFont& base, CFontVariant variant);
int ToQtTextFlags(unsigned format);
QColor ToQColor(CColor color);
QRect ToQRect(const CRect& rect);
