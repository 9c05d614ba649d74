// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"
#include "core/PrintableText.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int MEAL_COUNT = 6;
// Meal names ("BREAKFAST" ... "SNACK - Evening") are this string plus the meal index.
constexpr uint16_t IDS_MEAL_NAME = 700;

// The data of one day: six meals, its title and path, and whether it changed since saving.
class CPlnDoc {
public:
    CMeal& GetMeal(int index) { return m_meals[index]; }
    const CMeal& GetMeal(int index) const { return m_meals[index]; }
    std::array<CMeal, MEAL_COUNT>& GetMeals() { return m_meals; }
    const std::array<CMeal, MEAL_COUNT>& GetMeals() const { return m_meals; }

    CNutrients GetDayNutrients() const;
    CPyramidServings GetDayServings() const;
    int GetEntryCount() const;

    const std::string& GetTitle() const { return m_strTitle; }
    // The title goes to window titles, messages and printed pages: it is kept printable there.
    void SetTitle(std::string_view title) { m_strTitle = PrintableText(title); }
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(std::string path) { m_strPathName = std::move(path); }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Empties all six meals, as closing or re-using the document does.
    void DeleteContents();

private:
    std::array<CMeal, MEAL_COUNT> m_meals;
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
};
