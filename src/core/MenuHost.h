// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"
#include "core/Nutrients.h"

#include <cstdint>

// What the menu generator needs of the day it fills. The day editor implements it; tests wrap
// an editor to log the calls.
class CMenuHost {
public:
    virtual ~CMenuHost() = default;

    // Makes meal 0 to 5 the current meal, as picking it in the meal selector does.
    virtual void SelectMeal(int meal) = 0;
    // Appends a built-in food to the current meal; 0 grams stands for one portion.
    virtual void AddFood(uint16_t food, uint16_t grams) = 0;
    // Empties all six meals.
    virtual void ClearDay() = 0;

    virtual CNutrients GetDayTotals() const = 0;
    virtual CNutrients GetCurrentMealTotals() const = 0;
    virtual const CMeal& GetMeal(int meal) const = 0;

    // The frame's status text for a generation that is starting; the frame reads the menu
    // calorie option itself.
    virtual void ShowGenerationStatus() = 0;
};
