// SPDX-License-Identifier: MIT
#include "ui/view/MealLines.h"

#include "core/Foods.h"
#include "ui/qt/QtStrings.h"
#include "ui/view/FoodListBox.h"

#include <algorithm>
#include <utility>

namespace {

// A line for each entry of `meal`, its food's name string. A large meal holds each food many
// times: its name is looked up and converted once, and the lines share the one string.
std::vector<CFoodLine> BuildMealLines(const CMeal& meal) {
    const std::vector<CFood>& entries = meal.GetEntries();
    uint16_t highestFood = 0;
    for (const CFood& entry : entries)
        highestFood = std::max(highestFood, entry.m_nFood);
    std::vector<int> nameOfFood(size_t{highestFood} + 1, -1);
    std::vector<QString> names;
    std::vector<CFoodLine> lines;
    lines.reserve(entries.size());
    for (const CFood& entry : entries) {
        int& name = nameOfFood[entry.m_nFood];
        if (name < 0) {
            name = static_cast<int>(names.size());
            names.push_back(FromUtf8(GetFoodName(entry.m_nFood)));
        }
        lines.push_back({names[static_cast<size_t>(name)], std::nullopt});
    }
    return lines;
}

} // namespace

CMealLines::CKept CMealLines::Take(int mealIndex, const CMeal& meal) {
    CKept& kept = m_kept[static_cast<size_t>(mealIndex)];
    const bool stillGood = kept.nMeal == mealIndex && kept.reading.IsCurrent(meal) &&
                           kept.lines.size() == kept.reading.entries.size();
    if (stillGood)
        return std::exchange(kept, CKept());
    kept = CKept();
    return {mealIndex, CMealReading::Of(meal), BuildMealLines(meal)};
}

void CMealLines::Show(CFoodListBox& list, int mealIndex, const CMeal& meal) {
    CKept next = Take(mealIndex, meal);
    std::vector<CFoodLine> shown = list.ExchangeLines(std::move(next.lines));
    // Lines of the meal shown again were made anew because it changed: the old ones are done.
    if (m_shown.nMeal >= 0 && m_shown.nMeal != mealIndex) {
        m_shown.lines = std::move(shown);
        m_kept[static_cast<size_t>(m_shown.nMeal)] = std::move(m_shown);
    }
    m_shown = {mealIndex, std::move(next.reading), {}};
}
