#pragma once

#include "core/PlnDoc.h"
#include "menugen/MenuHost.h"

#include <array>

// Generates into a day held in memory, keeping meal and day totals as the day view does: each
// entry's truncated nutrients added as it joins.
class CPlnDocMenuHost : public CMenuHost {
public:
    explicit CPlnDocMenuHost(CPlnDoc& doc);

    void SelectMeal(int meal) override { m_nCurMeal = meal; }
    void AddFood(uint16_t food, uint16_t grams) override;
    void ClearDay() override;

    CNutrients GetDayTotals() const override { return m_dayTotals; }
    CNutrients GetCurrentMealTotals() const override { return m_mealTotals[m_nCurMeal]; }
    const CMeal& GetMeal(int meal) const override { return m_doc.GetMeal(meal); }

    // A day in memory has no status line to write to.
    void ShowGenerationStatus() override {}

    int GetCurrentMeal() const { return m_nCurMeal; }

private:
    CPlnDoc& m_doc;
    int m_nCurMeal = 0;
    std::array<CNutrients, MEAL_COUNT> m_mealTotals;
    CNutrients m_dayTotals;
};
