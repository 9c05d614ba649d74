#include "core/MealClipboard.h"

CMeal& MealClipboard() {
    static CMeal clipboard;
    return clipboard;
}

void CopyToMealClipboard(const CMeal& meal) {
    CMeal& clipboard = MealClipboard();
    if (&meal == &clipboard)
        return;
    clipboard.DeleteAll();
    clipboard.AppendCopy(meal);
}

void PasteMealClipboard(CMeal& meal, int index) {
    CMeal copies;
    copies.AppendCopy(MealClipboard());
    meal.InsertAt(index, std::move(copies));
}
