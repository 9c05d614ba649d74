// SPDX-License-Identifier: MIT
#include "RecordingSurface.h"

#include <algorithm>
#include <iterator>

// Records drawing calls in one list, in order, and lets tests search it through queries that
// return copies. Font, text colour and text background are current state: DrawText copies them
// into its call, so they must be set first, and later changes leave recorded texts alone.
// Measuring records nothing; it works out sizes from the metrics of the selected font, so layout
// results do not depend on installed fonts.
CRecordingSurface::CRecordingSurface(CFontMetrics metrics) : m_defaultMetrics(metrics) {}

// A second call for the same variant replaces the first, and it affects the next measurement even
// if that font is already selected.
void CRecordingSurface::SetFontMetrics(CFontVariant variant, CFontMetrics metrics) {
    m_variantMetrics[variant] = metrics;
}

void CRecordingSurface::FillRect(const CRect& rect, CColor color) {
    // The new entry starts with the defaults of CCall, so fields that do not apply to this kind
    // keep them. The reference is good only until the next call is appended.
    CCall& call = m_calls.emplace_back();
    call.kind = CALL_FILL;
    call.rect = rect;
    call.color = color;
}

void CRecordingSurface::FrameRect(const CRect& rect, CColor color) {
    CCall& call = m_calls.emplace_back();
    call.kind = CALL_FRAME;
    call.rect = rect;
    call.color = color;
}

void CRecordingSurface::DrawLine(CPoint from, CPoint to, CColor color) {
    CCall& call = m_calls.emplace_back();
    call.kind = CALL_LINE;
    // A line leaves `rect` at its default, which is why CallsInside has to test lines by their
    // points.
    call.from = from;
    call.to = to;
    call.color = color;
}

// Adds no entry to the list; a font change shows only in the texts drawn after it.
void CRecordingSurface::SelectFont(CFontVariant variant) {
    m_font = variant;
}

CFontMetrics CRecordingSurface::GetFontMetrics() {
    return Metrics();
}

void CRecordingSurface::SetTextColor(CColor color) {
    m_textColor = color;
}

void CRecordingSurface::SetTextBackground(std::optional<CColor> color) {
    m_textBackground = color;
}

void CRecordingSurface::DrawText(std::string_view text, const CRect& rect, unsigned format) {
    CCall& call = m_calls.emplace_back();
    call.kind = CALL_TEXT;
    call.rect = rect;
    call.color = m_textColor;
    // Copies the characters, so the caller's buffer may go away after the call.
    call.text = text;
    call.format = format;
    call.background = m_textBackground;
    call.font = m_font;
}

// Single-line text is one line whatever it holds; otherwise each '\n' starts a line, and with
// TEXT_WORD_WRAP words move to the next line when they would pass `wrapWidth`.
CSize CRecordingSurface::MeasureText(std::string_view text, unsigned format, int wrapWidth) {
    const CFontMetrics metrics = Metrics();
    const int lineHeight = metrics.nHeight + metrics.nExternalLeading;
    // Here `wrapWidth` is ignored and a '\n' counts as one more character.
    if (format & TEXT_SINGLE_LINE)
        return {TextWidth(text), lineHeight};
    CSize size;
    size_t start = 0;
    while (true) {
        // When no '\n' is left, find returns npos, the largest size_t, and min turns that into the
        // end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        const std::vector<std::string_view> lines = format & TEXT_WORD_WRAP
                                                        ? WrapLines(paragraph, wrapWidth)
                                                        : std::vector<std::string_view>{paragraph};
        for (std::string_view line : lines)
            size.cx = std::max(size.cx, TextWidth(line));
        size.cy += static_cast<int>(lines.size()) * lineHeight;
        // Text ending in '\n' goes round once more with an empty paragraph, so "a\n" is two lines
        // high; empty text is one line high.
        if (end == text.size())
            return size;
        start = end + 1;
    }
}

std::vector<CRecordingSurface::CCall> CRecordingSurface::CallsOf(CallKind kind) const {
    std::vector<CCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                 [kind](const CCall& call) { return call.kind == kind; });
    return found;
}

std::vector<CRecordingSurface::CCall> CRecordingSurface::CallsOf(CallKind kind,
                                                                 CColor color) const {
    std::vector<CCall> found = CallsOf(kind);
    // Erasing keeps the remaining calls in drawing order.
    std::erase_if(found, [color](const CCall& call) { return call.color != color; });
    return found;
}

