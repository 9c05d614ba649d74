#pragma once

#include "analysis/Surface.h"

#include <string>
#include <vector>

// A surface for the Qt tests that draws nothing and keeps every fill, outline, line and text in
// order. Text measures 7 pixels a byte on lines 16 pixels high; word wrap is not modelled.
class CPaintRecorder : public CSurface {
public:
    enum Kind { FILL, FRAME, LINE, TEXT };

    struct CCall {
        Kind kind = FILL;
        CRect rect;
        CPoint from;
        CPoint to;
        CColor color;
        std::string text;
    };

    void FillRect(const CRect& rect, CColor color) override;
    void FrameRect(const CRect& rect, CColor color) override;
    void DrawLine(CPoint from, CPoint to, CColor color) override;
    void SelectFont(CFontVariant) override {}
    CFontMetrics GetFontMetrics() override { return {16, 0, 7}; }
    void SetTextColor(CColor color) override { m_textColor = color; }
    void SetTextBackground(std::optional<CColor>) override {}
    void DrawText(std::string_view text, const CRect& rect, unsigned format) override;
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override;

    const std::vector<CCall>& Calls() const { return m_calls; }
    // Calls that draw inside `area` (texts and fills by their rectangle, lines by their start).
    std::vector<CCall> CallsInside(const CRect& area) const;
    // Index of the first text call with this text, or -1.
    int IndexOfText(std::string_view text) const;

private:
    std::vector<CCall> m_calls;
    CColor m_textColor;
};
