// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Coordinates are device pixels; a rectangle's right and bottom edges are exclusive.
struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

struct CColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const CColor&) const = default;
};

constexpr CColor COLOR_BLACK{0, 0, 0};
constexpr CColor COLOR_WHITE{255, 255, 255};
constexpr CColor COLOR_LIGHT_GREY{192, 192, 192};
constexpr CColor COLOR_DARK_GREY{128, 128, 128};
constexpr CColor COLOR_BLUE{0, 0, 255};
constexpr CColor COLOR_RED{255, 0, 0};
constexpr CColor COLOR_GREEN{0, 255, 0};
constexpr CColor COLOR_YELLOW{255, 255, 0};
constexpr CColor COLOR_MAGENTA{255, 0, 255};

// Metrics of the selected font: line height is nHeight + nExternalLeading.
struct CFontMetrics {
    int nHeight = 0;
    int nExternalLeading = 0;
    int nAverageCharWidth = 0;
};

// The fonts a drawing derives from its one font description.
enum class CFontVariant { Normal, Bold, Heavy, SemiBold, Italic, Title, Footnote };

// Text placement flags, combined with |.
enum TextFormat : unsigned {
    TEXT_LEFT = 0,
    TEXT_TOP = 0,
    TEXT_CENTER = 1u << 0,
    TEXT_RIGHT = 1u << 1,
    TEXT_VCENTER = 1u << 2, // only with TEXT_SINGLE_LINE
    TEXT_SINGLE_LINE = 1u << 3,
    TEXT_WORD_WRAP = 1u << 4,
    TEXT_NO_PREFIX = 1u << 5, // '&' is an ordinary character
};

// Where the analysis, the food pyramid and the printed analysis draw: the screen, a printer, a
// PDF, or, in tests, a recording with fixed font metrics. Text is UTF-8.
class CSurface {
public:
    virtual ~CSurface() = default;

    // Fills without an outline.
    virtual void FillRect(const CRect& rect, CColor color) = 0;
    // A one-pixel outline on the rectangle's own edge pixels.
    virtual void FrameRect(const CRect& rect, CColor color) = 0;
    // A one-pixel line from `from` up to, not including, `to`.
    virtual void DrawLine(CPoint from, CPoint to, CColor color) = 0;

    virtual void SelectFont(CFontVariant variant) = 0;
    virtual CFontMetrics GetFontMetrics() = 0;
    virtual void SetTextColor(CColor color) = 0;
    // Text on a transparent background when empty, else on this colour.
    virtual void SetTextBackground(std::optional<CColor> color) = 0;
    // Text inside the rectangle, placed by `format` (TextFormat flags), clipped to it.
    virtual void DrawText(std::string_view text, const CRect& rect, unsigned format) = 0;
    // Size the text takes: on one line, or word-wrapped to `wrapWidth` with TEXT_WORD_WRAP.
    virtual CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) = 0;
};
