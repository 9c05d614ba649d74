#include "menugen/PlnDocMenuHost.h"

#include "core/Foods.h"

CPlnDocMenuHost::CPlnDocMenuHost(CPlnDoc& doc) : m_doc(doc) {
    for (int meal = 0; meal < MEAL_COUNT; ++meal) {
        m_mealTotals[meal] = m_doc.GetMeal(meal).GetNutrients();
        m_dayTotals += m_mealTotals[meal];
    }
}

// An entry of 0 grams is stored as the food's portion weight, as eating it from the list does.
void CPlnDocMenuHost::AddFood(uint16_t food, uint16_t grams) {
    const CNutrients nutrients = GetFoodNutrients(food, grams);
    const auto stored = grams != 0 ? grams : static_cast<uint16_t>(nutrients[NUTRIENT_WEIGHT]);
    m_doc.GetMeal(m_nCurMeal).Add(CFood(food, stored));
    m_mealTotals[m_nCurMeal] += nutrients;
    m_dayTotals += nutrients;
    m_doc.SetModifiedFlag();
}

void CPlnDocMenuHost::ClearDay() {
    m_doc.DeleteContents();
    m_mealTotals.fill(CNutrients());
    m_dayTotals = CNutrients();
    m_doc.SetModifiedFlag();
}
