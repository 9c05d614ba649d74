// SPDX-License-Identifier: MIT
#include "analysis/Pyramid.h"

#include <algorithm>

namespace {

constexpr CColor COLOR_VEGETABLE_GREEN{0, 128, 0};

// Servings of the six groups in CPyramidServings.
enum { FATS_SWEETS = 0, MILK = 1, MEAT = 2, VEGETABLE = 3, FRUIT = 4, BREAD = 5 };

// A hostile day can hold millions of servings; no layer grows past this many pixels, so the
// edges stay well inside an int.
constexpr double MAX_LAYER_SPAN = 1 << 20;

struct CPyramidLayers {
    CRect fats, milk, meat, vegetable, fruit, bread;
};

// trunc(unit x servings x factor); the product of an int and a float is exact in double.
int Span(int unit, float servings, double factor) {
    return static_cast<int>(
        std::min(unit * static_cast<double>(servings) * factor, MAX_LAYER_SPAN));
}

CRect Layer(const CRect& row, int left, int right) {
    return {left, row.top, right, row.bottom};
}

CPyramidLayers ComputeLayers(const CPanelLayout& layout, const CPyramidServings& s) {
    const CRect& top = layout.valueRect[1][PANEL_FOOD];
    const CRect& second = layout.valueRect[2][PANEL_FOOD];
    const CRect& third = layout.valueRect[3][PANEL_FOOD];
    const CRect& bottom = layout.valueRect[4][PANEL_FOOD];
    const int width = top.Width();
    const int unit = width / 16;
    const int c = top.left + width / 2;

    CPyramidLayers layers;
    const int fatsHalf = Span(unit, s[FATS_SWEETS], 0.5);
    layers.fats = Layer(top, c - fatsHalf, c + fatsHalf);
    layers.milk = Layer(second, c - Span(unit, s[MILK], 1.0), c);
    layers.meat = Layer(second, c, c + Span(unit, s[MEAT], 1.0));
    layers.vegetable = Layer(third, c - Span(unit, s[VEGETABLE], 1.0), c);
    layers.fruit = Layer(third, c, c + Span(unit, s[FRUIT], 1.0));
    // Only the base is kept inside its row, less the row's last pixel column.
    const int breadHalf = Span(unit, s[BREAD], 0.5);
    layers.bread = Layer(bottom, c - breadHalf, c + breadHalf);
    if (c + breadHalf >= bottom.right)
        layers.bread = Layer(bottom, bottom.left, bottom.right - 1);
    return layers;
}

CRect Taller(CRect rect, int above, int below) {
    rect.top -= above;
    rect.bottom += below;
    return rect;
}

void FillLayers(CSurface& surface, const CPyramidLayers& l) {
    surface.FillRect(Taller(l.fats, 0, 1), COLOR_BLACK);
    surface.FillRect(l.milk, COLOR_WHITE);
    surface.FillRect(Taller(l.meat, 0, 1), COLOR_RED);
    surface.FillRect(Taller(l.vegetable, 1, 1), COLOR_VEGETABLE_GREEN);
    surface.FillRect(Taller(l.fruit, 0, 1), COLOR_YELLOW);
    surface.FillRect(l.bread, COLOR_BLUE);
}

// A pen walking the outline: each LineTo draws from the last point up to, not including, the
// next one.
class COutlinePen {
public:
    COutlinePen(CSurface& surface, CPoint start) : m_surface(surface), m_at(start) {}
    void Use(CColor color) { m_color = color; }
    void LineTo(int x, int y) {
        const CPoint to{x, y};
        m_surface.DrawLine(m_at, to, m_color);
        m_at = to;
    }

private:
    CSurface& m_surface;
    CPoint m_at;
    CColor m_color = COLOR_DARK_GREY;
};

// Dark grey where the rim faces up or left, white where it faces right or down, on the layers
// as computed, before the fill adjustments.
void DrawOutline(CSurface& surface, const CPyramidLayers& l) {
    const CRect &a = l.fats, &b = l.milk, &cm = l.meat, &d = l.vegetable, &e = l.fruit,
                &f = l.bread;
    COutlinePen pen(surface, {f.left, f.bottom - 2});
    pen.LineTo(f.left, f.top - 1);
    if (d.left < f.left)
        pen.Use(COLOR_WHITE);
    pen.LineTo(d.left, f.top - 1);
    pen.Use(COLOR_DARK_GREY);
    pen.LineTo(d.left, d.top - 1);
    if (b.left < d.left)
        pen.Use(COLOR_WHITE);
    pen.LineTo(b.left, d.top - 1);
    pen.Use(COLOR_DARK_GREY);
    pen.LineTo(b.left, b.top - 1);
    pen.LineTo(a.left, b.top - 1);
    pen.LineTo(a.left, a.top - 1);
    pen.LineTo(a.right - 1, a.top - 1);

    pen.Use(COLOR_WHITE);
    pen.LineTo(a.right - 1, cm.top - 1);
    if (a.right < cm.right)
        pen.Use(COLOR_DARK_GREY);
    pen.LineTo(cm.right - 1, cm.top - 1);
    pen.Use(COLOR_WHITE);
    pen.LineTo(cm.right - 1, e.top - 1);
    if (cm.right < e.right)
        pen.Use(COLOR_DARK_GREY);
    pen.LineTo(e.right - 1, e.top - 1);
    pen.Use(COLOR_WHITE);
    pen.LineTo(e.right - 1, f.top - 1);
    if (e.right < f.right)
        pen.Use(COLOR_DARK_GREY);
    pen.LineTo(f.right - 1, f.top - 1);
    pen.Use(COLOR_WHITE);
    pen.LineTo(f.right - 1, f.bottom - 2);
    pen.LineTo(f.left, f.bottom - 2);
}

} // namespace

void DrawPyramid(CSurface& surface, const CPanelLayout& layout, const CPyramidServings& servings,
                 int32_t dayFat) {
    const CPyramidLayers layers = ComputeLayers(layout, WithFatServings(servings, dayFat));
    FillLayers(surface, layers);
    DrawOutline(surface, layers);
}
