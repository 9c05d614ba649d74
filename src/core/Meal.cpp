#include "core/Meal.h"

#include "core/Foods.h"

void CMeal::InsertAt(int index, CMeal&& source) {
    m_entries.insert(m_entries.begin() + index, source.m_entries.begin(), source.m_entries.end());
    source.m_entries.clear();
}

void CMeal::RemoveAt(int index) {
    m_entries.erase(m_entries.begin() + index);
}

CMeal& CMeal::AppendCopy(const CMeal& source) {
    const std::vector<CFood> copies = source.m_entries;
    m_entries.insert(m_entries.end(), copies.begin(), copies.end());
    return *this;
}

CNutrients CMeal::GetNutrients() const {
    CNutrients total;
    for (const CFood& entry : m_entries)
        total += GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
    return total;
}

CPyramidServings CMeal::GetServings() const {
    CPyramidServings total;
    for (const CFood& entry : m_entries)
        total += GetFoodServings(entry.m_nFood, entry.m_nGrams);
    return total;
}
