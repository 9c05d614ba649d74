// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

// The intakes every window of the run compares a day with: the preferred ranges and the
// reference intakes of the stored caloric need.
class CIntakeState {
public:
    // Low and high ends of the preferred daily intake; values 1 to 4 (energy, protein,
    // carbohydrate, total fat) are used, in Calories and grams like the totals.
    const CNutrients& GetIntakeFrom() const { return m_intakeFrom; }
    void SetIntakeFrom(const CNutrients& from) { m_intakeFrom = from; }
    const CNutrients& GetIntakeTo() const { return m_intakeTo; }
    void SetIntakeTo(const CNutrients& to) { m_intakeTo = to; }

    const CNutrients& GetReferenceIntakes() const { return m_referenceIntakes; }
    void SetReferenceIntakes(const CNutrients& intakes) { m_referenceIntakes = intakes; }

private:
    CNutrients m_intakeFrom;
    CNutrients m_intakeTo;
    CNutrients m_referenceIntakes;
};

CIntakeState& IntakeState();