std::vector<CRect> CRecordingSurface::FillRects(CColor color) const {
    std::vector<CRect> rects;
    for (const CCall& call : CallsOf(CALL_FILL, color))
        rects.push_back(call.rect);
    return rects;
}

std::vector<CRect> CRecordingSurface::FrameRects(CColor color) const {
    std::vector<CRect> rects;
    for (const CCall& call : CallsOf(CALL_FRAME, color))
        rects.push_back(call.rect);
    return rects;
}

std::vector<CRecordingSurface::CCall> CRecordingSurface::TextsIn(const CRect& rect) const {
    std::vector<CCall> found = CallsOf(CALL_TEXT);
    std::erase_if(found, [&rect](const CCall& call) { return call.rect != rect; });
    return found;
}

std::string CRecordingSurface::TextIn(const CRect& rect) const {
    const std::vector<CCall> texts = TextsIn(rect);
    // An empty result can also mean that an empty text was drawn last; TextsIn tells the two
    // apart.
    return texts.empty() ? std::string() : texts.back().text;
}

std::vector<CRecordingSurface::CCall> CRecordingSurface::CallsInside(const CRect& area) const {
    const auto inside = [&area](const CRect& rect) {
        // Edges may touch, so a rectangle equal to the area counts as inside.
        return rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
               rect.bottom <= area.bottom;
    };
    std::vector<CCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                 [&inside](const CCall& call) {
                     // The start becomes a rectangle of one pixel, which keeps the right and
                     // bottom edges exclusive. In an area {0, 0, 10, 10}, a start of (9, 9) is
                     // inside, but (10, 9) has its right edge at 11 and is not. The line's end is
                     // not looked at.
                     return call.kind == CALL_LINE
                                ? inside({call.from.x, call.from.y, call.from.x + 1, call.from.y + 1})
                                : inside(call.rect);
                 });
    return found;
}

std::optional<CRecordingSurface::CCall> CRecordingSurface::FindText(std::string_view text) const {
    for (const CCall& call : m_calls) {
        if (call.kind == CALL_TEXT && call.text == text)
            return call;
    }
    return std::nullopt;
}

// Looked up afresh on each use, so nothing has to be updated when the font or its metrics change.
CFontMetrics CRecordingSurface::Metrics() const {
    const auto found = m_variantMetrics.find(m_font);
    return found == m_variantMetrics.end() ? m_defaultMetrics : found->second;
}

// Counts characters, not bytes: continuation bytes of UTF-8 add no width.
int CRecordingSurface::TextWidth(std::string_view line) const {
    // A continuation byte has 10 as its top two bits, which the mask 0xC0 isolates. The two bytes
    // C3 A9 therefore count as one character: C3 gives C0 and is counted, A9 gives 80 and is not.
    const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int>(characters) * Metrics().nAverageCharWidth;
}

// Greedy: each line takes words while they fit; a word wider than the line stands alone.
std::vector<std::string_view> CRecordingSurface::WrapLines(std::string_view paragraph,
                                                           int wrapWidth) const {
    // The lines are views into `paragraph`, so its text must outlive them. With characters 7 wide
    // and a `wrapWidth` of 42, "aa bbb cc" keeps "aa bbb", exactly 42, on one line; adding "cc"
    // would make 63, so it starts the next.
    std::vector<std::string_view> lines;
    // npos means that no word has been found yet.
    size_t lineStart = std::string_view::npos;
    size_t lineEnd = 0;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos)
            break;
        const size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        if (lineStart == std::string_view::npos) {
            // The first word is taken without measuring, so a word that is too wide never leaves
            // an empty line before it.
            lineStart = wordStart;
        } else if (TextWidth(paragraph.substr(lineStart, wordEnd - lineStart)) > wrapWidth) {
            // `lineEnd` is still the end of the previous word, so the spaces at the break belong
            // to neither line. It may move on only after this push.
            lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
        pos = wordEnd;
    }
    if (lineStart == std::string_view::npos)
        lines.push_back({}); // an empty paragraph is still one line high
    else
        lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
    return lines;
}

std::ostream& operator<<(std::ostream& out, const CRect& rect) {
    return out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
               << "}";
}

std::ostream& operator<<(std::ostream& out, const CPoint& point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const CColor& color) {
    // The conversion to int makes a channel print as a number even if its type is a character
    // type.
    return out << "RGB(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ")";
}
