// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

// Draws onto another surface with every text colour replaced by its readable shade on the one
// background the texts stand on; fills, outlines and lines keep their colours.
class CReadableTextSurface : public CSurface {
public:
    CReadableTextSurface(CSurface& target, CColor background)
        : m_target(target), m_background(background) {}

    void FillRect(const CRect& rect, CColor color) override { m_target.FillRect(rect, color); }
    void FrameRect(const CRect& rect, CColor color) override { m_target.FrameRect(rect, color); }
    void DrawLine(CPoint from, CPoint to, CColor color) override {
        m_target.DrawLine(from, to, color);
    }
    void SelectFont(CFontVariant variant) override { m_target.SelectFont(variant); }
    CFontMetrics GetFontMetrics() override { return m_target.GetFontMetrics(); }
    void SetTextColor(CColor color) override;
    void SetTextBackground(std::optional<CColor> color) override {
        m_target.SetTextBackground(color);
    }
    void DrawText(std::string_view text, const CRect& rect, unsigned format) override {
        m_target.DrawText(text, rect, format);
    }
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override {
        return m_target.MeasureText(text, format, wrapWidth);
    }

private:
    CSurface& m_target;
    CColor m_background;
};
