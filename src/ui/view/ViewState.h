#pragma once

#include "core/Nutrients.h"
#include "ui/view/ViewLayout.h"

#include <optional>

// What every day view of the run shares: the layout computed by the first one, the preferred
// intake ranges, the reference intakes and the mark that those must be recomputed.
class CViewState {
public:
    const std::optional<CViewLayout>& GetViewLayout() const { return m_layout; }
    void SetViewLayout(const CViewLayout& layout) { m_layout = layout; }

    // Low and high ends of the preferred daily intake; values 1 to 4 (energy, protein,
    // carbohydrate, total fat) are used, in Calories and grams like the totals.
    const CNutrients& GetIntakeFrom() const { return m_intakeFrom; }
    void SetIntakeFrom(const CNutrients& from) { m_intakeFrom = from; }
    const CNutrients& GetIntakeTo() const { return m_intakeTo; }
    void SetIntakeTo(const CNutrients& to) { m_intakeTo = to; }

    const CNutrients& GetReferenceIntakes() const { return m_referenceIntakes; }
    void SetReferenceIntakes(const CNutrients& intakes) { m_referenceIntakes = intakes; }

    // Set when the stored age, weight, activity or preferences change, cleared by the next
    // drawing of the intake bars after it has recomputed the reference intakes.
    bool GetIntakesChanged() const { return m_bIntakesChanged; }
    void SetIntakesChanged(bool changed) { m_bIntakesChanged = changed; }

private:
    std::optional<CViewLayout> m_layout;
    CNutrients m_intakeFrom;
    CNutrients m_intakeTo;
    CNutrients m_referenceIntakes;
    bool m_bIntakesChanged = false;
};

CViewState& ViewState();
