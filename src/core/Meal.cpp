// SPDX-License-Identifier: MIT
#include "core/Meal.h"

#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <cstring>
#include <type_traits>

// An entry is two 16-bit numbers with no padding.
static_assert(std::has_unique_object_representations_v<CFood>);

CMealReading CMealReading::Of(const CMeal& meal) {
    return {meal.GetEntries(), PersonalFoods().GetContentVersion()};
}

// The sizes must match before memcmp reads both buffers, and empty meals skip it because their
// data pointers may be null. The version test catches edits to personal foods that leave the
// entries untouched.
bool CMealReading::IsCurrent(const CMeal& meal) const {
    const std::vector<CFood>& now = meal.GetEntries();
    return nPersonalVersion == PersonalFoods().GetContentVersion() &&
           entries.size() == now.size() &&
           (now.empty() || std::memcmp(entries.data(), now.data(), now.size() * sizeof(CFood)) == 0);
}

// An index equal to the size appends. The source must be another meal, since a vector cannot
// insert its own range and the source is cleared afterwards.
void CMeal::InsertAt(int index, CMeal&& source) {
    m_entries.insert(m_entries.begin() + index, source.m_entries.begin(), source.m_entries.end());
    source.m_entries.clear();
}

void CMeal::RemoveAt(int index) {
    m_entries.erase(m_entries.begin() + index);
}

CMeal& CMeal::AppendCopy(const CMeal& source) {
    // Copied first because the source may be this meal, whose iterators the insertion would
    // invalidate.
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
