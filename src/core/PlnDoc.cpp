// SPDX-License-Identifier: MIT
#include "core/PlnDoc.h"

// Answers for the whole day by walking the meals anew at each call; no total is stored here, so
// none can go stale.
CNutrients CPlnDoc::GetDayNutrients() const {
    CNutrients total;
    for (const CMeal& meal : m_meals)
        total += meal.GetNutrients();
    return total;
}

CPyramidServings CPlnDoc::GetDayServings() const {
    CPyramidServings total;
    for (const CMeal& meal : m_meals)
        total += meal.GetServings();
    return total;
}

int CPlnDoc::GetEntryCount() const {
    int count = 0;
    for (const CMeal& meal : m_meals)
        count += meal.GetSize();
    return count;
}

// Empties the meals only: title, path and modified flag keep their values.
void CPlnDoc::DeleteContents() {
    for (CMeal& meal : m_meals)
        meal.DeleteAll();
}
