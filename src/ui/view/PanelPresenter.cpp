// SPDX-License-Identifier: MIT
#include "ui/view/PanelPresenter.h"

#include "analysis/AnalysisPanel.h"
#include "analysis/Pyramid.h"
#include "core/DayEditor.h"
#include "core/PersonalFoodScope.h"
#include "settings/IntakeState.h"
#include "settings/ProgramState.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/PanelAccessible.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewState.h"

#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

CRect Union(const CRect& a, const CRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

CPanelPresenter::CPanelPresenter(QWidget& view, const CDayEditor& editor,
                                 CPanelAccessible& accessible)
    : m_view(view), m_editor(editor), m_accessible(accessible) {}

const CPanelLayout& CPanelPresenter::Panel() const {
    return ViewState().GetViewLayout()->panel;
}

void CPanelPresenter::Paint(CSurface& surface) const {
    const CPanelLayout& panel = Panel();
    const uint16_t fatWarningLevel = ProgramState().GetFatWarningLevel();
    DrawPanelFrame(surface, panel);
    surface.SetTextBackground(std::nullopt);
    const CPersonalFoodScope scope;
    const CNutrients dayTotals = m_editor.GetDayTotals();
    if (!m_bPyramidShown && m_editor.GetSelectedFood()) {
        DrawNutrientColumn(surface, panel, PANEL_FOOD, m_editor.GetSelectedEntryTotals(),
                           fatWarningLevel);
        DrawAmountLabel(surface, panel, m_strAmountLabel);
    }
    DrawNutrientColumn(surface, panel, PANEL_MEAL, m_editor.GetCurrentMealTotals(),
                       fatWarningLevel);
    DrawNutrientColumn(surface, panel, PANEL_DAY, dayTotals, fatWarningLevel);
    DrawNutrientLabels(surface, panel);
    const CIntakeState& state = IntakeState();
    DrawIntakeBars(surface, panel, dayTotals, state.GetReferenceIntakes(), state.GetIntakeFrom(),
                   state.GetIntakeTo());
    // Last, as it was drawn over the finished panel: its upper layers may reach past the column.
    if (m_bPyramidShown)
        DrawPyramid(surface, panel, m_editor.GetDayServings(), dayTotals[NUTRIENT_FAT]);
}

// The whole column of value rectangles, which the amount label of the Food column is part of.
void CPanelPresenter::RedrawNutrientColumn(int column) {
    if (column == PANEL_FOOD)
        HidePyramid();
    m_accessible.NoteChange();
    const CPanelLayout& panel = Panel();
    m_view.update(
        ToQRect(Union(panel.valueRect[0][column], panel.valueRect[PANEL_ROW_COUNT - 1][column])));
}

// The % RDA column's body holds the bars and their texts.
void CPanelPresenter::RedrawIntakeBars() {
    m_accessible.NoteChange();
    m_view.update(ToQRect(Panel().columnBody[4]));
}

void CPanelPresenter::RedrawTotals() {
    RedrawNutrientColumn(PANEL_MEAL);
    RedrawNutrientColumn(PANEL_DAY);
}

void CPanelPresenter::ShowPyramid() {
    m_bPyramidShown = true;
    m_accessible.NoteChange();
    m_view.update(ToQRect(Panel().panel));
}

// The whole panel: a wide layer may have been drawn beside the column.
void CPanelPresenter::HidePyramid() {
    if (!m_bPyramidShown)
        return;
    m_bPyramidShown = false;
    m_view.update(ToQRect(Panel().panel));
}
