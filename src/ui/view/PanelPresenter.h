// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class CDayEditor;
class CPanelAccessible;
class CSurface;
class QWidget;
struct CPanelLayout;

// The analysis panel across the bottom of the day view: what it draws from the day's editor
// and the intakes, and which of its parts a change invalidates. Drawing reads and writes
// nothing but the surface.
class CPanelPresenter {
public:
    CPanelPresenter(QWidget& view, const CDayEditor& editor, CPanelAccessible& accessible);

    // Everything over the view's background, in order: the panel frame, the Food column while
    // a meal entry is selected, the Meal and Day columns, the nutrient labels and units, the
    // intake bars, and the food pyramid while it is shown.
    void Paint(CSurface& surface) const;

    // The Food column's weight row while a meal entry is selected: "1 unit " just after eating,
    // else the entry's portions.
    void SetAmountLabel(std::string label) { m_strAmountLabel = std::move(label); }

    // These change what the next paint shows and invalidate its place.
    void RedrawNutrientColumn(int column);
    void RedrawIntakeBars();
    // The Meal and Day columns.
    void RedrawTotals();
    // The day's food pyramid in the Food column, until the next update of that column.
    void ShowPyramid();
    bool IsPyramidShown() const { return m_bPyramidShown; }

private:
    void HidePyramid();
    const CPanelLayout& Panel() const;

    QWidget& m_view;
    const CDayEditor& m_editor;
    CPanelAccessible& m_accessible;
    std::string m_strAmountLabel;
    bool m_bPyramidShown = false;
};
