/*
 * Keeps each fill, outline, line and text as an entry in m_calls, in the order drawn, so a test
 * can look up afterwards what was drawn where. Parts a call has no use for, such as the points of
 * a fill, keep their defaults.
 */
#include "PaintRecorder.h"

namespace {

bool Contains(const CRect& area, const CRect& rect) {
    return rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
           rect.bottom <= area.bottom;
}

} // namespace

void CPaintRecorder::FillRect(const CRect& rect, CColor color) {
    m_calls.push_back({FILL, rect, {}, {}, color, {}});
}

void CPaintRecorder::FrameRect(const CRect& rect, CColor color) {
    m_calls.push_back({FRAME, rect, {}, {}, color, {}});
}

void CPaintRecorder::DrawLine(CPoint from, CPoint to, CColor color) {
    m_calls.push_back({LINE, {}, from, to, color, {}});
}

// The colour is the one SetTextColor stored last, so a later change of colour leaves the recorded
// texts alone.
void CPaintRecorder::DrawText(std::string_view text, const CRect& rect, unsigned) {
    m_calls.push_back({TEXT, rect, {}, {}, m_textColor, std::string(text)});
}

CSize CPaintRecorder::MeasureText(std::string_view text, unsigned, int) {
    // Counts bytes, not letters: "Milk" measures 28 by 16.
    return {static_cast<int>(text.size()) * 7, 16};
}

std::vector<CPaintRecorder::CCall> CPaintRecorder::CallsInside(const CRect& area) const {
    std::vector<CCall> inside;
    for (const CCall& call : m_calls) {
        // A line is tested by the one pixel at its start, so its end may lie outside the area.
        const CRect where = call.kind == LINE
                                ? CRect{call.from.x, call.from.y, call.from.x + 1, call.from.y + 1}
                                : call.rect;
        if (Contains(area, where))
            inside.push_back(call);
    }
    return inside;
}

int CPaintRecorder::IndexOfText(std::string_view text) const {
    for (size_t i = 0; i < m_calls.size(); ++i) {
        if (m_calls[i].kind == TEXT && m_calls[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}
