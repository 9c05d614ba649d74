// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"
#include "core/PlnDoc.h"
#include "ui/view/FoodListModel.h"

#include <array>
#include <vector>

class CFoodListBox;

// The lines of the meal list for each meal of a day. The list hands back the lines it showed
// when it turns to another meal, with the heights it measured for them, and they are shown again
// while that meal's entries and the personal list read as they did, so that switching between
// meals of thousands of entries builds and measures nothing.
class CMealLines {
public:
    // Shows the lines of `meal`, the day's meal number `mealIndex`, in `list`: those kept for it
    // or new ones. The lines the list showed go back to the meal they were made for.
    void Show(CFoodListBox& list, int mealIndex, const CMeal& meal);

private:
    // Lines with what their meal read when they were made.
    struct CKept {
        int nMeal = -1;
        CMealReading reading;
        std::vector<CFoodLine> lines;
    };
    CKept Take(int mealIndex, const CMeal& meal);

    std::array<CKept, MEAL_COUNT> m_kept;
    // What the lines the list shows were made from; the lines themselves are the list's.
    CKept m_shown;
};
