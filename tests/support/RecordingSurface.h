// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A surface that draws nothing and remembers every call, with fixed font metrics: each UTF-8
// character is one average character width wide, and a line is the font's height plus leading.
// The core's drawing tests and the Qt tests of the windows that paint through a surface share it.
class CRecordingSurface : public CSurface {
public:
    enum CallKind { CALL_FILL, CALL_FRAME, CALL_LINE, CALL_TEXT };

    struct CCall {
        CallKind kind = CALL_FILL;
        CRect rect;       // fills, frames and texts
        CPoint from, to;  // lines
        CColor color;     // the fill, outline or line colour, or the text colour
        std::string text; // texts only, with their format, background and font
        unsigned format = 0;
        std::optional<CColor> background;
        CFontVariant font = CFontVariant::Normal;
    };

    static constexpr CFontMetrics DEFAULT_METRICS{16, 0, 7};

    explicit CRecordingSurface(CFontMetrics metrics = DEFAULT_METRICS);

    // Gives one font variant metrics of its own; the others keep the constructor's.
    void SetFontMetrics(CFontVariant variant, CFontMetrics metrics);

    void FillRect(const CRect& rect, CColor color) override;
    void FrameRect(const CRect& rect, CColor color) override;
    void DrawLine(CPoint from, CPoint to, CColor color) override;
    void SelectFont(CFontVariant variant) override;
    CFontMetrics GetFontMetrics() override;
    void SetTextColor(CColor color) override;
    void SetTextBackground(std::optional<CColor> color) override;
    void DrawText(std::string_view text, const CRect& rect, unsigned format) override;
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override;

    const std::vector<CCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // The calls of one kind in drawing order, optionally only those of one colour.
    std::vector<CCall> CallsOf(CallKind kind) const;
    std::vector<CCall> CallsOf(CallKind kind, CColor color) const;
    std::vector<CRect> FillRects(CColor color) const;
    std::vector<CRect> FrameRects(CColor color) const;

    // Texts drawn in exactly this rectangle, in drawing order.
    std::vector<CCall> TextsIn(const CRect& rect) const;
    // The last text drawn in this rectangle; empty when there is none.
    std::string TextIn(const CRect& rect) const;
    // Calls that draw inside `area`: fills, frames and texts by their rectangle, lines by their
    // start.
    std::vector<CCall> CallsInside(const CRect& area) const;
    // The first text call with exactly this text.
    std::optional<CCall> FindText(std::string_view text) const;

private:
    CFontMetrics Metrics() const;
    int TextWidth(std::string_view line) const;
    std::vector<std::string_view> WrapLines(std::string_view paragraph, int wrapWidth) const;

    std::vector<CCall> m_calls;
    CFontMetrics m_defaultMetrics;
    std::map<CFontVariant, CFontMetrics> m_variantMetrics;
    CFontVariant m_font = CFontVariant::Normal;
    CColor m_textColor = COLOR_BLACK;
    std::optional<CColor> m_textBackground;
};

// Let test failures show rectangles, points and colours by value.
std::ostream& operator<<(std::ostream& out, const CRect& rect);
std::ostream& operator<<(std::ostream& out, const CPoint& point);
std::ostream& operator<<(std::ostream& out, const CColor& color);
